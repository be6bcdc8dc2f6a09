#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/controls/InteractableControl.h"

#include <string>

namespace Zorvex::Project::UI::Controls {

// A button with a label; OnClicked on every tap.
class TextButton : public InteractableControl {
public:
    // The label, set by the template.
    void SetLabel(Engine::Text* label) { _text = label; }
    std::string GetText() const;
    void SetText(const std::string& text);
    Engine::Button* GetButton() const { return _button.Get(); }

protected:
    void OnControlCreate() override;
    bool ChangeInteractableState(bool isInteractable) override;

private:
    void OnButtonClicked() { OnClicked().Invoke(this); }

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Button> _button;
};

} // namespace Zorvex::Project::UI::Controls
