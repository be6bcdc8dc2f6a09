/*
 * Copies the matched object's position on each late update, keeping this object's own value on
 * disabled axes and doing nothing without a match.
 */
#include "game/core/cameras/MatchPosition.h"

#include "engine/core/Transform.h"

namespace Zorvex::Project {

void MatchPosition::OnLateUpdate() {
    Engine::Transform* match = _matchObject.Get();
    if (!match) return;
    const glm::vec3 to = match->Position();
    glm::vec3 p = GetTransform().Position();
    if (matchX) p.x = to.x;
    if (matchY) p.y = to.y;
    if (matchZ) p.z = to.z;
    GetTransform().SetPosition(p);
}

} // namespace Zorvex::Project
