/*
 * Runs the home screen: it wires tiles and buttons to handlers, keeps the weekly tile up to date
 * and takes the player to other menu states. A handler that goes elsewhere calls Leave, which
 * blocks input for good, and then has the current mode load the new state or changes mode.
 * Overlays that come back to this screen switch input off and restore it from their closing
 * events. The photo tile first passes through a permission flow, which ends in either
 * TransitionToPhotobooth or PermissionsDenied. _leaving and _permissionFlowActive decide whether
 * OnEnableInput may turn the controls on.
 */
#include "game/ui/home/MainMenuScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/IAppSettingsPage.h"
#include "engine/platform/PlatformService.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/WeeklyCalendar.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/ui/UiSound.h"
#include "game/ui/home/MainMenuEvents.h"
#include "game/ui/home/RequestPermissionOverlay.h"
#include "game/ui/home/VIPCheckinOverlay.h"
#include "game/ui/items/MyRoomGridControlItem.h"
#include "game/ui/menus/SettingsOverlay.h"

#include <fmt/format.h>

#include <any>
#include <exception>
#include <memory>
#include <vector>

namespace Zorvex::Project::UI {

namespace {

constexpr std::string_view ClassTag = "[MainMenuScreen]";

AnalyticsManager* Analytics() { return AnalyticsManager::getInstance(); }

// Gives null when the controller or its view manager is missing, so callers need just one test.
Tandrel::IViewStack* StackNamed(const GameController* root, std::string_view name) {
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    return views ? (*views)[name] : nullptr;
}

// Pushes the template at `path` on the stack; none (logged) when either is missing.
template <class TView = Tandrel::View>
TView* PushOn(const GameController* root, std::string_view stack, std::string_view path) {
    Tandrel::IViewStack* target = StackNamed(root, stack);
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(path) : nullptr;
    // Both are checked before the push, so a failure leaves the stack as it was and the caller
    // gets null to react to.
    if (!target || !source) {
        Engine::Log::Warning(fmt::format("{} cannot show {} on {}", ClassTag, path, stack));
        return nullptr;
    }
    return target->Push<TView>(source);
}

} // namespace

// ---- lifecycle ----

void MainMenuScreen::OnViewCreate() {
    // May be null; the later uses in this class test for that and skip their work.
    _gameController = GameController::Instance();
    const WeeklyChallengeManager* weekly = _gameController ? _gameController->WeeklyChallengeManager() : nullptr;
    if (Engine::SceneObject* tab = _newGameTab.Get()) tab->SetActive(weekly && !weekly->HaveVisitedScreen());
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->SendTaggingAction("home", "home", "landing");
        // Starts the timed event that TrackNavigation ends with the place the player went to.
        analytics->TrackTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_MainMenu));
    }
    if (Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr)
        prefs->Store().DeleteKey(UserDefines::Keys::LastChallengeWeek);
    // A fallback that turns input on after a fixed delay even if no focus change arrives. It still
    // passes the checks in OnEnableInput, so it cannot revive a screen that is leaving.
    Engine::Invoke(*this, "ForceInput", [this] { ForceInput(); }, ForceInputSeconds);
}

void MainMenuScreen::ForceInput() { OnFocusChanged(true); }

void MainMenuScreen::OnViewStart() {
    if (Engine::Button* team = _selectTeamButton.Get())
        team->OnClick().AddListener({this, &MainMenuScreen::ChangedTeamButtonClicked});
    if (Engine::Button* settings = _settingsButton.Get()) settings->OnClick().AddListener({this, &MainMenuScreen::OpenSettings});
    if (Engine::Button* dev = _devDebugButton.Get()) {
        dev->OnClick().AddListener({this, &MainMenuScreen::OpenDevMenu});
        // The button is wired but hidden, so OpenDevMenu stays out of reach until something
        // activates the object.
        dev->GetSceneObject().SetActive(false);
    }
    SetupGridItemInput();
    CheckWeeklyChallengeRollover();

    if (Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr) {
        // A missing key reads as false, so the first visit fires the room tile's event. The flag
        // is stored even if the tile is absent or of another type, and later visits skip the
        // event.
        if (!prefs->GetBool(UserDefines::OtherKeys::MainMenuVisited, false)) {
            if (auto* room = dynamic_cast<Controls::MyRoomGridControlItem*>(_myRoomGridControlItem.Get()))
                room->TriggerEvent(FirstVisitEvent);
            prefs->SetBool(UserDefines::OtherKeys::MainMenuVisited, true);
        }
    }
    if (VIPCheckinButton* checkin = _vipCheckinButton.Get()) checkin->OnVIPCheckin += {this, &MainMenuScreen::OnVIPClubClicked};
    // Raised last, when the screen's own listeners are in place and the weekly tile has been
    // checked.
    GetScene().Service<MainMenuEvents>().OnMainMenuShown.Raise();
}

