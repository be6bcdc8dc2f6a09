/*
 * Turns a tap on a grid item into a screen change or a skill game. The item's text is parsed to a
 * section, which either maps to a challenge type and goes to the mode manager, or to a template
 * that is pushed on the screens stack. A flag set on the first accepted tap blocks further ones.
 * The developer-only parts are hidden when the view is set up and checked again when they are
 * used, so hiding is not the sole guard. The controller cached at creation supplies audio, views,
 * modes and preferences.
 */
#include "game/ui/menus/MenuOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "framework/AudioManager.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Zorvex::Project::UI {

// Failure comes back as an empty optional, not as a default section, so callers can tell
// unreadable data from the enum's zero value.
std::optional<ApplicationSection> MenuOverlay::SectionOf(std::string_view data) {
    ApplicationSection section{};
    if (!Tandrel::EnumUtils::TryParse(data, true, section)) return std::nullopt;
    return section;
}

// Also serves as the test for whether a section starts a game at all. The two enums use different
// names, so the mapping is spelled out: Passing gives Throwing and Rushing gives Running. A
// section added to the enum starts no game until it gets a case here.
std::optional<ChallengeType> MenuOverlay::GameOf(ApplicationSection section) {
    switch (section) {
    case ApplicationSection::Passing: return ChallengeType::Throwing;
    case ApplicationSection::Rushing: return ChallengeType::Running;
    case ApplicationSection::Kicking: return ChallengeType::Kicking;
    case ApplicationSection::ThrowingAccuracy: return ChallengeType::ThrowingAccuracy;
    case ApplicationSection::Interception: return ChallengeType::Interception;
    default: return std::nullopt;
    }
}

// Without an application service the answer is false, so the developer tools stay shut when the
// build type is unknown.
bool MenuOverlay::IsDevelopmentBuild() const {
    const auto* application = GetScene().FindService<Engine::Application>();
    return application && application->IsDevelopmentBuild();
}

void MenuOverlay::OnViewCreate() {
    View::OnViewCreate();
    _gameController = GameController::Instance();
    if (Engine::Button* button = _close.Get()) button->OnClick().AddListener({this, &MenuOverlay::OnCloseClicked});
    if (Engine::Button* button = _terms.Get()) button->OnClick().AddListener({this, &MenuOverlay::OnTermsClicked});
    if (Engine::Button* button = _privacy.Get()) button->OnClick().AddListener({this, &MenuOverlay::OnPrivacyClicked});
    if (Controls::GridControl* grid = _navButtonGrid.Get())
        grid->GridItemClicked().AddListener({this, &MenuOverlay::OnNavGridItemClicked});

    // Wiping the store is a developer's tool: a player's build has no such button at all.
    const bool development = IsDevelopmentBuild();
    // In a player's build the button is hidden and also gets no listener, so nothing can reach the
    // confirm step through it.
    if (Engine::Button* button = _clearPrefs.Get()) {
        button->GetSceneObject().SetActive(development);
        if (development) button->OnClick().AddListener({this, &MenuOverlay::OnClearPrefsClicked});
    }
    // Hidden here whatever state the template left it in; only OnClearPrefsClicked shows it.
    if (Engine::SceneObject* panel = _clearPrefsConfirm.Get()) panel->SetActive(false);
    if (Engine::Button* button = _clearPrefsYes.Get()) button->OnClick().AddListener({this, &MenuOverlay::OnClearPrefsConfirmed});
    if (Engine::Button* button = _clearPrefsNo.Get()) button->OnClick().AddListener({this, &MenuOverlay::OnClearPrefsCancelled});

    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->SendTaggingAction("menu", "home", "landing");
}

void MenuOverlay::OnViewStart() {
    View::OnViewStart();
    // The QA screen behind the Settings section is a developer's tool as well. The grid has
    // adopted its items by now.
    Controls::GridControl* grid = _navButtonGrid.Get();
    // Without a grid there is nothing to hide, and a development build keeps all its items.
    if (!grid || IsDevelopmentBuild()) return;
    for (int i = 0; i < grid->ItemCount(); ++i) {
        Controls::GridControlItem* item = grid->Item(i);
        // An item whose data names no section compares unequal to Settings and stays visible.
        // Hiding leaves the item's data as it is, which is why the click handler tests the build
        // again.
        if (item && SectionOf(item->Data()) == ApplicationSection::Settings) item->GetSceneObject().SetActive(false);
    }
}

void MenuOverlay::OnOpening() {
    View::OnOpening();
    if (Tandrel::AudioManager* audio = _gameController ? _gameController->AudioManager() : nullptr)
        audio->Play(AssetPaths::Audio::ViewAppear, "SFX");
}

void MenuOverlay::OnViewDestroy() {
    View::OnViewDestroy();
    for (Engine::Button* button : {_close.Get(), _terms.Get(), _privacy.Get(), _clearPrefsYes.Get(), _clearPrefsNo.Get()})
        if (button) button->OnClick().RemoveAllListeners();
    if (Controls::GridControl* grid = _navButtonGrid.Get()) grid->GridItemClicked().RemoveAllListeners();
}

