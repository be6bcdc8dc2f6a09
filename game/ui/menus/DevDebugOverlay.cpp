/*
 * Connects a panel of buttons, a drop-down and a date field to the weekly-challenge manager, the
 * data manager, the outfit catalogue and the game clock. View creation caches the controller and
 * the challenge manager, then attaches the listeners, so the template setters have to run before
 * it. The handlers test their targets and do nothing when one is missing. The build check sits in
 * view start, and view destruction takes the listeners off again.
 */
#include "game/ui/menus/DevDebugOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "framework/ui/IViewStack.h"
#include "framework/utils/EnumUtils.h"
#include "game/shell/OutfitCatalogue.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/shell/GameController.h"
#include "plugins/notifications/ILocalNotificationService.h"

#include <vector>

namespace Zorvex::Project::UI {

namespace {

// Entry n of the drop-down names the weekly challenge of id n.
constexpr int WEEKLY_CHALLENGE_COUNT = 12;

} // namespace

// Only stores the pointers; the listeners are attached in OnViewCreate. A button left null is
// skipped there and again in OnViewDestroy.
void DevDebugOverlay::SetButtons(const Buttons& buttons) {
    _closeButton = buttons.close;
    _incrementWeekButton = buttons.incrementWeek;
    _decrementWeekButton = buttons.decrementWeek;
    _incrementCoinsButton = buttons.incrementCoins;
    _decrementCoinsButton = buttons.decrementCoins;
    _resetOutfitsButton = buttons.resetOutfits;
    _selectChallengeButton = buttons.selectChallenge;
    _clearCurrentWeeklyChallengeButton = buttons.clearCurrentWeeklyChallenge;
}

void DevDebugOverlay::OnViewCreate() {
    View::OnViewCreate();
    _gameController = GameController::Instance();
    // Stays null without a controller, so each use of the manager checks it again.
    _challengeManager = _gameController ? _gameController->WeeklyChallengeManager() : nullptr;

    // Takes the handler as a member-function pointer, so one null check covers all the buttons.
    const auto wire = [this](const Engine::Ref<Engine::Button>& ref, void (DevDebugOverlay::*operation)()) {
        if (Engine::Button* button = ref.Get()) button->OnClick().AddListener({this, operation});
    };
    wire(_closeButton, &DevDebugOverlay::CloseMenu);
    wire(_incrementWeekButton, &DevDebugOverlay::IncrementWeek);
    wire(_decrementWeekButton, &DevDebugOverlay::DecrementWeek);
    wire(_incrementCoinsButton, &DevDebugOverlay::IncrementCoins);
    wire(_decrementCoinsButton, &DevDebugOverlay::DecrementCoins);
    wire(_resetOutfitsButton, &DevDebugOverlay::ResetOutfits);
    wire(_selectChallengeButton, &DevDebugOverlay::SetChallenge);
    wire(_clearCurrentWeeklyChallengeButton, &DevDebugOverlay::ClearCurrentWeeklyChallengeHistory);
    if (Engine::InputField* field = _dateInputField.Get())
        field->OnEndEdit().AddListener({this, &DevDebugOverlay::OnDateEdited});

    // The position in this list is the challenge id, because SetChallenge casts the selected value
    // straight back: value 3 becomes id 3. Old options are cleared first so they cannot shift the
    // new ones, and an id without a name still gets a "?" entry to hold its place.
    if (Engine::Dropdown* dropdown = _selectChallengeDropdown.Get()) {
        dropdown->ClearOptions();
        std::vector<std::string> names;
        names.reserve(WEEKLY_CHALLENGE_COUNT);
        for (int id = 0; id < WEEKLY_CHALLENGE_COUNT; ++id)
            names.emplace_back(Tandrel::EnumUtils::GetName(static_cast<WeeklyChallengeID>(id)).value_or("?"));
        dropdown->AddOptions(names);
    }
    LocalNotification();
}

void DevDebugOverlay::OnViewStart() {
    View::OnViewStart();
    // A developers' tool: a player's build that reaches it anyway closes it at once.
    const auto* application = GetScene().FindService<Engine::Application>();
    // A missing application service counts as a player's build, so the overlay stays open only
    // when a development build is confirmed.
    if (!(application && application->IsDevelopmentBuild())) {
        Engine::Log::Warning("[DevDebugOverlay] The debug overlay exists in development builds only; closing it");
        CloseMenu();
    }
}

void DevDebugOverlay::OnViewDestroy() {
    // The listeners hold a pointer to this overlay, so they must be gone before it is; a later
    // click would otherwise call into a destroyed object.
    for (Engine::Button* button : {_closeButton.Get(), _incrementWeekButton.Get(), _decrementWeekButton.Get(),
                                   _incrementCoinsButton.Get(), _decrementCoinsButton.Get(), _resetOutfitsButton.Get(),
                                   _selectChallengeButton.Get(), _clearCurrentWeeklyChallengeButton.Get()})
        if (button) button->OnClick().RemoveAllListeners();
    if (Engine::InputField* field = _dateInputField.Get()) field->OnEndEdit().RemoveAllListeners();
    View::OnViewDestroy();
}

void DevDebugOverlay::CloseMenu() {
    Tandrel::IViewStack* stack = ParentStack();
    // Pop takes off whatever is on top, so it is used only when that is this overlay. Otherwise,
    // or without a stack, the overlay closes itself and leaves the other views alone.
    if (stack && stack->TopView() == this) stack->Pop(false);
    else Close(false);
}

// The change is relative to the controller's time, which is read on every call and not cached: 1
// asks for one week on, -1 for one week back.
void DevDebugOverlay::MoveWeek(int weekChange) {
    if (WeeklyChallengeManager* manager = _challengeManager.Get(); manager && _gameController)
        manager->SetChallengeForWeek(_gameController->CurrentTime(), weekChange);
}

void DevDebugOverlay::IncrementWeek() { MoveWeek(1); }
void DevDebugOverlay::DecrementWeek() { MoveWeek(-1); }

void DevDebugOverlay::AdjustCoins(int amount) {
    if (DataManager* data = _gameController ? _gameController->DataManager() : nullptr) data->AdjustCurrencyAmount(amount);
}

void DevDebugOverlay::IncrementCoins() { AdjustCoins(COIN_STEP); }
void DevDebugOverlay::DecrementCoins() { AdjustCoins(-COIN_STEP); }

// Looks the controller up afresh, so it does not depend on OnViewCreate having cached one.
void DevDebugOverlay::ResetOutfits() {
    const GameController* root = GameController::Instance();
    if (OutfitCatalogue* costumes = root ? root->Outfits() : nullptr) costumes->ClearAllAvatarOutfits();
}

void DevDebugOverlay::SetChallenge() {
    const Engine::Dropdown* dropdown = _selectChallengeDropdown.Get();
    WeeklyChallengeManager* manager = _challengeManager.Get();
    // With an empty list the drop-down's value would name no challenge.
    if (!dropdown || !manager || dropdown->Options().empty()) return;
    manager->SetActiveChallenge(static_cast<WeeklyChallengeID>(dropdown->Value()));
}

void DevDebugOverlay::ClearCurrentWeeklyChallengeHistory() {
    if (WeeklyChallengeManager* manager = _challengeManager.Get()) manager->ClearCurrentWeekHistory();
}

// Parsing serves only as a check: the parsed value is dropped and the text itself is stored. A
// text such as "tomorrow" returns false and leaves the earlier test time in place.
bool DevDebugOverlay::SpoofDate(const std::string& text) {
    if (!_gameController || !DateText::ParseDateTime(text)) return false;
    _gameController->testTime = text;
    return true;
}

void DevDebugOverlay::LocalNotification() {
    if (auto* notifications = _gameController ? _gameController->NotificationService() : nullptr)
        notifications->CancelNotification(TEST_NOTIFICATION_ID);
}

} // namespace Zorvex::Project::UI