void MainMenuScreen::SetupGridItemInput() {
    if (auto* tile = _myRoomGridControlItem.Get()) tile->OnClicked().AddListener({this, &MainMenuScreen::OnMyRoomClicked});
    if (auto* tile = _playNowGridControlItem.Get()) tile->OnClicked().AddListener({this, &MainMenuScreen::OnPlayNowClicked});
    if (auto* tile = _photoModeGridControlItem.Get()) tile->OnClicked().AddListener({this, &MainMenuScreen::OnPhotoModeClicked});
    if (auto* tile = _weeklyModeGridControlItem.Get())
        tile->OnClicked().AddListener({this, &MainMenuScreen::OnWeeklyChallengesModeClicked});
}

void MainMenuScreen::OnViewDestroy() {
    // Nobody listening has made the service; none is made now, as the scene may be going.
    if (MainMenuEvents* events = GetScene().FindService<MainMenuEvents>()) events->OnMainMenuClosed.Raise();
    // The opening and closing animations scale this object, so a tween still running must stop
    // before the object goes.
    Engine::Tween::Cancel(GetSceneObject());
    // These removals mirror SetupGridItemInput; a tile added there needs its removal here, since
    // the listeners point at this screen.
    if (auto* tile = _myRoomGridControlItem.Get()) tile->OnClicked().RemoveListener({this, &MainMenuScreen::OnMyRoomClicked});
    if (auto* tile = _playNowGridControlItem.Get()) tile->OnClicked().RemoveListener({this, &MainMenuScreen::OnPlayNowClicked});
    if (auto* tile = _photoModeGridControlItem.Get()) tile->OnClicked().RemoveListener({this, &MainMenuScreen::OnPhotoModeClicked});
    if (auto* tile = _weeklyModeGridControlItem.Get())
        tile->OnClicked().RemoveListener({this, &MainMenuScreen::OnWeeklyChallengesModeClicked});
    if (VIPCheckinButton* checkin = _vipCheckinButton.Get()) checkin->OnVIPCheckin -= {this, &MainMenuScreen::OnVIPClubClicked};
}

Engine::TweenHandle MainMenuScreen::TweenAnimateIn() {
    // Set to zero at once rather than when the tween begins, or the screen would stand at its old
    // scale during the delay.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    return Engine::Tween::Scale(GetSceneObject(), 1.0f, TweenTime()).SetDelay(_nextTweenDelay).SetEase(EaseInType());
}

Engine::TweenHandle MainMenuScreen::TweenAnimateOut() {
    return Engine::Tween::Scale(GetSceneObject(), 0.0f, TweenTime()).SetEase(EaseOutType());
}

void MainMenuScreen::OnOpening() { UiSound::Play(AssetPaths::Audio::ViewAppear); }

void MainMenuScreen::OnClosing() { UiSound::Play(AssetPaths::Audio::ViewDisappear); }

// Runs on losing focus as well as on gaining it. The week may have changed while the app was in
// the background.
void MainMenuScreen::OnApplicationFocus(bool) { CheckWeeklyChallengeRollover(); }

// ---- input ----

void MainMenuScreen::OnEnableInput(bool enabled) {
    // Nothing brings input back once the screen is leaving or while the photo booth's permission
    // question is unsettled, not even the end of the opening animation.
    if (enabled && (_leaving || _permissionFlowActive)) {
        // Goes through SetInputEnabled rather than straight to ButtonEnabler, because the click
        // handlers test InputEnabled() as well. Passing false skips this branch, so the refusal
        // does not repeat itself.
        SetInputEnabled(false);
        return;
    }
    ButtonEnabler(enabled);
}

