#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/ui/View.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Project {
class GameController;
}

namespace Zorvex::Project::UI {

// A testers' screen on "Screens" (development builds only): edits the stored test date
// ("Current_Time", exactly "yyyy-MM-dd") and sets the coin balance. A successful set pops the
// screen; a text that does not read changes nothing and the screen stays.
class QaScreen final : public Tandrel::View {
public:
    // Template settings.
    void SetDateTimeField(Engine::InputField* field) { _dateTimeField = field; }
    void SetDateTimeSetButton(Engine::Button* button) { _dateTimeSet = button; }
    void SetDateTimeResetButton(Engine::Button* button) { _dateTimeReset = button; }
    void SetCurrencyField(Engine::InputField* field) { _currencyField = field; }
    void SetCurrencySetButton(Engine::Button* button) { _currencySet = button; }

    // A whole number in decimal, optionally signed, blanks around it ignored; otherwise the reason
    // in `error`.
    static std::optional<int32_t> ReadWholeNumber(std::string_view text, std::string& error);

    void SetDateClicked();
    void ResetDateClicked();
    void SetCurrencyClicked();

protected:
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    // Pops this screen when it is the one shown on its stack.
    void PopSelf();

    Engine::Ref<Engine::InputField> _dateTimeField;
    Engine::Ref<Engine::Button> _dateTimeSet;
    Engine::Ref<Engine::Button> _dateTimeReset;
    Engine::Ref<Engine::InputField> _currencyField;
    Engine::Ref<Engine::Button> _currencySet;
    GameController* _gameController = nullptr;
};

} // namespace Zorvex::Project::UI
