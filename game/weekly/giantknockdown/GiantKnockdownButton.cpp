/*
 * Turns pointer and key input into one pair of press and release events. The pointer handlers
 * raise them directly, while the key is polled each update and compared with its last state, so
 * holding it gives a single press.
 */
#include "game/weekly/giantknockdown/GiantKnockdownButton.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace Zorvex::Project {

void GiantKnockdownButton::SetImage(Engine::Image* image) { _button = image; }

void GiantKnockdownButton::EnableButton(bool enabled) {
    _enabled = enabled;
    if (Engine::Image* image = _button.Get()) image->SetRaycastTarget(enabled);
}

void GiantKnockdownButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    if (_enabled) OnButtonPressed.Raise();
}

void GiantKnockdownButton::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    if (_enabled) OnButtonReleased.Raise();
}

void GiantKnockdownButton::OnUpdate() {
    const bool held = Engine::Input::Of(GetScene()).GetButton(KEY_BUTTON);
    if (held == _keyHeld) return;
    // Kept up to date even while disabled: a key already down when the button is enabled raises no
    // press, though letting go of it raises a release.
    _keyHeld = held;
    if (!_enabled) return;
    if (held) {
        OnButtonPressed.Raise();
    } else {
        OnButtonReleased.Raise();
    }
}

} // namespace Zorvex::Project
