#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace Engine {


// An on/off control. A tap flips it; every change of the value raises the value-changed event
// with the new value, also changes made by its group. In a group that does not allow switching
// off, tapping the toggle that is on changes nothing. A disabled toggle takes no taps and leaves
// its group until enabled again. Its check mark graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return _checkGraphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void InternalToggle();
    void ShowCheck();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _checkGraphic;
    UIEvent<bool> _onValueChanged;
};

} // namespace Engine
