/*
 * Enforces the one-on rule over a list kept in order of joining, while the on state itself stays
 * in the toggles and is read afresh by each query. Dead references are passed over, not counted.
 * EnsureValidState runs on start and on enable: it first switches one on where that is required,
 * then switches off the rest.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

namespace {

// The cast holds because RegisterToggle, the only way into the list, takes a Toggle. A dead
// reference gives null.
Toggle* AsToggle(const Ref<Component>& ref) { return static_cast<Toggle*>(ref.Get()); }

} // namespace

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : _toggles)
        if (t.Get() == &toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // References that have gone dead are dropped in the same pass.
    std::erase_if(_toggles, [&](const Ref<Component>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Indexes: a value-changed listener may change the group.
    for (size_t i = 0; i < _toggles.size(); ++i) {
        Toggle* other = AsToggle(_toggles[i]);
        if (!other || other == &toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& t : _toggles)
        if (t && AsToggle(t)->IsOn()) return true;
    return false;
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
    for (const auto& t : _toggles)
        if (t && AsToggle(t)->IsOn()) out.push_back(AsToggle(t));
}

bool ToggleGroup::AnyOtherTogglesOn(const Toggle& toggle) const {
    for (const auto& t : _toggles)
        if (t && t.Get() != &toggle && AsToggle(t)->IsOn()) return true;
    return false;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& t : _toggles)
        if (t && AsToggle(t)->IsOn()) return AsToggle(t);
    return nullptr;
}

int ToggleGroup::ToggleCount() const {
    int n = 0;
    for (const auto& t : _toggles) n += t ? 1 : 0;
    return n;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = _allowSwitchOff;
    // Lifted for the length of the loop so that the group's rule holds no toggle on; the former
    // setting comes back below.
    _allowSwitchOff = true;
    for (size_t i = 0; i < _toggles.size(); ++i) {
        Toggle* t = AsToggle(_toggles[i]);
        if (!t) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!_allowSwitchOff && !AnyTogglesOn()) {
        for (const auto& t : _toggles) {
            if (!t) continue;
            // A listener may change the list during this call, so the loop ends right after it
            // instead of stepping on.
            AsToggle(t)->SetIsOn(true);
            break;
        }
    }
    // More than one on (set up that way before the group ran): the first one wins.
    Toggle* first = GetFirstActiveToggle();
    // With A off and B and C on, B stays and C goes off.
    if (first) NotifyToggleOn(*first);
}

void ToggleGroup::OnStart() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

} // namespace Engine
