#pragma once

#include <glm/vec3.hpp>

namespace Zorvex::Project {

// How the passing games aim and fly a pass (the throwing and accuracy games' throws, the ball
// machines' shots): pulling back from the quarterback aims four times as far the other way, and
// the ball flies an arc with a 7.5 apex at 0.03 s per unit of distance.
class PassFlight {
public:
    static constexpr float APEX_HEIGHT = 7.5f;
    static constexpr float TIME_PER_DISTANCE_UNIT = 250.0f;
    static constexpr float AIM_RATIO = 4.0f;

    PassFlight() = delete;

    // 2 x sqrt((d / 2)^2 x apex^2) / 250 seconds for a distance d.
    static float Time(float distance);
    // The quarterback's position plus four times the flat vector from `current` to `start` (both
    // on the field), at the quarterback's height.
    static glm::vec3 AimPoint(const glm::vec3& quarterback, const glm::vec3& start, const glm::vec3& current);
};

} // namespace Zorvex::Project
