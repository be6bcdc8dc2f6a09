#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/View.h"

namespace Zorvex::Project::UI {

// Offers to open the game's page in the store, to ask again later, or to stop asking. Each answer
// is stored and takes the overlay off its stack.
class RateMeOverlay final : public Tandrel::View {
public:
    void SetParts(Engine::Button* rateButton, Engine::Button* laterButton, Engine::Button* cancelButton);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    void OnRateButtonClicked();
    void OnLaterButtonClicked();
    void OnCancelButtonClicked();

    Engine::Ref<Engine::Button> _rateButton;
    Engine::Ref<Engine::Button> _laterButton;
    Engine::Ref<Engine::Button> _cancelButton;
};

} // namespace Zorvex::Project::UI
