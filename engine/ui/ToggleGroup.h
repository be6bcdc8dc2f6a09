#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on: switching one on switches the others off (each raising
// its value-changed event). Unless switching off is allowed, one stays on: the first one is
// switched on when the group starts with none on.
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    // Toggles join and leave as they are enabled and disabled or change group.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

    bool AnyTogglesOn() const;
    bool AnyOtherTogglesOn(const Toggle& toggle) const;
    // The toggles that are on, in order of joining, appended to `out`.
    void ActiveToggles(std::vector<Toggle*>& out) const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // One on at most, and one on when switching off is not allowed.
    void EnsureValidState();
    int ToggleCount() const;

    void OnStart() override;
    void OnEnable() override;

private:
    // Toggles, kept as components: Toggle includes this header.
    std::vector<Ref<Component>> _toggles;
    bool _allowSwitchOff = false;
};

} // namespace Engine
