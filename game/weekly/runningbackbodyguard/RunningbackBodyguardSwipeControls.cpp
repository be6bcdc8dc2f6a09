/*
 * Keeps where a press began and, on its release, turns the difference in x into at most one swipe
 * event, fed each frame by touch 0 or, with no touch, by the mouse.
 */
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSwipeControls.h"

#include "engine/input/Input.h"

#include <cmath>

namespace Zorvex::Project {

void RunningbackBodyguardSwipeControls::OnPointerUp(const glm::vec2& position) {
    _endPoint = position;
    // A travel equal to the threshold counts: with 120, going from x 100 to 220 raises
    // SwipedRight, to 219 nothing.
    if (std::abs(position.x - _startPoint.x) < _swipeMagnitudePercentage) return;
    if (position.x > _startPoint.x) {
        SwipedRight.Raise();
    } else {
        SwipedLeft.Raise();
    }
}

void RunningbackBodyguardSwipeControls::OnUpdate() {
    const Engine::Input& input = Engine::Input::Current();
    if (input.TouchCount() > 0) {
        const Engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began) _startPoint = touch.position;
        else if (touch.phase == Engine::TouchPhase::Ended) OnPointerUp(touch.position);
        return;
    }
    // A player with a mouse swipes by dragging with the left button.
    if (input.GetMouseButtonDown(0)) OnPointerDown(input.MousePosition());
    if (input.GetMouseButtonUp(0)) OnPointerUp(input.MousePosition());
}

} // namespace Zorvex::Project
