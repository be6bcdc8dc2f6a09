/*
 * Turns one pointer's press into a held input button: the press records the pointer's id, and
 * every way of ending it goes through LetGo, which does nothing when no pointer is recorded.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

Input& OnScreenButton::InputOf() const { return Input::Of(GetScene()); }

void OnScreenButton::SetButtonName(std::string_view name) {
    if (name == _buttonName) return;
    // Must run before the rename: LetGo releases whatever name is stored, so the old button would
    // stay held.
    LetGo();
    _buttonName.assign(name);
}

void OnScreenButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) LetGo();
}

void OnScreenButton::OnPointerDown(PointerEventData& eventData) {
    if (!_interactable || IsPressed()) return;
    _pointerId = eventData.pointerId;
    InputOf().SetButton(_buttonName, true);
}

void OnScreenButton::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId == _pointerId) LetGo();
}

void OnScreenButton::OnDisable() { LetGo(); }

void OnScreenButton::LetGo() {
    if (!IsPressed()) return;
    _pointerId = NoPointer;
    InputOf().SetButton(_buttonName, false);
}

} // namespace Engine
