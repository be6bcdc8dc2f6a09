/*
 * Fills one HUD stat box through references that SetElements hands over once its parts exist.
 * Every setter looks its target up again and does nothing if it is missing, so a box without a
 * title, value or icon still works. SetTitle also decides the layout, since it passes its icon
 * flag on to SetIconEnabled.
 */
#include "game/core/hud/UIStatTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Zorvex::Project {

void UIStatTracker::SetElements(const Elements& elements) {
    _title = elements.title;
    _value = elements.value;
    _icon = elements.icon;
}

void UIStatTracker::SetTitle(const std::string& title, bool useIcon) {
    if (Engine::Text* text = _title.Get()) text->SetText(title);
    SetIconEnabled(useIcon);
}

void UIStatTracker::SetIconEnabled(bool on) {
    Engine::Image* icon = _icon.Get();
    // A box without an icon keeps the value's layout as it was built.
    if (!icon) return;
    icon->GetSceneObject().SetActive(on);
    Engine::Text* value = _value.Get();
    auto* rect = value ? value->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) return;
    if (on) {
        // Anchors at the corners with no size delta make the value as large as its parent.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    } else {
        // Both x anchors meet at 0.5, so the size delta is the width itself (50); y still
        // stretches.
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
        rect->SetSizeDelta({CentredValueWidth, 0.0f});
    }
}

void UIStatTracker::UpdateStat(const std::string& value) {
    if (Engine::Text* text = _value.Get()) text->SetText(value);
}

} // namespace Zorvex::Project
