/*
 * Wires the arcade's tiles and buttons, starts games from them and pays out the coins of the game
 * just left. OnViewCreate subscribes the handlers; at view start ReturnFromGame reads the last
 * game's type from the preferences, scrolls to its tile and schedules the rain. The input flag
 * works as a lock: handlers that leave the screen or open an overlay check it and then turn it
 * off, and the closing of the overlay turns it on again.
 */
#include "game/ui/arcade/ArcadeScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/Routines.h"
#include "engine/ui/RectTransform.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/ICoinShower.h"
#include "game/ui/arcade/GenericArcadeGameGridControlItem.h"
#include "game/ui/home/VIPCheckinButton.h"
#include "game/ui/home/VIPCheckinOverlay.h"
#include "game/ui/menus/SettingsOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <memory>

namespace Zorvex::Project::UI {

using Controls::GenericArcadeGameGridControlItem;

namespace {

constexpr std::string_view LastArcadeKey = UserDefines::Keys::LastArcadeGamePlayed;

// Ends the timed event that OnViewCreate began under the same name, noting where the player went,
// such as "back" or "game_FieldGoal".
void EndScreenEvent(const std::string& navigation) {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(ArcadeScreen::ScreenEvent), AnalyticsParameters{{"navigation", navigation}});
}

} // namespace

// Has to run before OnViewCreate, which attaches its listeners to the parts held at that moment. A
// second call replaces the tiles instead of adding to them.
void ArcadeScreen::SetParts(const Parts& parts) {
    _backButton = parts.backButton;
    _settingsButton = parts.settingsButton;
    _scrollRect = parts.scrollRect;
    _gridControlItems.assign(parts.tiles.begin(), parts.tiles.end());
    _coinLocationTransform = parts.coinLocation;
    _vipButton = parts.vipButton;
}

std::string_view ArcadeScreen::ArcadeGameName(ChallengeType type) { return GameMode::ExitIdFor(type); }

float ArcadeScreen::ScrollPositionFor(int index, int count) {
    // Keeps a list of one tile or none from dividing by zero. Otherwise tile 2 of 5 gives 2 / 4 =
    // 0.5, and an index past the end, such as 7 of 5, is clamped from 1.75 to 1.
    if (count <= 1) return 0.0f;
    return std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

void ArcadeScreen::OnViewCreate() {
    _gameController = GameController::Instance();
    for (const auto& ref : _gridControlItems)
        if (GenericArcadeGameGridControlItem* tile = ref.Get())
            tile->OnArcadeGameClicked += {this, &ArcadeScreen::OnControlItemClicked};
    if (Engine::Button* button = _settingsButton.Get()) button->OnClick().AddListener({this, &ArcadeScreen::OnSettingsClicked});
    if (Engine::Button* button = _backButton.Get()) button->OnClick().AddListener({this, &ArcadeScreen::OnBackClicked});
    if (VIPCheckinButton* checkin = _vipButton.Get()) checkin->OnVIPCheckin += {this, &ArcadeScreen::OnVIPClubClicked};
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(ScreenEvent));
}

void ArcadeScreen::OnViewStart() { ReturnFromGame(); }

void ArcadeScreen::OnViewDestroy() {
    for (const auto& ref : _gridControlItems)
        if (GenericArcadeGameGridControlItem* tile = ref.Get())
            tile->OnArcadeGameClicked -= {this, &ArcadeScreen::OnControlItemClicked};
    if (VIPCheckinButton* checkin = _vipButton.Get()) checkin->OnVIPCheckin -= {this, &ArcadeScreen::OnVIPClubClicked};
}

// Switches the tiles only; the back, check-in and OpenSettings handlers ask InputEnabled
// themselves.
void ArcadeScreen::OnEnableInput(bool enabled) {
    for (const auto& ref : _gridControlItems)
        if (GenericArcadeGameGridControlItem* tile = ref.Get()) tile->SetInteractable(enabled);
}

