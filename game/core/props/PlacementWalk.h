#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <limits>

namespace Zorvex::Project {

// Random spots for things laid out on the field that must keep apart (coins, landing points,
// frozen teammates, pickups): a walk of candidates, each drawn from the last one by the caller's
// step, kept inside an area, until one stands at least the spacing distance from every listed
// spot. The walk is bounded: after MAX_TRIES candidates it takes the roomiest one it saw (the one
// farthest from its nearest listed spot), so a crowded field can never hang the game.
class PlacementWalk {
public:
    static constexpr int MAX_TRIES = 100;

    // Where candidates may lie, in the x and z of the caller's space; y is the step's own.
    struct Area {
        float minX = -std::numeric_limits<float>::infinity();
        float maxX = std::numeric_limits<float>::infinity();
        float minZ = -std::numeric_limits<float>::infinity();
        float maxZ = std::numeric_limits<float>::infinity();

        glm::vec3 Clamp(const glm::vec3& p) const { return {std::clamp(p.x, minX, maxX), p.y, std::clamp(p.z, minZ, maxZ)}; }
        bool Contains(const glm::vec3& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
    };

    // The distance from `candidate` to the nearest of `items` (each placed at `position(item)`);
    // infinity for none.
    template <class Items, class Position>
    static float Clearance(const glm::vec3& candidate, const Items& items, Position position) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const auto& item : items) {
            if (const auto at = position(item)) nearest = std::min(nearest, glm::distance(candidate, *at));
        }
        return nearest;
    }

    // Walks from `from`: each try takes `step(previous)` (the start, then the last candidate),
    // clamped into `area`, and stops at the first whose `clearance(candidate)` is at least
    // `spacing`. Answers that candidate, or after MAX_TRIES the roomiest one tried.
    template <class Step, class ClearanceOf>
    static glm::vec3 Walk(const glm::vec3& from, const Area& area, float spacing, Step step, ClearanceOf clearance) {
        glm::vec3 candidate = from;
        glm::vec3 roomiest = area.Clamp(from);
        float roomiestClearance = -1.0f;
        for (int attempt = 0; attempt < MAX_TRIES; ++attempt) {
            candidate = area.Clamp(step(candidate));
            const float room = clearance(candidate);
            if (room >= spacing) return candidate;
            if (room > roomiestClearance) {
                roomiest = candidate;
                roomiestClearance = room;
            }
        }
        return roomiest;
    }
};

} // namespace Zorvex::Project
