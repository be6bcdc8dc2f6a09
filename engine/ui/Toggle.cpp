/*
 * Runs an on/off control that shows its state on a check graphic and may belong to a group. Clicks
 * and submits pass through InternalToggle, which ignores them while the control takes no input,
 * and then reach Set. The toggle registers with its group on enabling and leaves it on disabling
 * or destruction.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    const bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    if (grouped && !on && !group->AllowSwitchOff()) {
        // The last one on stays on: nothing changes, so nothing is raised.
        if (!group->AnyOtherTogglesOn(*this)) return;
    }
    // Stored before the group is told, so a group that looks at its toggles finds this one already
    // on. Listeners come last, when the check graphic matches too.
    _isOn = on;
    if (grouped && on) group->NotifyToggleOn(*this, notify);
    ShowCheck();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get(); old && old != group) old->UnregisterToggle(*this);
    _group = Ref<ToggleGroup>(group);
    // A disabled toggle just remembers its group; OnEnable registers it later.
    if (!group || !IsActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _checkGraphic = Ref<Graphic>(graphic);
    ShowCheck();
}

void Toggle::ShowCheck() {
    Graphic* check = _checkGraphic.Get();
    if (!check) return;
    Color tint = check->Tint();
    // Hiding by alpha keeps the graphic's own red, green and blue.
    tint.a = _isOn ? 1.0f : 0.0f;
    check->SetTint(tint);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this);
    }
    ShowCheck();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
}

} // namespace Engine
