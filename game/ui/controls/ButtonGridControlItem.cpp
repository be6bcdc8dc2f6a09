/*
 * Ties a grid item to its button, label and background image, and tolerates the absence of each of
 * them.
 */
#include "game/ui/controls/ButtonGridControlItem.h"

namespace Zorvex::Project::UI::Controls {

void ButtonGridControlItem::OnControlCreate() {
    GridControlItem::OnControlCreate();
    // The cast gives null when the selectable element is missing or is not a button, a toggle for
    // instance; the item then raises no click of its own.
    _button = dynamic_cast<Engine::Button*>(SelectableElement());
    if (Engine::Button* button = _button.Get())
        button->OnClick().AddListener({this, &ButtonGridControlItem::OnInteractiveButtonClicked});
}

void ButtonGridControlItem::OnControlDestroy() {
    // Clears the button's listeners added by others too, not just this item's.
    if (Engine::Button* button = _button.Get()) button->OnClick().RemoveAllListeners();
    InteractableControl::OnControlDestroy();
}

std::optional<std::string> ButtonGridControlItem::Description() const {
    const Engine::Text* label = _description.Get();
    return label ? std::optional<std::string>(label->GetText()) : std::nullopt;
}

void ButtonGridControlItem::SetDescription(const std::string& description) {
    if (Engine::Text* label = _description.Get()) label->SetText(description);
}

void ButtonGridControlItem::SetBackgroundImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* image = _backgroundImage.Get()) image->SetSprite(std::move(sprite));
}

} // namespace Zorvex::Project::UI::Controls
