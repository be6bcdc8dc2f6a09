/*
 * Loads a menu in two halves around the loading curtain. LoadAssets picks the state, resets the
 * camera and the field, and subscribes a continuation to the curtain; once the screen is covered,
 * ContinueLoadAssets takes that off and runs OnStartFlowCompleted, which clears the old views,
 * settles music and theme, pushes the new screens and opens the curtain. _coveredCallback doubles
 * as the mark of a waiting load: set while one waits, empty otherwise.
 */
#include "game/shell/MenuMode.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/AudioManager.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/services/ThemeManager.h"
#include "game/shell/GameController.h"
#include "game/shell/IMenuScreenInit.h"
#include "game/shell/RoomThemeSource.h"

#include <string>

namespace Zorvex::Project {

namespace {

// The pointer form of any_cast gives null for another type instead of throwing, so four arguments
// ending in a number simply mean the normal caption.
bool CaptionFlag(const std::vector<std::any>& args) {
    if (args.size() <= 3) return false;
    const bool* flag = std::any_cast<bool>(&args[3]);
    return flag && *flag;
}

// Needs a live game controller, which OnStartFlowCompleted has checked by then. A missing stack or
// template is logged and gives null, so a missing background does not keep the screen itself from
// being pushed.
Tandrel::View* Push(Tandrel::ViewStackManager& views, std::string_view stackName, std::string_view path) {
    Tandrel::IViewStack* stack = views[stackName];
    if (!stack) {
        Engine::Log::Error("[MenuMode]OnStartFlowCompleted- No \"" + std::string(stackName) + "\" view stack");
        return nullptr;
    }
    const Engine::TemplatePtr source = GameController::Instance()->GetAsset<Engine::Template>(path);
    if (!source) {
        Engine::Log::Warning("[MenuMode]OnStartFlowCompleted- The screen " + std::string(path) +
                             " is missing; nothing is shown on \"" + std::string(stackName) + "\"");
        return nullptr;
    }
    return stack->Push(source);
}

} // namespace

// Without a default case, a compiler that checks enum switches can point out a state added without
// a screen; a number cast to MenuState that matches no case falls through to nullopt.
std::optional<std::string_view> MenuMode::ScreenFor(MenuState state) {
    switch (state) {
    case MenuState::Default: return AssetPaths::UI::MainMenuScreen;
    case MenuState::MyRoom: return AssetPaths::UI::AvatarScreen;
    case MenuState::Photobooth: return AssetPaths::UI::PhotoboothScreen;
    case MenuState::Arcade: return AssetPaths::UI::ArcadeScreen;
    case MenuState::TeamSelect: return AssetPaths::UI::FTUX::FTUXTeamSelectionScreen;
    case MenuState::GenderSelect: return AssetPaths::UI::FTUX::FTUXGenderSelectionScreen;
    case MenuState::WeeklyChallenges: return AssetPaths::UI::WeeklyChallengeScreen;
    case MenuState::PostWeeklyChallenges: return AssetPaths::UI::PostWeeklyChallengeScreen;
    }
    return std::nullopt;
}

namespace {

struct LastMenu {
    MenuState state = MenuState::Default;
};

} // namespace

// Returns a reference into the scene's service, so assigning to the result is how the state is
// stored.
MenuState& MenuMode::LastMenuState() { return Engine::Scene::Active().Service<LastMenu>().state; }

void MenuMode::LoadAssets(const std::vector<std::any>& args) {
    GameController* root = GameController::Instance();
    if (!root) {
        Engine::Log::Error("[MenuMode]LoadAssets- No game controller; the menu cannot load");
        return;
    }
    if (args.empty()) {
        // Arguments whose first element is not a MenuState leave _state as it was, so the state of
        // this object's previous load is shown again.
        _state = LastMenuState();
    } else if (const MenuState* state = std::any_cast<MenuState>(&args[0])) {
        _state = *state;
    }

    if (Engine::Camera* camera = root->mainCamera())
        camera->GetTransform().SetPositionAndRotation(root->MainCameraPosition(), root->MainCameraRotation());
    if (DataManager* data = root->DataManager()) data->SetSelectedField(NormalField);

    LoadingCurtain* curtain = root->GetTransitionOverlay();
    if (!curtain) {
        Engine::Log::Error("[MenuMode]LoadAssets- No loading curtain; the menu cannot load");
        return;
    }
    // Takes the subscription of a load that still waits off its curtain; otherwise both loads
    // would go on when the screen is covered.
    ForgetCurtain();
    _loadingOverlay = curtain;
    // Copies the arguments, since the caller's vector may be gone when the curtain covers. The
    // callback also holds this object, so it must be taken off before the mode goes away.
    _coveredCallback = [this, args] { ContinueLoadAssets(args); };
    // Subscribed before the transition begins, so that a curtain covering the screen during that
    // very call is not missed.
    curtain->ScreenCovered += _coveredCallback;
    curtain->BeginTransitionIn(CaptionFlag(args));
    // A curtain that covers the screen already raises no second ScreenCovered.
    if (curtain->IsScreenCovered()) ContinueLoadAssets(args);
}

void MenuMode::ContinueLoadAssets(const std::vector<std::any>& /*args*/) {
    // Runs once per load, whether the curtain or LoadAssets got here first.
    if (!_coveredCallback) return;
    if (LoadingCurtain* curtain = _loadingOverlay.Get()) curtain->ScreenCovered -= _coveredCallback;
    // Cleared before the menu is built: a LoadAssets call made while building sets a callback of
    // its own, which clearing afterwards would wipe.
    _coveredCallback = nullptr;

    ContinueLoad();
    if (const GameController* root = GameController::Instance()) _dataManager = root->DataManager();
    OnStartFlowCompleted();
}

void MenuMode::OnStartFlowCompleted() {
    GameController* root = GameController::Instance();
    if (!root) return;
    // The old views go before anything is pushed, or the new screens would be cleared with them.
    root->ClearAllViews();
    // Music that still plays is left alone, so moving from one menu state to another does not
    // start the track over.
    if (!_landingPageMusicLoop || !_landingPageMusicLoop->IsPlaying()) RestartMusic();
    if (Project::ThemeManager* themes = root->ThemeManager()) themes->SetActiveTheme(ThemeType::Normal);

    _viewManager = root->ViewManager();
    if (_viewManager) {
        ShowScreen(*_viewManager);
    } else {
        Engine::Log::Error("[MenuMode]OnStartFlowCompleted- No view stacks; nothing is shown");
    }

    // Reached even when no view could be shown; otherwise the mode would never report ready and
    // the curtain would stay in front.
    MarkAsReady();
    if (LoadingCurtain* curtain = _loadingOverlay.Get()) curtain->BeginTransitionOut();
    // Recorded only here, so a state that was replaced while waiting for the curtain is never
    // remembered as the last one.
    LastMenuState() = _state;
}

void MenuMode::ShowScreen(Tandrel::ViewStackManager& views) {
    if (_state == MenuState::MyRoom) {
        // The room draws its own background. Bounded: a pop that cannot finish must not spin.
        if (Tandrel::IViewStack* background = views[UIConstants::Background]) {
            // The count at the start is the limit: with two views there are at most two pops, and
            // fewer if the stack empties sooner.
            for (int left = background->Count(); left > 0 && background->Count() > 0; --left) background->Pop(true);
        }
    } else {
        Push(views, UIConstants::Background, AssetPaths::UI::BackgroundView);
    }

    const Tandrel::PrefsManager* prefs = GameController::Instance()->PrefsManager();
    const bool setupDone = prefs && prefs->GetBool(UserDefines::Keys::CompletedNewFTUX, false);
    const bool teamChosen = prefs && prefs->GetBool(UserDefines::Keys::CompletedFTUX, false);
    // An unfinished setup overrides the requested state: asking for Arcade with no team chosen
    // shows the team selection, and with a team chosen the gender selection.
    if (!setupDone) {
        Push(views, UIConstants::Screens,
             teamChosen ? AssetPaths::UI::FTUX::FTUXGenderSelectionScreen : AssetPaths::UI::FTUX::FTUXTeamSelectionScreen);
        return;
    }
    const auto screen = ScreenFor(_state);
    if (!screen) {
        Engine::Log::Warning("[MenuMode]OnStartFlowCompleted- Menu state " + std::to_string(static_cast<int>(_state)) +
                             " has no screen");
        return;
    }
    Tandrel::View* view = Push(views, UIConstants::Screens, *screen);
    if (view && _state == MenuState::Photobooth) {
        // View and the init interface are unrelated types, so only a runtime cast can tell whether
        // the pushed screen has both.
        if (auto* initialised = dynamic_cast<IMenuScreenInit*>(view)) {
            initialised->Init();
        } else {
            Engine::Log::Warning("[MenuMode]OnStartFlowCompleted- The photo booth screen has no Init");
        }
    }
}

void MenuMode::RestartMusic() {
    GameController* root = GameController::Instance();
    Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr;
    if (!audio) return;
    std::string path(LandingPageMusic);
    if (const RoomThemeSource* rooms = root->AvatarThemeManager()) {
        // No current theme and a theme without music both keep the landing page track.
        if (const auto themed = rooms->CurrentMenuMusicPath(); themed && !themed->empty()) path = *themed;
    }
    _landingPageMusicLoop = audio->Play(path, MusicChannel, true, 1.0f);
}

void MenuMode::StopMusic() {
    if (Engine::AudioSource* player = _landingPageMusicLoop.Get()) player->Stop();
    // With the reference empty, the next OnStartFlowCompleted starts the music anew.
    _landingPageMusicLoop.Reset();
}

// Also works when the curtain is already destroyed: the reference then gives null and only this
// object's own state is cleared.
void MenuMode::ForgetCurtain() {
    if (LoadingCurtain* curtain = _loadingOverlay.Get(); curtain && _coveredCallback)
        curtain->ScreenCovered -= _coveredCallback;
    _coveredCallback = nullptr;
    _loadingOverlay.Reset();
}

// The music and the curtain are let go even when the controller or its views are already gone.
void MenuMode::OnDispose() {
    if (const GameController* root = GameController::Instance()) {
        if (Tandrel::ViewStackManager* views = root->ViewManager()) {
            if (Tandrel::IViewStack* screens = (*views)[UIConstants::Screens]) screens->Clear();
        }
    }
    StopMusic();
    ForgetCurtain();
}

} // namespace Zorvex::Project
