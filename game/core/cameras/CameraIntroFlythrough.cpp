/*
 * Flies its own object from a start pose to an end pose with two tweens and raises OnIntroFinished
 * when the move completes. The end point's first pose is remembered, so a game can move that point
 * and later put it back. StartSequence reads the end point when called, so a new target pose has
 * to be set before it.
 */
#include "game/core/cameras/CameraIntroFlythrough.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Zorvex::Project {

void CameraIntroFlythrough::SetPoints(Engine::Transform* startPoint, Engine::Transform* endPoint) {
    _startPoint = startPoint;
    _endPoint = endPoint;
    // Clearing the flag lets the new end point's pose replace the one remembered before.
    _endRemembered = false;
    RememberEndPoint();
}

void CameraIntroFlythrough::OnCreate() { RememberEndPoint(); }

void CameraIntroFlythrough::RememberEndPoint() {
    // Keeps a later OnCreate from overwriting the pose SetPoints has already taken.
    if (_endRemembered) return;
    if (Engine::Transform* end = _endPoint.Get()) {
        _endPosition = end->Position();
        _endRotation = end->Rotation();
        _endRemembered = true;
    }
}

void CameraIntroFlythrough::SetCameraTargetPosition() {
    if (Engine::Transform* end = _endPoint.Get()) end->SetPositionAndRotation(_endPosition, _endRotation);
}

void CameraIntroFlythrough::SetCameraTargetPosition(const glm::vec3& position, const glm::quat& rotation) {
    if (Engine::Transform* end = _endPoint.Get()) end->SetPositionAndRotation(position, rotation);
}

void CameraIntroFlythrough::MoveToStartPosition() {
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Transform* start = _startPoint.Get();
    if (!camera || !start) return;
    // This places the main camera, while the tweens move this component's object; the flight
    // begins at the start point only when both are the same object.
    camera->GetTransform().SetPositionAndRotation(start->Position(), start->Rotation());
}

void CameraIntroFlythrough::StartSequence(float delayed) {
    MoveToStartPosition();
    Engine::Transform* end = _endPoint.Get();
    if (!end) {
        // Nowhere to fly: the intro is over at once rather than never.
        NotifyComplete();
        return;
    }
    auto& tweens = GetScene().Service<Engine::Tweens>();
    // A new fly-in replaces one still running, so two never pull the camera apart.
    tweens.Cancel(GetSceneObject());
    // With a time of 4 and a delay of 1, the move runs from second 1 to 5 and the turn from 3 to
    // 5, so both end together.
    const float time = transitionTime;
    tweens.Move(GetSceneObject(), end->Position(), time)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(delayed)
        .OnComplete(Engine::Delegate<void()>(this, &CameraIntroFlythrough::NotifyComplete));
    tweens.Rotate(GetSceneObject(), end->Rotation(), time / 2.0f)
        .SetEase(Engine::Ease::InCubic)
        .SetDelay(time / 2.0f + delayed);
}

void CameraIntroFlythrough::NotifyComplete() {
    OnIntroFinished.Raise();
    OnIntroFinished.Clear();
}

} // namespace Zorvex::Project
