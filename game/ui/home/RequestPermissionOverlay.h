#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <string>
#include <string_view>

namespace Zorvex::Project::UI {

// A yes-or-no question before the game asks the device for a permission, or after one was
// refused for good. One answer per overlay: okay closes and then answers true; cancel answers
// false and then closes.
class RequestPermissionOverlay : public Tandrel::View {
public:
    // The template's question.
    static constexpr std::string_view DefaultQuestion =
        "TO TAKE PHOTOS WE NEED YOUR CAMERA AND A PLACE TO SAVE THEM. ASK FOR PERMISSION NOW?";

    Engine::Event<void(bool)> OnButtonPressed;

    // Template settings.
    void SetOkayButton(Engine::Button* button) { _okayButton = button; }
    void SetCancelButton(Engine::Button* button) { _cancelButton = button; }
    void SetLabelText(Engine::Text* text) { _labelText = text; }

    Engine::Text* LabelText() const { return _labelText.Get(); }
    bool HasAnswered() const { return _answered; }

    // Replaces the template's question.
    void Init(const std::string& text);
    void ButtonEnabler(bool enabled);
    void OnOkayButtonClicked();
    void OnCancelButtonClicked();

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    Engine::Ref<Engine::Button> _okayButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Engine::Ref<Engine::Text> _labelText;
    bool _answered = false;
};

} // namespace Zorvex::Project::UI
