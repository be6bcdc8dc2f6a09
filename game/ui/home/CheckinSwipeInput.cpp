/*
 * Moves the check-in handle along its bar and reports when it gets to the end. OnStart measures
 * the bar, drag events place the handle and record its speed, and the release starts a routine
 * that carries the handle on while it slows. Both ways of moving go through MoveTo and then
 * CheckProgress. Distances are x values in the space of the handle's parent.
 */
#include "game/ui/home/CheckinSwipeInput.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Zorvex::Project::UI {

void CheckinSwipeInput::OnCreate() {
    _draggingPlane = dynamic_cast<Engine::RectTransform*>(&GetTransform());
}

void CheckinSwipeInput::OnStart() {
    // The handle's position at start is the bar's beginning, so the template must place it there.
    _dragPreviousX = _dragMinX = HandleX();
    if (const Engine::Transform* edge = _dragRightEdge.Get()) {
        _dragMaxX = ToBar(edge->Position());
    } else {
        Engine::Log::Info("Unintended Functionality: The CheckinSwipeInput uses a reference transform for its 'end point'");
        _dragMaxX = _dragMinX + FallbackBarLength;
    }
}

float CheckinSwipeInput::ToBar(const glm::vec3& world) const {
    const Engine::Transform* bar = GetTransform().Parent();
    return bar ? bar->InverseTransformPoint(world).x : world.x;
}

float CheckinSwipeInput::HandleX() const {
    const Engine::RectTransform* plane = _draggingPlane.Get();
    return plane ? ToBar(plane->Position()) : 0.0f;
}

float CheckinSwipeInput::ProgressPercent() const {
    // Guarded by the bar's length, not by where it ends: a bar may well end at world x 0.
    const float range = _dragMaxX - _dragMinX;
    // Written as a negated test so that a NaN length also gives 0. With a bar from -150 to 150 and
    // the handle at 0, the result below is 150 / 300 = 0.5.
    if (!(range > 0.0f)) return 0.0f;
    return std::clamp((HandleX() - _dragMinX) / range, 0.0f, 1.0f);
}

// The sign is dropped, so a drag back at -6 gives 0.5 just as one forward at 6 does.
float CheckinSwipeInput::DragSpeedAsPercent() const { return std::abs(_dragSpeed / DRAG_SPEED_MAX); }

bool CheckinSwipeInput::CheckProgress() {
    if (!_draggingPlane.IsAlive() || HandleX() < _dragMaxX) return false;
    OnProgressComplete.Raise();
    // Clearing the listeners makes the event fire once for them; later calls at the end still
    // return true.
    OnProgressComplete.Clear();
    return true;
}

void CheckinSwipeInput::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (_draggingPlane.IsAlive()) SetDraggedPosition(eventData);
}

void CheckinSwipeInput::OnDrag(Engine::PointerEventData& eventData) {
    if (_draggingPlane.IsAlive()) SetDraggedPosition(eventData);
}

void CheckinSwipeInput::OnEndDrag(Engine::PointerEventData&) {
    if (GetSceneObject().IsActiveInHierarchy()) Engine::StartRoutine(*this, AccelerateToNewSpeed(0.0f), "AccelerateToNewSpeed");
}

void CheckinSwipeInput::SetDraggedPosition(const Engine::PointerEventData& data) {
    Engine::RectTransform* plane = _draggingPlane.Get();
    // Only a finger on the handle itself moves it.
    if (data.ObjectUnderPointer() != &GetSceneObject()) return;
    glm::vec3 world{0.0f};
    if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, data.position,
                                                                          data.pressEventCamera.Get(), world))
        return;
    MoveTo(ToBar(world));
    const float x = HandleX();
    // The speed is the distance since the last handled drag event, not per second: a jump of 30
    // units is stored as 12.
    _dragSpeed = std::clamp(x - _dragPreviousX, -DRAG_SPEED_MAX, DRAG_SPEED_MAX);
    _dragPreviousX = x;
    CheckProgress();
}

void CheckinSwipeInput::MoveTo(float x) {
    Engine::RectTransform* plane = _draggingPlane.Get();
    if (!plane) return;
    glm::vec3 position = plane->LocalPosition();
    // std::clamp needs its lower bound not to exceed the upper one, which std::max ensures when
    // the end marker lies before the start.
    position.x = std::clamp(x, _dragMinX, std::max(_dragMinX, _dragMaxX));
    plane->SetLocalPosition(position);
}

Engine::Routine CheckinSwipeInput::AccelerateToNewSpeed(float newSpeed) {
    if (_dragSpeed == newSpeed) co_return;
    const float startSpeed = _dragSpeed;
    float elapsed = 0.0f;
    while (elapsed < DecelerationSeconds) {
        // Linear slowdown, applied once a frame: from 12 towards 0, half a second in, the step is
        // 12 - 12 * 0.5 = 6 units.
        const float step = startSpeed + (newSpeed - startSpeed) * (elapsed / DecelerationSeconds);
        MoveTo(HandleX() + step);
        if (CheckProgress()) co_return;
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::EndOfFrame();
    }
}

} // namespace Zorvex::Project::UI
