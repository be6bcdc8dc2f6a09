#pragma once

#include "engine/core/Color.h"

#include <glm/vec3.hpp>

#include <span>
#include <string>

namespace Engine {
class LineRenderer;
class Scene;
}

namespace Zorvex::Project {

class ChallengeLogicBase;

// The lines the games draw on the field: the blue line of scrimmage and the receivers' routes.
// Widths are given in the line's screen units, as the games state them, and drawn at a world width
// that reads the same from the game camera.
class FieldLine {
public:
    FieldLine() = delete;

    static constexpr Engine::Color ScrimmageColor{0.0f, 0.35f, 1.0f, 1.0f};
    static constexpr Engine::Color RouteColor{1.0f, 0.92f, 0.016f, 1.0f};
    // The line the giants must not cross.
    static constexpr Engine::Color RedColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float LINE_WIDTH = 10.0f;
    // World units per screen unit of line width.
    static constexpr float WORLD_WIDTH_PER_UNIT = 0.035f;
    // Lines float this far above the grass so that they never flicker into it.
    static constexpr float LIFT = 0.05f;

    // A new world-space line object through the points (lifted off the grass).
    static Engine::LineRenderer& Create(Engine::Scene& scene, std::string name, const Engine::Color& color, float width,
                                        std::span<const glm::vec3> points);
    // Replaces the logic's line of scrimmage by one from `left` to `right` (across the field).
    static void ReplaceLineOfScrimmage(ChallengeLogicBase& logic, const glm::vec3& left, const glm::vec3& right);
    // Destroys the logic's line of scrimmage, if any.
    static void DestroyLineOfScrimmage(ChallengeLogicBase& logic);
};

} // namespace Zorvex::Project
