/*
 * Couples a label and a toggle to a grid item. The label is handed in from outside, while the
 * toggle is found only at creation, so toggle setters called earlier have no effect.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/controls/GridControlItem.h"

#include <optional>
#include <string>

namespace Zorvex::Project::UI::Controls {

// A grid item whose toggle's every change (on or off) is its click.
class ToggleGridControlItem : public GridControlItem {
public:
    void SetLabel(Engine::Text* text) { _text = text; }

    std::optional<std::string> Text() const;
    void SetText(const std::string& text);
    bool IsOn() const;
    void SetIsOn(bool on);
    Engine::ToggleGroup* GetToggleGroup() const;
    void SetToggleGroup(Engine::ToggleGroup* group);
    Engine::Toggle* GetToggle() const { return _toggle.Get(); }

protected:
    void OnControlCreate() override;
    // The new value is not passed on; a listener that needs it asks the item's IsOn.
    void OnToggleValueChanged(bool) { OnClicked().Invoke(this); }

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Toggle> _toggle;
};

} // namespace Zorvex::Project::UI::Controls