void ArcadeScreen::OnControlItemClicked(ChallengeType type) { LaunchChallenge(type); }

void ArcadeScreen::LaunchChallenge(ChallengeType type) {
    GameController* root = _gameController.Get();
    if (!root) return;
    const std::shared_ptr<ChallengeGoalData> goal = root->ChallengeManager().GetPlayNowChallenge(type);
    // Checked before input goes off, so a type without a challenge leaves the arcade usable. The
    // input check stops a second tap from starting another mode change.
    if (!goal || !InputEnabled()) return;
    SetInputEnabled(false);
    EndScreenEvent(fmt::format("game_{0}", ArcadeGameName(type)));
    // The game gets the type the goal itself carries, while the analytics name above comes from
    // the tile's type.
    root->ModeManager()->ChangeMode<GameMode>({goal, goal->assignedChallengeType});
}

void ArcadeScreen::OnBackClicked() {
    if (!InputEnabled()) return;
    SetInputEnabled(false);
    if (Tandrel::IViewStack* stack = ParentStack()) stack->Pop(false);
    EndScreenEvent("back");
    GameController* root = _gameController.Get();
    // Home is reached by loading the default state on the mode that is already running, not by
    // changing the mode.
    if (Tandrel::Mode* mode = root ? root->ModeManager()->CurrentMode() : nullptr) mode->LoadAssets({MenuState::Default});
}

void ArcadeScreen::OnVIPClubClicked() {
    if (!InputEnabled()) return;
    GameController* root = _gameController.Get();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* modals = views ? (*views)[UIConstants::Modals] : nullptr;
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(AssetPaths::UI::VIPCheckinOverlay) : nullptr;
    // Input goes off only once the overlay is really up; a missing stack, template or overlay
    // returns early, since nothing would ever turn input on again.
    if (!modals || !source) return;
    auto* overlay = modals->Push<VIPCheckinOverlay>(source);
    if (!overlay) return;
    // UpdateCheckinButton is what gives input back after the check-in, so this subscription must
    // go along with turning input off.
    overlay->OnCheckinClosed += {this, &ArcadeScreen::UpdateCheckinButton};
    SetInputEnabled(false);
}

void ArcadeScreen::UpdateCheckinButton() {
    SetInputEnabled(true);
    if (VIPCheckinButton* checkin = _vipButton.Get()) checkin->RefreshButtonState();
}

void ArcadeScreen::OnSettingsClicked() { Engine::Log::Info("Settings Button Pressed"); }

void ArcadeScreen::OpenSettings() {
    if (!InputEnabled()) return;
    GameController* root = _gameController.Get();
    Tandrel::View* settings = root ? root->GetSettingsOverlay() : nullptr;
    if (!settings) return;
    settings->Closed += {this, &ArcadeScreen::OnSettingsClosed};
    // The controller hands out a plain View, so navigation is reported only when it really is a
    // SettingsOverlay; closing is followed for either kind.
    if (auto* overlay = dynamic_cast<SettingsOverlay*>(settings))
        overlay->OnNavigateAway += {this, &ArcadeScreen::SettingsOnNavigateAway};
    SetInputEnabled(false);
}

void ArcadeScreen::SettingsOnNavigateAway(const std::string& navigation) { EndScreenEvent(navigation); }

void ArcadeScreen::OnSettingsClosed(Tandrel::View& view) {
    // Both handlers come off at each close, so opening the same overlay object again would not
    // report twice.
    view.Closed -= {this, &ArcadeScreen::OnSettingsClosed};
    if (auto* overlay = dynamic_cast<SettingsOverlay*>(&view))
        overlay->OnNavigateAway -= {this, &ArcadeScreen::SettingsOnNavigateAway};
    SetInputEnabled(true);
}

