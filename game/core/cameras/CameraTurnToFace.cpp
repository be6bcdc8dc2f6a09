#include "game/core/cameras/CameraTurnToFace.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace Zorvex::Project {

void CameraTurnToFace::TurnToFaceObject(Engine::SceneObject* newObject, float maxDistance, float overTime) {
    if (!newObject) {
        // Nothing to face: the turn is over at once, so the game still reaches its end.
        SequenceFinished();
        return;
    }
    Engine::Transform& camera = GetTransform();
    const glm::vec3 from = camera.Position();
    const glm::vec3 toObject = newObject->GetTransform().Position() - from;
    const float distance = glm::length(toObject);
    if (distance <= 0.0f) {
        SequenceFinished();
        return;
    }
    const glm::vec3 direction = toObject / distance;
    glm::vec3 goal = from;
    if (maxDistance > 0.0f && distance > maxDistance) goal = from + direction * (distance - maxDistance);

    auto& tweens = GetScene().Service<Engine::Tweens>();
    // The turn takes over the camera from whatever still moves it (a fly-in, an earlier turn).
    tweens.Cancel(GetSceneObject());
    tweens.Move(GetSceneObject(), goal, overTime);
    // As a quaternion, so the turn takes the short way round.
    tweens.Rotate(GetSceneObject(), Engine::Math::LookRotation(direction), overTime)
        .OnComplete(Engine::Delegate<void()>(this, &CameraTurnToFace::SequenceFinished));
}

void CameraTurnToFace::SequenceFinished() {
    OnTurningFinished.Raise();
    OnTurningFinished.Clear();
}

} // namespace Zorvex::Project
