/*
 * Fills two text fields from the data manager and writes them back when their set buttons are
 * pressed. Each set handler reads its field, parses the text, stores the result and then pops the
 * screen, stopping at the first step that fails. The reset button only rewrites the date field.
 * The view-start build check uses the same pop as the handlers.
 */
#include "game/ui/menus/QaScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceLocalClock.h"
#include "framework/ui/IViewStack.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/shell/GameController.h"

#include <charconv>

namespace Zorvex::Project::UI {

// Trims blanks, takes off one leading plus and leaves the rest to std::from_chars, which accepts a
// minus but no plus. " +250 " is trimmed to "+250", parsed as "250" and returned as 250.
std::optional<int32_t> QaScreen::ReadWholeNumber(std::string_view text, std::string& error) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string_view digits = text;
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    int32_t value = 0;
    const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Without the plus test "+-5" would pass as -5. The end test rejects leftovers, as in "12a" or
    // "1.5". A number that is merely too big still has all its digits consumed, so it passes this
    // check and gets its own message below.
    if (digits.empty() || (plus && digits.front() == '-') || code == std::errc::invalid_argument ||
        end != digits.data() + digits.size()) {
        error = "'" + std::string(text) + "' is not a whole number";
        return std::nullopt;
    }
    // The range is that of int32_t, so 2147483647 is read and 2147483648 ends up here.
    if (code == std::errc::result_out_of_range) {
        error = "'" + std::string(text) + "' is too large or too small for a coin balance";
        return std::nullopt;
    }
    return value;
}

void QaScreen::OnViewCreate() {
    View::OnViewCreate();
    _gameController = GameController::Instance();
    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    // Set without notifying, so that filling in the stored value does not look like an edit by the
    // tester.
    if (Engine::InputField* field = _dateTimeField.Get(); field && data)
        field->SetTextWithoutNotify(DateText::FormatDate(data->GetCurrentDate()));
    if (Engine::Button* button = _dateTimeSet.Get()) button->OnClick().AddListener({this, &QaScreen::SetDateClicked});
    if (Engine::Button* button = _dateTimeReset.Get()) button->OnClick().AddListener({this, &QaScreen::ResetDateClicked});
    if (Engine::InputField* field = _currencyField.Get(); field && data)
        field->SetTextWithoutNotify(std::to_string(data->GetCurrencyAmount()));
    if (Engine::Button* button = _currencySet.Get()) button->OnClick().AddListener({this, &QaScreen::SetCurrencyClicked});
}

void QaScreen::OnViewStart() {
    View::OnViewStart();
    // A testers' tool: a player's build that reaches it anyway goes straight back.
    const auto* application = GetScene().FindService<Engine::Application>();
    // No application service is treated like a player's build.
    if (!(application && application->IsDevelopmentBuild())) {
        Engine::Log::Warning("[QAScreen] The QA screen exists in development builds only; closing it");
        PopSelf();
    }
}

void QaScreen::OnViewDestroy() {
    for (Engine::Button* button : {_dateTimeSet.Get(), _dateTimeReset.Get(), _currencySet.Get()})
        if (button) button->OnClick().RemoveAllListeners();
    View::OnViewDestroy();
}

void QaScreen::PopSelf() {
    Tandrel::IViewStack* stack = ParentStack();
    // When another view is on top, popping would remove that one, so nothing happens.
    if (stack && stack->TopView() == this) stack->Pop(false);
}

void QaScreen::SetDateClicked() {
    const Engine::InputField* field = _dateTimeField.Get();
    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    if (!field || !data) return;
    const auto date = DateText::ParseDate(field->GetText());
    if (!date) return;
    // Stored before the pop, since the screen may not outlive it.
    data->SetCurrentDate(*date);
    PopSelf();
}

void QaScreen::ResetDateClicked() {
    // Puts the device's date in the field only; the stored date does not change until the set
    // button is pressed.
    if (Engine::InputField* field = _dateTimeField.Get()) field->SetText(DateText::FormatDate(Engine::DeviceLocalClock::Now()));
}

void QaScreen::SetCurrencyClicked() {
    const Engine::InputField* field = _currencyField.Get();
    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    if (!field || !data) return;
    std::string error;
    const auto amount = ReadWholeNumber(field->GetText(), error);
    // The reason goes to the log, and both the balance and the typed text are left as they were.
    if (!amount) {
        Engine::Log::Info("[QAScreen] " + error);
        return;
    }
    data->SetCurrencyAmount(*amount);
    PopSelf();
}

} // namespace Zorvex::Project::UI
