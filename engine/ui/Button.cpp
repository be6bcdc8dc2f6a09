/*
 * Left clicks and submits both end in Press, which raises the click event if the button is active
 * and interactable; shortcuts are a duplicate-free list of names that other code can query.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::AddShortcut(std::string_view inputButton) {
    if (!HasShortcut(inputButton)) _shortcuts.emplace_back(inputButton);
}

bool Button::HasShortcut(std::string_view inputButton) const {
    return std::find(_shortcuts.begin(), _shortcuts.end(), inputButton) != _shortcuts.end();
}

} // namespace Engine
