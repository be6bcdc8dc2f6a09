/*
 * Adds icon tint and shadow handling to the engine button. Each override runs the base handler
 * first; enabling and disabling then repaint icon and shadow from the selection state, while a
 * press or release touches only the shadow.
 */
#include "game/ui/controls/UIButtonWithIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void UIButtonWithIcon::OnCreate() {
    Engine::Button::OnCreate();
    // Must read the colour before the first disabled tint, or that tint would be kept as the
    // enabled colour.
    if (const Engine::Image* image = icon.Get()) enabledIconColor = image->GetColor();
}

void UIButtonWithIcon::OnEnable() {
    Engine::Button::OnEnable();
    UpdateCustomElements();
}

void UIButtonWithIcon::OnDisable() {
    Engine::Button::OnDisable();
    UpdateCustomElements();
}

void UIButtonWithIcon::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    ShowShadow(false);
}

void UIButtonWithIcon::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerUp(eventData);
    ShowShadow(true);
}

void UIButtonWithIcon::UpdateCustomElements() {
    switch (CurrentSelectionState()) {
    case SelectionState::Disabled:
        if (Engine::Image* image = icon.Get()) image->SetColor(disabledIconColor);
        ShowShadow(false);
        break;
    case SelectionState::Normal:
        if (Engine::Image* image = icon.Get()) image->SetColor(enabledIconColor);
        ShowShadow(true);
        break;
    default:
        break;
    }
}

void UIButtonWithIcon::ShowShadow(bool show) {
    if (Engine::SceneObject* object = shadow.Get()) object->SetActive(show);
}
