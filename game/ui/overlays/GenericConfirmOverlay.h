#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <string_view>

namespace Zorvex::Project::UI {

// A yes-or-no question. The answer is reported once, then the overlay leaves its stack. The no
// button and the confirm text are optional parts of a template.
class GenericConfirmOverlay final : public Tandrel::View {
public:
    struct Parts {
        Engine::Text* titleText = nullptr;
        Engine::Text* messageText = nullptr;
        Engine::Text* confirmText = nullptr;
        Engine::Button* yes = nullptr;
        Engine::Button* no = nullptr;
    };

    Engine::Event<void()> Confirm;
    Engine::Event<void()> Cancel;

    void SetParts(const Parts& parts);

    void SetTitleText(std::string_view text);
    void SetMessageText(std::string_view text);
    void SetConfirmText(std::string_view text);
    void SetConfirmTextVisible(bool visible);
    // Disabled buttons stay visible.
    void ButtonEnabler(bool enable);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnOpening() override;
    void OnClosing() override;

private:
    void OnYesClicked();
    void OnNoClicked();
    void Answer(Engine::Event<void()>& answer);

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Text> _confirmText;
    Engine::Ref<Engine::Button> _yes;
    Engine::Ref<Engine::Button> _no;
};

} // namespace Zorvex::Project::UI
