/*
 * Turns pointer events into rotation of the room's avatar. OnBeginDrag notes the pointer and the
 * avatar's angles, OnDrag works out each new angle from those two, and OnEndDrag starts a tween
 * back to _initialRotation. _tweenID holds the running return tween, or -1 when there is none, so
 * that a new drag can cancel it.
 */
#include "game/avatar/room/AvatarInteractor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/room/AvatarRoom.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Zorvex::Project {

namespace {

// The signed turn in (-180, 180] that takes `from` to `to` the short way.
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of its first argument and stays within 360 either way, so one correction
    // is enough. From 350 to 10 the difference is -340, which becomes a turn of 20.
    const float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) return d - 360.0f;
    if (d <= -180.0f) return d + 360.0f;
    return d;
}

} // namespace

Engine::SceneObject* AvatarInteractor::CurrentAvatarObject() const {
    const AvatarRoom* room = _room.Get();
    AvatarCustom* avatar = room ? room->Avatar() : nullptr;
    return avatar ? &avatar->GetSceneObject() : nullptr;
}

void AvatarInteractor::OnEnable() {
    if (_initialised) return;
    Engine::SceneObject* avatar = CurrentAvatarObject();
    if (!avatar) return;
    // Set only once an avatar exists; until then each later enable or drag start tries again.
    _initialised = true;
    _avatar = avatar;
    _initialRotation = _currentRotation = avatar->GetTransform().EulerAngles();
}

void AvatarInteractor::OnBeginDrag(Engine::PointerEventData& eventData) {
    // A costume change replaces the avatar: take the current one.
    _avatar = CurrentAvatarObject();
    if (!_initialised && _avatar) {
        _initialised = true;
        _initialRotation = _currentRotation = _avatar->GetTransform().EulerAngles();
    }
    _startPressPosition = eventData.position;
    // The return tween has to stop before the start angles are read, or it would go on turning the
    // avatar under the finger.
    if (_tweenID != -1) {
        Engine::Tween::Cancel(_tweenID);
        _tweenID = -1;
    }
    if (Engine::SceneObject* avatar = _avatar.Get()) _startRotation = avatar->GetTransform().EulerAngles();
    _rotating = true;
}

void AvatarInteractor::OnDrag(Engine::PointerEventData& eventData) {
    Engine::SceneObject* avatar = _avatar.Get();
    if (!avatar) return;
    // Measured from the drag's start, so errors don't add up: from x 300 to x 200 adds 50 degrees.
    _currentRotation.y = _startRotation.y + (_startPressPosition.x - eventData.position.x) * ROTATION_RATE;
    avatar->GetTransform().SetEulerAngles(_currentRotation);
}

void AvatarInteractor::OnEndDrag(Engine::PointerEventData& eventData) {
    _endPressPosition = eventData.position;
    _movementDelta = glm::distance(_startPressPosition, _endPressPosition);
    // _rotating is still true here, so a click delivered before this method ends doesn't raise
    // OnClick a second time.
    if (_movementDelta < CLICK_THRESHOLD) OnClick.Raise();
    SetupReturnTween();
    _rotating = false;
}

void AvatarInteractor::OnPointerClick(Engine::PointerEventData&) {
    if (!_rotating) OnClick.Raise();
}

void AvatarInteractor::SetupReturnTween() {
    Engine::SceneObject* avatar = _avatar.Get();
    if (!avatar) return;
    const float turn = ShortestTurn(avatar->GetTransform().EulerAngles().y, _initialRotation.y);
    if (std::fabs(turn) < 1e-3f) return;
    // The time grows with the angle, which keeps the speed constant: 90 degrees take 1.5 seconds.
    Engine::TweenHandle handle = Engine::Tween::RotateBy(*avatar, {0.0f, 1.0f, 0.0f}, turn,
                                                         std::fabs(turn) * AUTO_ROTATION_RATE_INV, Engine::Space::World);
    handle.OnComplete({this, &AvatarInteractor::OnTweenComplete});
    _tweenID = handle.Id();
}

void AvatarInteractor::OnTweenComplete() { _tweenID = -1; }

} // namespace Zorvex::Project