void MainMenuScreen::OnFocusChanged(bool hasFocus) {
    SetInputEnabled(hasFocus);
    CheckWeeklyChallengeRollover();
}

void MainMenuScreen::ButtonEnabler(bool enabled) {
    if (auto* tile = _myRoomGridControlItem.Get()) tile->SetInteractable(enabled);
    if (auto* tile = _playNowGridControlItem.Get()) tile->SetInteractable(enabled);
    if (auto* tile = _photoModeGridControlItem.Get()) tile->SetInteractable(enabled);
    if (auto* tile = _weeklyModeGridControlItem.Get()) tile->SetInteractable(enabled);
    if (Engine::Button* button = _settingsButton.Get()) button->SetInteractable(enabled);
    if (Engine::Button* button = _selectTeamButton.Get()) button->SetInteractable(enabled);
    if (VIPCheckinButton* checkin = _vipCheckinButton.Get()) checkin->SetInteractable(enabled);
}

void MainMenuScreen::Leave() {
    // Set before input goes off, so that an attempt to enable it from here on is refused. Nothing
    // in this class clears the flag: call Leave only once the way out is certain.
    _leaving = true;
    SetInputEnabled(false);
}

void MainMenuScreen::LoadMenuState(MenuState state) {
    Tandrel::ModeManager* modes = _gameController ? _gameController->ModeManager() : nullptr;
    // The state travels as the only element of the argument list, and the mode must read it back
    // as a MenuState. Without a current mode the request is dropped silently.
    if (Tandrel::Mode* mode = modes ? modes->CurrentMode() : nullptr) mode->LoadAssets(std::vector<std::any>{state});
}

void MainMenuScreen::TrackNavigation(std::string_view target) {
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackEndTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_MainMenu),
                                      AnalyticsParameters{{"navigation", std::string(target)}});
}

// ---- tiles and buttons ----

void MainMenuScreen::OnMyRoomClicked(Controls::InteractableControl*) {
    // Input is off while an overlay is open, and _leaving catches a second tap after the first has
    // begun the exit.
    if (!InputEnabled() || _leaving) return;
    TrackNavigation("avatar room");
    Leave();
    LoadMenuState(MenuState::MyRoom);
    UiSound::Play(AssetPaths::Audio::UI_Click);
    Close(false);
}

void MainMenuScreen::OnPlayNowClicked(Controls::InteractableControl*) {
    if (!InputEnabled() || _leaving) return;
    TrackNavigation("arcade");
    Leave();
    const Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr;
    // Any value but 0 means the tutorial is done. A missing key or a missing prefs manager counts
    // as not done, so the tutorial plays.
    if (prefs && prefs->GetInt(UserDefines::Keys::FTUXGameTutorialComplete, 0) != 0) {
        LoadMenuState(MenuState::Arcade);
        UiSound::Play(AssetPaths::Audio::UI_Click);
        return;
    }
    // The first run plays the skill tutorial, which returns to the arcade.
    if (Tandrel::ModeManager* modes = _gameController ? _gameController->ModeManager() : nullptr)
        modes->ChangeMode<GameMode>({std::any{}, ChallengeType::Tutorial, MenuState::Arcade, true});
}

void MainMenuScreen::OnWeeklyChallengesModeClicked(Controls::InteractableControl*) {
    if (_leaving) return;
    const WeeklyChallengeManager* weekly = _gameController ? _gameController->WeeklyChallengeManager() : nullptr;
    // Checked before Leave, because a screen that has left cannot get its input back.
    if (!weekly || !weekly->GetChallengeGoalData()) {
        // Nothing to play this week: the screen stays.
        Engine::Log::Warning(fmt::format("{} no weekly goal record; the weekly tile is skipped", ClassTag));
        return;
    }
    Leave();
    Close(false);
    TrackNavigation("weekly_challenges");
    LoadMenuState(MenuState::WeeklyChallenges);
}

void MainMenuScreen::OnVIPClubClicked() {
    if (!InputEnabled() || _leaving) return;
    auto* overlay = PushOn<VIPCheckinOverlay>(_gameController, UIConstants::Modals, AssetPaths::UI::VIPCheckinOverlay);
    // Returns with input still on: only the overlay's OnCheckinClosed would restore it, and there
    // is no overlay to raise that.
    if (!overlay) return;
    overlay->OnCheckinClosed += {this, &MainMenuScreen::UpdateCheckinButton};
    SetInputEnabled(false);
}

