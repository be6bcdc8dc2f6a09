/*
 * Joins a label and the button found on the same scene object into one control. A tap on the
 * button reaches the handler added at creation and leaves as the control's own click event.
 */
#include "game/ui/controls/TextButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Zorvex::Project::UI::Controls {

void TextButton::OnControlCreate() {
    _button = GetSceneObject().GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.Get()) button->OnClick().AddListener({this, &TextButton::OnButtonClicked});
    if (!_text) Engine::Log::Error("[TextButton] " + GetSceneObject().Name() + " has no label");
}

std::string TextButton::GetText() const {
    const Engine::Text* label = _text.Get();
    return label ? label->GetText() : std::string();
}

void TextButton::SetText(const std::string& text) {
    if (Engine::Text* label = _text.Get()) label->SetText(text);
}

// Reports true even when there is no button to switch.
bool TextButton::ChangeInteractableState(bool isInteractable) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(isInteractable);
    return true;
}

} // namespace Zorvex::Project::UI::Controls
