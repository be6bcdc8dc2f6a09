#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <string_view>

namespace Zorvex::Project::UI {

// A message with one OK button, which closes the modal.
class InfoModal final : public Tandrel::View {
public:
    static constexpr std::string_view DefaultOkText = "$OK$";

    void SetParts(Engine::Text* mainText, Engine::Button* okButton);

    void SetMainText(std::string_view text);
    // The caption inside the OK button; an empty text shows "$OK$".
    void SetOkButtonText(std::string_view text);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool) override {}

private:
    void OnOkButtonClicked();

    Engine::Ref<Engine::Text> _mainText;
    Engine::Ref<Engine::Button> _okButton;
};

} // namespace Zorvex::Project::UI