void MainMenuScreen::UpdateCheckinButton() {
    // Called when the check-in overlay closes; it undoes the SetInputEnabled(false) of
    // OnVIPClubClicked, and the button is refreshed as a check-in may have changed its state.
    SetInputEnabled(true);
    if (VIPCheckinButton* checkin = _vipCheckinButton.Get()) checkin->RefreshButtonState();
}

void MainMenuScreen::ChangedTeamButtonClicked() {
    // Changing the team from here is for development builds; in other builds the click does
    // nothing.
    if (!GetScene().Service<Engine::Application>().IsDevelopmentBuild()) return;
    if (!InputEnabled() || _leaving) return;
    Leave();
    PushOn(_gameController, UIConstants::Screens, AssetPaths::UI::FTUX::FTUXTeamSelectionScreen);
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackAction(std::string(Actions::Home_Screen_Selection), AnalyticsParameters{{"id", "ChangeTeam"}});
    Close(false);
}

void MainMenuScreen::OpenSettings() {
    if (!InputEnabled() || _leaving) return;
    UiSound::Play(AssetPaths::Audio::FTUX_Generic_Button_Click);
    Tandrel::View* settings = _gameController ? _gameController->GetSettingsOverlay() : nullptr;
    // Input is switched off further down, only once there is a view whose Closed event will switch
    // it on again.
    if (!settings) return;
    settings->Closed += {this, &MainMenuScreen::OnSettingsClosed};
    // Only a SettingsOverlay reports where the player navigates; another kind of view still
    // returns input through Closed.
    if (auto* overlay = dynamic_cast<SettingsOverlay*>(settings))
        overlay->OnNavigateAway += {this, &MainMenuScreen::SettingsOnNavigateAway};
    SetInputEnabled(false);
}

void MainMenuScreen::OnSettingsClosed(Tandrel::View& view) {
    // Both handlers are removed on each closing, so they do not pile up if the same view is handed
    // out again.
    view.Closed -= {this, &MainMenuScreen::OnSettingsClosed};
    if (auto* overlay = dynamic_cast<SettingsOverlay*>(&view))
        overlay->OnNavigateAway -= {this, &MainMenuScreen::SettingsOnNavigateAway};
    SetInputEnabled(true);
}

void MainMenuScreen::SettingsOnNavigateAway(const std::string& navigation) { TrackNavigation(navigation); }

void MainMenuScreen::OpenRateOverlay() {
    // Closes the tracked overlay first, so that this screen holds at most one. If the push fails,
    // the reference stays empty.
    CloseRateOverlay();
    _rateMeOverlay = PushOn(_gameController, UIConstants::Overlays, AssetPaths::UI::RateMeOverlay);
}

void MainMenuScreen::CloseRateOverlay() {
    if (Tandrel::View* overlay = _rateMeOverlay.Get()) overlay->Close(false);
    _rateMeOverlay = nullptr;
}

void MainMenuScreen::OpenDevMenu() { PushOn(_gameController, UIConstants::Overlays, AssetPaths::UI::DevDebugOverlay); }

void MainMenuScreen::OnGridItemClicked(Controls::GridControlItem* item) {
    const auto it = _contentGridCallbacks.find(item);
    // An item without an entry, or with an empty callback, is ignored.
    if (it != _contentGridCallbacks.end() && it->second) it->second(item);
}

// ---- the weekly tile ----

