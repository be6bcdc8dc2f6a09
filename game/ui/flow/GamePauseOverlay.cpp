/*
 * Turns taps on the pause menu's buttons into events for the opener, each with a click sound.
 * OnViewCreate starts a timed analytics event, and every choice but night ends it with the name of
 * that choice. SetElements has to run before OnViewCreate, which attaches listeners only to the
 * buttons it finds. Play, reset and quit share one flag through Select, so the first of them wins;
 * help obeys the flag but does not set it.
 */
#include "game/ui/flow/GamePauseOverlay.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/UiSound.h"

#include <string>

namespace Zorvex::Project::UI {

void GamePauseOverlay::SetElements(const Elements& e) {
    _messageBackground = e.messageBackground;
    _playButton = e.playButton;
    _resetButton = e.resetButton;
    _helpButton = e.helpButton;
    _quitButton = e.quitButton;
    _nightButton = e.nightButton;
}

void GamePauseOverlay::OnViewCreate() {
    if (Engine::Button* b = _playButton.Get()) b->OnClick().AddListener({this, &GamePauseOverlay::OnPlayButtonClicked});
    if (Engine::Button* b = _resetButton.Get()) b->OnClick().AddListener({this, &GamePauseOverlay::OnResetButtonClicked});
    if (Engine::Button* b = _helpButton.Get()) b->OnClick().AddListener({this, &GamePauseOverlay::OnHelpButtonClicked});
    if (Engine::Button* b = _quitButton.Get()) b->OnClick().AddListener({this, &GamePauseOverlay::OnQuitButtonClicked});
    if (Engine::Button* night = _nightButton.Get()) {
        night->OnClick().AddListener({this, &GamePauseOverlay::OnNightButtonClicked});
        // Without an Application service the build counts as a release one and the night button
        // stays hidden.
        const auto* application = GetScene().FindService<Engine::Application>();
        night->GetSceneObject().SetActive(application && application->IsDevelopmentBuild());
    }
    UiSound::Play(AppearSound);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(TimedEvent));
}

void GamePauseOverlay::TutorialInit() {
    if (Engine::Button* help = _helpButton.Get()) help->GetSceneObject().SetActive(false);
}

// Does nothing without a help button, since quit takes its position from there. Call it once: each
// call takes another HelpRowHeight off the panel, so a height of 600 becomes 450, then 300.
void GamePauseOverlay::DisableHelpButton() {
    Engine::Button* help = _helpButton.Get();
    if (!help) return;
    if (Engine::Button* quit = _quitButton.Get()) quit->GetTransform().SetPosition(help->GetTransform().Position());
    help->SetInteractable(false);
    if (Engine::RectTransform* panel = _messageBackground.Get()) {
        const Engine::Rect rect = panel->GetRect();
        panel->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, rect.width);
        panel->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, rect.height - HelpRowHeight);
    }
}

bool GamePauseOverlay::SelectionBlocked() {
    if (_selectionMade) return true;
    _selectionMade = true;
    return false;
}

void GamePauseOverlay::TrackNavigation(std::string_view target) {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(TimedEvent), AnalyticsParameters{{"navigation", std::string(target)}});
}

// The flag is set before anything else, so a second tap, or one made while listeners run, stops at
// the first line. The event comes last because its listeners may close the menu; by then the
// navigation is already tracked.
void GamePauseOverlay::Select(std::string_view navigation, Engine::Event<void()>& event) {
    if (SelectionBlocked()) return;
    UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    TrackNavigation(navigation);
    event.Raise();
}

void GamePauseOverlay::OnPlayButtonClicked() { Select("play", PlayClicked); }
void GamePauseOverlay::OnResetButtonClicked() { Select("retry", ResetClicked); }
void GamePauseOverlay::OnQuitButtonClicked() { Select("quit", QuitClicked); }

void GamePauseOverlay::OnHelpButtonClicked() {
    // Reads the flag directly instead of calling SelectionBlocked, which would record a selection
    // and leave play, reset and quit dead after a visit to help.
    if (_selectionMade) return;
    UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    TrackNavigation("help");
    HelpClicked.Raise();
}

void GamePauseOverlay::OnNightButtonClicked() {
    UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    NightClicked.Raise();
}

void GamePauseOverlay::OnClosing() { UiSound::Play(DisappearSound); }

} // namespace Zorvex::Project::UI
