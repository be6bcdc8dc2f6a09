/*
 * Adapts a toggle to the grid item. Creation takes the base class's selectable element as the
 * toggle and listens to its changes, and the accessors forward to it. Without a toggle, reads give
 * off or null and writes are dropped.
 */
#include "game/ui/controls/ToggleGridControlItem.h"

namespace Zorvex::Project::UI::Controls {

void ToggleGridControlItem::OnControlCreate() {
    GridControlItem::OnControlCreate();
    // The cast gives null for any other kind of selectable, and then no listener is added.
    _toggle = dynamic_cast<Engine::Toggle*>(SelectableElement());
    if (Engine::Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged().AddListener({this, &ToggleGridControlItem::OnToggleValueChanged});
}

// An absent label gives nullopt, which differs from a label with empty text.
std::optional<std::string> ToggleGridControlItem::Text() const {
    const Engine::Text* label = _text.Get();
    return label ? std::optional<std::string>(label->GetText()) : std::nullopt;
}

void ToggleGridControlItem::SetText(const std::string& text) {
    if (Engine::Text* label = _text.Get()) label->SetText(text);
}

bool ToggleGridControlItem::IsOn() const {
    const Engine::Toggle* toggle = _toggle.Get();
    return toggle && toggle->IsOn();
}

void ToggleGridControlItem::SetIsOn(bool on) {
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(on);
}

Engine::ToggleGroup* ToggleGridControlItem::GetToggleGroup() const {
    const Engine::Toggle* toggle = _toggle.Get();
    return toggle ? toggle->Group() : nullptr;
}

void ToggleGridControlItem::SetToggleGroup(Engine::ToggleGroup* group) {
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->SetGroup(group);
}

} // namespace Zorvex::Project::UI::Controls
