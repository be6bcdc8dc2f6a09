/*
 * Turns the scene's input state into pointer samples for the event system. Process handles the
 * shortcut buttons first, then sends either the touches or, with no touch present and the mouse
 * enabled, the mouse buttons under their own pointer ids. A shortcut bypasses the pointer path: it
 * gathers the scene's buttons, keeps those a tap would reach and presses the one drawn topmost.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TapProbe.h"


namespace Engine {

namespace {

PointerSample::Phase PhaseOf(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return PointerSample::Phase::Began;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return PointerSample::Phase::Held;
    case TouchPhase::Ended: return PointerSample::Phase::Ended;
    case TouchPhase::Canceled: return PointerSample::Phase::Canceled;
    }
    return PointerSample::Phase::Held;
}

void ProcessMouseButton(EventSystem& system, const Input& input, int button, int pointerId, InputButton which,
                        bool hovers) {
    PointerSample sample;
    sample.pointerId = pointerId;
    sample.button = which;
    sample.position = input.MousePosition();
    const bool down = input.GetMouseButtonDown(button);
    const bool up = input.GetMouseButtonUp(button);
    // A press and a release can both show up in one frame; sending Began and then Ended keeps such
    // a quick click whole.
    if (down) {
        sample.phase = PointerSample::Phase::Began;
        system.ProcessPointer(sample);
    }
    if (up) {
        sample.phase = PointerSample::Phase::Ended;
        system.ProcessPointer(sample);
        return;
    }
    // Began already carried this frame's position, so Held waits for the next frame.
    if (down) return;
    if (input.GetMouseButton(button)) {
        sample.phase = PointerSample::Phase::Held;
    } else if (hovers) {
        sample.phase = PointerSample::Phase::Hover;
    } else {
        return;
    }
    // Just the hovering button carries the wheel, so one frame's scroll is not sent again by the
    // other buttons.
    if (hovers) sample.scrollDelta = input.MouseScrollDelta();
    system.ProcessPointer(sample);
}

} // namespace

void StandaloneInputModule::Process(EventSystem& system) {
    const Input& input = Input::Of(GetScene());
    for (const std::string_view name : ShortcutButtons)
        if (input.GetButtonDown(name)) PressShortcut(system, name);
    if (input.TouchCount() > 0) {
        for (const Touch& touch : input.Touches()) {
            PointerSample sample;
            sample.pointerId = touch.fingerId;
            sample.phase = PhaseOf(touch.phase);
            sample.position = touch.position;
            sample.isTouch = true;
            sample.tapCount = touch.tapCount;
            system.ProcessPointer(sample);
        }
        return;
    }
    if (!_mouse) return;
    ProcessMouseButton(system, input, 0, PointerEventData::MouseLeftId, InputButton::Left, true);
    ProcessMouseButton(system, input, 1, PointerEventData::MouseRightId, InputButton::Right, false);
    ProcessMouseButton(system, input, 2, PointerEventData::MouseMiddleId, InputButton::Middle, false);
}

void StandaloneInputModule::PressShortcut(EventSystem& /*system*/, std::string_view inputButton) {
    _buttons.clear();
    GetScene().FindObjectsOfType(_buttons);
    Button* best = nullptr;
    int bestOrder = 0;
    for (Button* button : _buttons) {
        if (!button->HasShortcut(inputButton) || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        // The probe's hits are the button's centre's: the topmost first.
        if (!TapProbe::Reaches(GetScene(), button->GetSceneObject(), _hits)) continue;
        // Reaches returned true, so there is at least one hit and front() is valid.
        const int order = _hits.front().drawOrder;
        // The comparison is strict, so on a tie the button found first stays: orders 3, 7, 7 pick
        // the second button.
        if (!best || order > bestOrder) {
            best = button;
            bestOrder = order;
        }
    }
    // Emptied before the press, so no raw button pointers are held while the button's handlers
    // run.
    _buttons.clear();
    _hits.clear();
    if (best) best->Press();
}

} // namespace Engine
