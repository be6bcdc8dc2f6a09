/*
 * Drives one defender's charge as a coroutine that places him by the time left, opens him to a
 * block as he nears his end point, and reports his arrival. StartInit makes the handler that runs
 * it, so it has to come before Launch, and SetTargets has to supply the line and time first. A
 * charge ends by arrival, by RegisterHit or by Recall, and only arrival raises DestinationReached.
 * The flags describe the current charge, and Launch resets them for the next use.
 */
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOpponent.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"

#include <glm/common.hpp>
#include <cmath>

namespace Zorvex::Project {

void RunningbackBodyguardOpponent::SetIndicator(Engine::SceneObject* indicator) { _indicator = indicator; }
Engine::SceneObject* RunningbackBodyguardOpponent::Indicator() const { return _indicator.Get(); }

void RunningbackBodyguardOpponent::StartInit() {
    Player::StartInit();
    if (!useExternalMovement()) SetUseExternalMovement(true);
    if (!_movementRoutine) _movementRoutine = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void RunningbackBodyguardOpponent::SetTargets(const glm::vec3& start, const glm::vec3& end, float time) {
    _startPosition = start;
    _endPosition = end;
    // Zero, negative and NaN times all become 0. MovementRoutine then skips its loop, and with it
    // the division by the total, and reports the arrival at once.
    _timeToHit = time > 0.0f ? time : 0.0f;
}

void RunningbackBodyguardOpponent::Launch() {
    _canBeHit = false;
    _hit = false;
    _inBounds = false;
    _inCloseBounds = false;
    SetIsIncapacitated(false);
    GetTransform().SetPosition(_startPosition);
    const glm::vec3 along = _endPosition - _startPosition;
    // A line of no length has no direction to face, so he keeps the rotation he had.
    if (along != glm::vec3(0.0f)) GetTransform().SetRotation(Engine::Math::LookRotation(along, Engine::Math::Up));
    SetAnimationState(AnimState::Run);
    if (Engine::SceneObject* indicator = _indicator.Get()) indicator->SetActive(false);
    if (_movementRoutine) _movementRoutine->SetRoutine(MovementRoutine());
}

void RunningbackBodyguardOpponent::Recall() {
    if (_movementRoutine) _movementRoutine->SetRoutine(nullptr);
    _canBeHit = false;
    GetSceneObject().SetActive(false);
}

bool RunningbackBodyguardOpponent::IsCharging() const { return _movementRoutine && _movementRoutine->IsRunningRoutine(); }

void RunningbackBodyguardOpponent::SetInBounds() {
    // The movement calls this in every frame spent in the outer band; the test keeps InBounds to
    // one raise a charge, on which the count of defenders in reach depends.
    if (_inBounds) return;
    _inBounds = true;
    _canBeHit = true;
    if (Engine::SceneObject* indicator = _indicator.Get()) indicator->SetActive(true);
    InBounds.Raise();
}

void RunningbackBodyguardOpponent::SetInCloseBounds() {
    if (_inCloseBounds) return;
    _inCloseBounds = true;
    // Set here as well, so a defender who jumps over the outer band between two frames can still
    // be blocked. He raises no InBounds and is not counted.
    _canBeHit = true;
}

void RunningbackBodyguardOpponent::RegisterHit() {
    _canBeHit = false;
    _hit = true;
    // Stopping the charge here keeps a knocked-down defender from going on to raise
    // DestinationReached.
    if (_movementRoutine) _movementRoutine->SetRoutine(nullptr);
    SetAnimationState(AnimState::Fall);
    if (Engine::SceneObject* indicator = _indicator.Get()) indicator->SetActive(false);
}

Engine::Routine RunningbackBodyguardOpponent::MovementRoutine() {
    const float total = _timeToHit;
    float left = total;
    while (left > 0.0f) {
        // Share of the line covered: with 2 s in total and 0.5 s left it is 0.75. Working from
        // time rather than adding steps keeps the arrival on schedule at any frame rate.
        const float fraction = 1.0f - left / total;
        GetTransform().SetPosition(glm::mix(_startPosition, _endPosition, fraction));
        if (Engine::SceneObject* indicator = _indicator.Get(); indicator && indicator->IsActiveSelf())
            if (const Engine::Camera* camera = Engine::Camera::Main(GetScene())) {
                // Turned anew in each frame while the marker is shown, since defender and camera
                // both move.
                const glm::vec3 away = indicator->GetTransform().Position() - camera->GetTransform().Position();
                if (away != glm::vec3(0.0f)) indicator->GetTransform().SetRotation(Engine::Math::LookRotation(away, Engine::Math::Up));
            }
        const float sideways = std::abs(GetTransform().Position().x - _endPosition.x);
        // The inner band is tested first because its distances also satisfy the outer test: 3
        // units is close, 6 is only in reach, 9 is neither.
        if (sideways < IN_CLOSE_BOUNDS_DISTANCE) {
            SetInCloseBounds();
        } else if (sideways < IN_BOUNDS_DISTANCE) {
            SetInBounds();
        }
        co_await Engine::NextFrame();
        left -= Engine::Time::DeltaTime();
    }
    if (!_hit) {
        // Cleared before the event, so its listeners already find him out of reach of a block.
        _canBeHit = false;
        DestinationReached.Raise();
    }
    _movementRoutine->SetRoutine(nullptr);
}

} // namespace Zorvex::Project