void MainMenuScreen::CheckWeeklyChallengeRollover() {
    // Called at start and on each change of view or application focus, so this check has to stand
    // being repeated.
    if (!_gameController) return;
    const Engine::LocalDateTime now = _gameController->CurrentTime();
    // The start date is parsed only until it has been reached; then the flag stays set for this
    // screen's lifetime. A date that cannot be parsed counts as not reached, and the tile is not
    // activated.
    if (!_weeklyChallengesActive) {
        const auto start = WeeklyCalendar::ParseMonthDayYear(WeeklyChallengeManager::START_DATE);
        if (start && *start <= now) {
            _weeklyChallengesActive = true;
            if (auto* tile = _weeklyModeGridControlItem.Get()) tile->GetSceneObject().SetActive(true);
        }
        if (!_weeklyChallengesActive) return;
    }
    WeeklyChallengeManager* weekly = _gameController->WeeklyChallengeManager();
    if (!weekly) return;
    // Selects the challenge for the current time first, because the goal record, visited state and
    // thumbnail read below depend on it.
    weekly->SetChallengeForWeek(now, 0);
    if (!weekly->GetChallengeGoalData()) {
        // Logged once per screen, as this check runs often. The tab and picture keep their last
        // state while the record is missing.
        if (!_weeklyGoalMissingLogged)
            Engine::Log::Warning(fmt::format("{} no weekly goal record this week; the weekly tile shows no challenge", ClassTag));
        _weeklyGoalMissingLogged = true;
        return;
    }
    if (Engine::SceneObject* tab = _newGameTab.Get()) tab->SetActive(!weekly->HaveVisitedScreen());
    if (Engine::Image* image = _weeklyChallengeImage.Get(); image && weekly->WeeklyChallengeThumb())
        image->SetSprite(weekly->WeeklyChallengeThumb());
}

// ---- the photo booth's permissions ----

Engine::IPermissions& MainMenuScreen::Permissions() const { return Engine::PlatformService<Engine::IPermissions>(GetScene()); }

bool MainMenuScreen::BothPermissionsGranted() const {
    // Asked anew on each call and not cached, since the player can change the grants in the device
    // settings.
    const Engine::IPermissions& permissions = Permissions();
    return permissions.IsGranted(Engine::Permission::Camera) && permissions.IsGranted(Engine::Permission::Storage);
}

void MainMenuScreen::OnPhotoModeClicked(Controls::InteractableControl*) {
    if (!InputEnabled() || _leaving || _permissionFlowActive) return;
    if (AnalyticsManager* analytics = Analytics()) analytics->TrackTimedEvent(std::string(Actions::Photobooth_Access));
    // Marks the timed event as open, so that whichever ending comes first closes it and a later
    // one does not close it again.
    _photoboothAccessTimed = true;
    // Set before input goes off and before any question, so that a focus change during the flow
    // cannot enable the tiles.
    _permissionFlowActive = true;
    SetInputEnabled(false);
    if (BothPermissionsGranted()) {
        TransitionToPhotobooth();
        return;
    }
    ShowPermissionOverlay(false);
}

void MainMenuScreen::ShowPermissionOverlay(bool neverAskAgain) {
    auto* overlay = PushOn<RequestPermissionOverlay>(_gameController, UIConstants::Overlays, AssetPaths::UI::RequestPermissionOverlay);
    if (!overlay) {
        // Without the question there is nothing to wait for.
        PermissionsDenied();
        return;
    }
    // The second form of the question follows a final refusal: it replaces the text, and a yes
    // leads to the settings page instead of a new request.
    if (neverAskAgain) {
        overlay->Init(std::string(NeverAskAgainText));
        overlay->OnButtonPressed += {this, &MainMenuScreen::OnNeverAskAgainAnswered};
    } else {
        overlay->OnButtonPressed += {this, &MainMenuScreen::OnPermissionOverlayAnswered};
    }
}

void MainMenuScreen::OnPermissionOverlayAnswered(bool yes) {
    if (yes)
        OnConfirmDismissed();
    else
        PermissionsDenied();
}

void MainMenuScreen::OnNeverAskAgainAnswered(bool yes) {
    // The page is opened only on a yes; a failure is logged and the flow then ends as it does for
    // a no.
    if (yes && !Engine::PlatformService<Engine::IAppSettingsPage>(GetScene()).Open())
        Engine::Log::Error(fmt::format("{} the app's settings page did not open", ClassTag));
    // The player comes back from the settings page to the home screen and taps again.
    PermissionsDenied();
    // Put off through Invoke because this runs inside the overlay's own OnButtonPressed, and
    // clearing the stack here would take the overlay away while it is still raising the event.
    Engine::Invoke(*this, "ClearOverlays", [this] {
        if (Tandrel::IViewStack* overlays = StackNamed(_gameController, UIConstants::Overlays)) overlays->Clear();
    }, 0.0);
}

