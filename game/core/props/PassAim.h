#pragma once

#include <glm/vec3.hpp>

namespace Zorvex::Project {

// How the passing games aim (the throwing and target games): pulling back from the quarterback
// aims four times as far the other way. The pass then flies ObjectTrajectory's pass arc.
class PassAim {
public:
    static constexpr float AIM_RATIO = 4.0f;

    PassAim() = delete;

    // The quarterback's position plus four times the flat vector from `current` to `start` (both
    // on the field), at the quarterback's height.
    static glm::vec3 AimPoint(const glm::vec3& quarterback, const glm::vec3& start, const glm::vec3& current);
};

} // namespace Zorvex::Project