void ArcadeScreen::ReturnFromGame() {
    Engine::PrefsStore* store = GetScene().FindService<Engine::PrefsStore>();
    const int32_t last = store ? store->GetInt(LastArcadeKey, -1) : -1;
    // -1 stands for no game to return from, and a missing preferences store counts as the same.
    if (last < 0) return;
    // Cleared before the tile is looked up, so a type that no tile shows is dropped rather than
    // tried again at the next visit.
    store->SetInt(LastArcadeKey, -1);  // the return is handled once

    const auto found = std::find_if(_gridControlItems.begin(), _gridControlItems.end(), [last](const auto& ref) {
        const GenericArcadeGameGridControlItem* tile = ref.Get();
        return tile && static_cast<int32_t>(tile->ChallengeType) == last;
    });
    if (found == _gridControlItems.end()) return;
    GenericArcadeGameGridControlItem& tile = *found->Get();

    // The stack parents a new screen only at the end of its first frame; until then the list's
    // viewport has no width, and a position set now would put the tile off its left edge.
    if (GetTransform().Parent())
        ScrollTo(tile);
    else
        Engine::StartRoutine(*this, ScrollOnceParented(Engine::Ref<GenericArcadeGameGridControlItem>(&tile)), "ScrollToTile");
    ScheduleRain(tile);
}

// Takes the tile's place among its siblings, so the tile must be a direct child of the scroll
// content. Sibling 3 of 7 children gives 3 / 6, the middle of the list.
void ArcadeScreen::ScrollTo(const GenericArcadeGameGridControlItem& tile) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    const Engine::Transform* content = scroll->Content();
    const int count = content ? content->ChildCount() : 0;
    scroll->SetHorizontalNormalizedPosition(ScrollPositionFor(tile.GetTransform().GetSiblingIndex(), count));
}

// Takes the reference by value, because the routine keeps its own copy while it waits; a tile
// destroyed meanwhile reads as null and nothing scrolls.
Engine::Routine ArcadeScreen::ScrollOnceParented(Engine::Ref<GenericArcadeGameGridControlItem> tile) {
    co_await Engine::WaitUntil([this] { return GetTransform().Parent() != nullptr; });
    if (const GenericArcadeGameGridControlItem* live = tile.Get()) ScrollTo(*live);
}

void ArcadeScreen::ScheduleRain(GenericArcadeGameGridControlItem& tile) {
    // Read now, since the tile may be gone when the rain starts.
    const int32_t reward = tile.Reward();
    GameController* root = _gameController.Get();
    ICoinShower* shower = root ? root->CoinShower() : nullptr;

    // The places are read when the rain starts; should the screen be gone by then, from where they
    // stand now.
    const Engine::Ref<Engine::Transform> spawn =
        tile.StarSpawnLocation() ? static_cast<Engine::Transform*>(tile.StarSpawnLocation()) : &tile.GetTransform();
    const Engine::Ref<Engine::Transform> target = _coinLocationTransform;
    const glm::vec3 start = spawn->Position();
    // Without a coin location the coins end where they start.
    const glm::vec3 end = target ? target->Position() : start;
    const Engine::Ref<ICoinShower> showerRef = shower;
    // Holds references and plain values but not the screen, so it can still run after the arcade
    // has been destroyed.
    auto rain = [showerRef, spawn, target, start, end, reward] {
        if (ICoinShower* live = showerRef.Get())
            live->MakeItRain(reward, spawn ? spawn->Position() : start, target ? target->Position() : end);
    };
    // Returning here keeps the coins from being paid twice: a scheduled rain credits them as they
    // land, and only when there is no shower or the call is not accepted does the direct credit
    // below run.
    if (shower && Engine::Invoke(*shower, RainCallName, std::move(rain), RainDelaySeconds)) return;

    // Without a shower to show them the coins are still the player's.
    Engine::Log::Warning(fmt::format("[ArcadeScreen] No coin shower for the {0} coins of the last game; credited at once",
                                     reward));
    // Adds the whole reward in one step, for example 50 coins at once instead of coin by coin.
    if (DataManager* data = root ? root->DataManager() : nullptr) data->AdjustCurrencyAmount(reward);
}

} // namespace Zorvex::Project::UI