void MainMenuScreen::OnConfirmDismissed() {
    try {
        AskForBothPermissions();
    } catch (const std::exception& e) {
        // After a failed request DelayedTransition looks at the actual grants and settles the flow
        // one way or the other.
        Engine::Log::Exception(e, "MainMenuScreen::AskForBothPermissions");
        Engine::StartRoutine(*this, DelayedTransition(), "DelayedTransition");
    }
}

void MainMenuScreen::AskForBothPermissions() {
    const Engine::IPermissions& permissions = Permissions();
    // Camera comes first, and storage is left to OnPermissionAnswered. With neither granted the
    // order is camera, storage, then the transition; with camera already granted only storage is
    // asked for.
    if (!permissions.IsGranted(Engine::Permission::Camera))
        RequestPermission(Engine::Permission::Camera);
    else if (!permissions.IsGranted(Engine::Permission::Storage))
        RequestPermission(Engine::Permission::Storage);
    else
        Engine::StartRoutine(*this, DelayedTransition(), "DelayedTransition");
}

void MainMenuScreen::RequestPermission(Engine::Permission permission) {
    // One question to the device at a time.
    if (_permissionRequestPending) return;
    // Set before the request is made, so that an answer arriving during the call itself can clear
    // it and is not overwritten afterwards.
    _permissionRequestPending = true;
    // The answer may come after the screen has been destroyed; the reference then gives null and
    // the answer is dropped.
    Engine::Ref<MainMenuScreen> self(this);
    Permissions().Request(permission, [self, permission](Engine::PermissionAnswer answer) {
        if (MainMenuScreen* screen = self.Get()) screen->OnPermissionAnswered(permission, answer);
    });
}

void MainMenuScreen::OnPermissionAnswered(Engine::Permission permission, Engine::PermissionAnswer answer) {
    // Cleared before the switch, because a granted camera may request storage next, and
    // RequestPermission returns at once while a question is pending.
    _permissionRequestPending = false;
    switch (answer) {
    case Engine::PermissionAnswer::Granted:
        if (permission == Engine::Permission::Camera && !Permissions().IsGranted(Engine::Permission::Storage))
            RequestPermission(Engine::Permission::Storage);
        else
            Engine::StartRoutine(*this, DelayedTransition(), "DelayedTransition");
        break;
    case Engine::PermissionAnswer::Denied: PermissionsDenied(); break;
    // The flow stays active here: the second overlay's answer will end it, and input remains off
    // until then.
    case Engine::PermissionAnswer::DeniedForGood: DeniedAndNeverAskAgainCallback(); break;
    }
}

void MainMenuScreen::DeniedAndNeverAskAgainCallback() { ShowPermissionOverlay(true); }

Engine::Routine MainMenuScreen::DelayedTransition() {
    co_await Engine::WaitSeconds(PermissionSettleSeconds);
    // The grants read after the wait decide, not the answer that led here, so a permission that is
    // still missing counts as a refusal.
    if (BothPermissionsGranted())
        TransitionToPhotobooth();
    else
        PermissionsDenied();
}

void MainMenuScreen::TransitionToPhotobooth() {
    if (AnalyticsManager* analytics = Analytics(); analytics && _photoboothAccessTimed)
        analytics->TrackEndTimedEvent(std::string(Actions::Photobooth_Access), AnalyticsParameters{{"allowed", "True"}});
    _photoboothAccessTimed = false;
    // _permissionFlowActive is left set, which does no harm to a screen that is leaving, as
    // OnEnableInput refuses input for either flag.
    Leave();
    Close(false);
    TrackNavigation("photobooth");
    LoadMenuState(MenuState::Photobooth);
}

void MainMenuScreen::PermissionsDenied() {
    if (AnalyticsManager* analytics = Analytics(); analytics && _photoboothAccessTimed)
        analytics->TrackEndTimedEvent(std::string(Actions::Photobooth_Access), AnalyticsParameters{{"allowed", "False"}});
    _photoboothAccessTimed = false;
    // Must be cleared before the next line, or OnEnableInput would refuse to give input back and
    // the home screen would stay locked.
    _permissionFlowActive = false;
    SetInputEnabled(true);
}

} // namespace Zorvex::Project::UI