void MenuOverlay::OnCloseClicked() {
    if (Tandrel::AudioManager* audio = _gameController ? _gameController->AudioManager() : nullptr)
        audio->Play(AssetPaths::Audio::ViewDisappear, "SFX");
    if (Tandrel::IViewStack* stack = ParentStack()) stack->Pop(false);
}

void MenuOverlay::OnTermsClicked() {}

void MenuOverlay::OnPrivacyClicked() { TrackSelection("Privacy"); }

void MenuOverlay::TrackSelection(std::string_view id) const {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(MenuSelectionAction), AnalyticsParameters{{"id", std::string(id)}});
}

void MenuOverlay::OnNavGridItemClicked(Controls::GridControlItem* item) {
    // One navigation per overlay: a second tap before the first has taken effect would start a
    // second load of the game or push the screen again.
    if (!item || _navigating) return;
    const std::optional<ApplicationSection> section = SectionOf(item->Data());
    // Relies on the order of the enum: sections declared after Interception are ignored. Keep that
    // in mind when adding or moving values.
    if (!section || *section > ApplicationSection::Interception) return;
    if (*section == ApplicationSection::Settings && !IsDevelopmentBuild()) return;
    // Whether the section leads anywhere is settled before anything is locked, so a tap on an item
    // without a target does not use up the overlay's one navigation.
    const bool startsGame = GameOf(*section).has_value();
    const bool opensScreen = *section == ApplicationSection::Home || *section == ApplicationSection::Team ||
                             *section == ApplicationSection::Character || *section == ApplicationSection::Settings;
    if (!startsGame && !opensScreen) return;
    // Set before any navigation begins, so a click that arrives while a screen is being pushed is
    // already turned away. Disabling the grid stops further taps at their source.
    _navigating = true;
    if (Controls::GridControl* grid = _navButtonGrid.Get()) grid->SetInteractable(false);
    switch (*section) {
    case ApplicationSection::Home:
        TrackSelection("Home");
        GoToNextView(AssetPaths::UI::MainMenuScreen);
        return;
    case ApplicationSection::Team:
        TrackSelection("Team");
        GoToNextView(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen);
        return;
    case ApplicationSection::Character:
        TrackSelection("Avatar");
        GoToNextView(AssetPaths::UI::AvatarScreen);
        return;
    case ApplicationSection::Settings:
        GoToNextView(AssetPaths::UI::QaScreen);
        return;
    default:
        // Only game sections get this far, because the check above let through just those and the
        // four screens handled by the other cases. For Kicking, GameOf gives
        // ChallengeType::Kicking, which is passed to StartGame.
        if (const std::optional<ChallengeType> type = GameOf(*section)) StartGame(*type);
        return;
    }
}

// Fetches the goal first and hands it to the new mode together with its type. Without a controller
// or a mode manager nothing is started.
void MenuOverlay::StartGame(ChallengeType type) {
    if (!_gameController || !_gameController->ModeManager()) return;
    std::shared_ptr<ChallengeGoalData> goal = _gameController->ChallengeManager().GetChallenge(false, type, std::nullopt);
    // The overlay stays until the game mode clears the stacks under its curtain.
    _gameController->ModeManager()->ChangeMode<GameMode>(std::vector<std::any>{goal, type});
}

// Returns null both when the stack cannot be reached and when the wanted screen is already
// showing, so null does not by itself mean failure. Tapping Home on the main menu, for example,
// pushes nothing, leaves the other overlays alone and just pops this overlay's stack.
Tandrel::View* MenuOverlay::GoToNextView(std::string_view templatePath) {
    Tandrel::ViewStackManager* views = _gameController ? _gameController->ViewManager() : nullptr;
    Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
    Tandrel::View* pushed = nullptr;
    const Tandrel::View* top = screens ? screens->TopView() : nullptr;
    // Screens are told apart by the template they were made from.
    if (screens && !(top && top->GetSceneObject().TemplatePath() == templatePath)) {
        // A null controller cannot get here, since the screens stack was found through it.
        pushed = screens->Push(_gameController->GetAsset<Engine::Template>(templatePath));
        if (Tandrel::IViewStack* overlays = (*views)[UIConstants::Overlays]) overlays->Clear();
    }
    // Runs whether or not a screen was pushed, so the menu also goes away when its target was
    // already on top.
    if (Tandrel::IViewStack* stack = ParentStack()) stack->Pop(false);
    return pushed;
}

void MenuOverlay::OnClearPrefsClicked() {
    if (Engine::SceneObject* panel = _clearPrefsConfirm.Get()) panel->SetActive(true);
}

void MenuOverlay::OnClearPrefsCancelled() {
    if (Engine::SceneObject* panel = _clearPrefsConfirm.Get()) panel->SetActive(false);
}

void MenuOverlay::OnClearPrefsConfirmed() {
    // Tested once more at the point of deletion, because this step cannot be undone.
    if (!IsDevelopmentBuild()) return;
    if (Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr) {
        // Clearing comes before saving, so that it is the emptied store that gets written, and
        // both come before the quit below.
        prefs->Clear();
        prefs->Save();
    }
    Engine::Log::Info("[MenuOverlay] Every stored preference was deleted; quitting");
    if (auto* application = GetScene().FindService<Engine::Application>()) application->Quit();
}

} // namespace Zorvex::Project::UI
