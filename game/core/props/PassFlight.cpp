/*
 * Works out a pass's flight time and aim point from the arguments alone, keeping no state.
 */
#include "game/core/props/PassFlight.h"

#include <cmath>

namespace Zorvex::Project {

float PassFlight::Time(float distance) {
    const float half = distance * 0.5f;
    // For 40 units, 2 x sqrt(20^2 x 7.5^2) is 300, and 300 / 250 gives 1.2 s.
    return 2.0f * std::sqrt(half * half * APEX_HEIGHT * APEX_HEIGHT) / TIME_PER_DISTANCE_UNIT;
}

glm::vec3 PassFlight::AimPoint(const glm::vec3& quarterback, const glm::vec3& start, const glm::vec3& current) {
    const glm::vec3 pull = start - current;
    return {quarterback.x + AIM_RATIO * pull.x, quarterback.y, quarterback.z + AIM_RATIO * pull.z};
}

} // namespace Zorvex::Project
