/*
 * Declares an overlay that shows two numbers and one button. The opener sets the parts first, then
 * the values, and listens to the event to learn of the press; the overlay then closes itself.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <cstdint>

namespace Zorvex::Project::UI {

// Not enough coins: the price of something and the balance, with one okay button.
class NSFOverlay final : public Tandrel::View {
public:
    Engine::Event<void()> OkayClicked;

    void SetParts(Engine::Text* price, Engine::Text* balance, Engine::Button* okayButton);
    void SetValues(int32_t price, int32_t balance);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnOpening() override;
    void OnClosing() override;

private:
    void OnOkayClicked();

    // The parts are looked up with Get() at each use, and a null result skips that part.
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Text> _balance;
    Engine::Ref<Engine::Button> _okayButton;
};

} // namespace Zorvex::Project::UI
