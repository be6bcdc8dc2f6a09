/*
 * Mirrors a drag through the quarterback: a pull of (1, 0, -2) aims (4, 0, -8) away from him.
 */
#include "game/core/props/PassAim.h"

namespace Zorvex::Project {

glm::vec3 PassAim::AimPoint(const glm::vec3& quarterback, const glm::vec3& start, const glm::vec3& current) {
    const glm::vec3 pull = start - current;
    return {quarterback.x + AIM_RATIO * pull.x, quarterback.y, quarterback.z + AIM_RATIO * pull.z};
}

} // namespace Zorvex::Project
