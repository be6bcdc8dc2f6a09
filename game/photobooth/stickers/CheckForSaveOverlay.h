#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/View.h"

namespace Engine {
class Button;
}

namespace Zorvex::Project {

// Asks whether to leave the sticker editor without saving. Confirm leaves for a new start screen;
// cancel stays in the editor. Answered once.
class CheckForSaveOverlay final : public Tandrel::View {
public:
    struct Parts {
        Engine::Button* confirmButton = nullptr;
        Engine::Button* cancelButton = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnClickConfirm();
    void OnClickCancel();
    bool Answered() const { return _answered; }

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _cancelButton;
    bool _answered = false;
};

} // namespace Zorvex::Project
