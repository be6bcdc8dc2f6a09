/*
 * Keeps two mute flags and makes the audio channels, the toggle images and the analytics follow
 * them. View start loads the flags from the preferences and starts a timed analytics event, which
 * the exit handlers end with the name of the target. Toggles and exits share one input switch: a
 * press is ignored while it is off, and an exit turns it off before closing. The navigation
 * buttons ask the current mode to load another menu state and raise an event before the overlay
 * closes.
 */
#include "game/ui/menus/SettingsOverlay.h"

#include "framework/AudioManager.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

#include <any>
#include <vector>

namespace Zorvex::Project::UI {

namespace {

// Accepts null, so a template may leave out any of the toggle images.
void Show(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void SettingsOverlay::OnViewStart() {
    View::OnViewStart();
    _gameController = GameController::Instance();
    // A setting that was never stored reads as not muted. Without a preferences manager the flags
    // keep the values they had.
    if (Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr) {
        _musicMuted = prefs->GetBool("Music.muted", false);
        _sfxMuted = prefs->GetBool("SFX.muted", false);
    }
    // Must follow the reads above, or the toggles would show the old flags.
    ToggleMusicVisual(_musicMuted);
    ToggleSFXVisual(_sfxMuted);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_Settings));
}

// Passes the state on to the switch that the button handlers test through InputEnabled.
void SettingsOverlay::OnEnableInput(bool enabled) { SetInputEnabled(enabled); }

// Redraws from the flags on gaining and on losing focus alike; the flags themselves are not
// touched.
void SettingsOverlay::OnFocusChanged(bool) {
    ToggleMusicVisual(_musicMuted);
    ToggleSFXVisual(_sfxMuted);
}

// Music has a single icon that changes colour, while the sound toggle below swaps two icon
// objects. Exactly one of the on and off objects is shown at a time.
void SettingsOverlay::ToggleMusicVisual(bool muted) {
    if (Engine::Image* icon = _musicToggleIcon.Get()) icon->SetColor(muted ? ICON_TOGGLE_OFF_COLOUR : ICON_TOGGLE_ON_COLOUR);
    Show(_musicToggleOn.Get(), !muted);
    Show(_musicToggleOff.Get(), muted);
}

void SettingsOverlay::ToggleSFXVisual(bool muted) {
    Show(_sfxToggleIconOn.Get(), !muted);
    Show(_sfxToggleOn.Get(), !muted);
    Show(_sfxToggleIconOff.Get(), muted);
    Show(_sfxToggleOff.Get(), muted);
}

// Has to use the same key as the event started in OnViewStart, as the key is what pairs the two
// calls.
void SettingsOverlay::TrackExitTarget(const std::string& target) {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_Settings),
                                      AnalyticsParameters{{"navigation", target}});
}

// The parameter says enabled, so the flag is inverted: muting sends "false" and unmuting sends
// "true".
void SettingsOverlay::TrackAudioSetting(std::string_view key, bool isMuted) {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(key), AnalyticsParameters{{"enabled", isMuted ? "false" : "true"}});
}

// Pops only when this overlay is on top, so that no other view is removed by mistake; in all other
// cases it closes itself.
void SettingsOverlay::CloseOverlay() {
    Tandrel::IViewStack* stack = ParentStack();
    if (stack && stack->TopView() == this) stack->Pop(false);
    else Close(false);
}

// The state travels as a MenuState inside std::any, so the mode has to cast it to exactly that
// type. With no current mode the request is dropped.
void SettingsOverlay::LoadMenuState(MenuState state) const {
    Tandrel::ModeManager* modes = _gameController ? _gameController->ModeManager() : nullptr;
    if (Tandrel::Mode* mode = modes ? modes->CurrentMode() : nullptr) mode->LoadAssets(std::vector<std::any>{state});
}

void SettingsOverlay::CloseButtonPressed() {
    // Played before the input check, so even an ignored press clicks.
    UiSound::Play(ButtonClickSound);
    if (!InputEnabled()) return;
    TrackExitTarget("close");
    // Turned off before closing, so a second press during the close cannot report another exit or
    // pop another view.
    SetInputEnabled(false);
    CloseOverlay();
}

void SettingsOverlay::ToggleMusic() {
    UiSound::Play(ButtonClickSound);
    if (!InputEnabled()) return;
    // Flipped first, because everything below uses the new value. Going from false to true reports
    // "enabled" as "false", mutes the channel and shows the off image.
    _musicMuted = !_musicMuted;
    TrackAudioSetting(UserDefines::AnalyticsKeys::Event_Settings_Music, _musicMuted);
    if (Tandrel::AudioManager* audio = _gameController ? _gameController->AudioManager() : nullptr)
        audio->MuteChannel("Music", _musicMuted);
    ToggleMusicVisual(_musicMuted);
}

void SettingsOverlay::ToggleSound() {
    UiSound::Play(ButtonClickSound);
    if (!InputEnabled()) return;
    _sfxMuted = !_sfxMuted;
    TrackAudioSetting(UserDefines::AnalyticsKeys::Event_Settings_SFX, _sfxMuted);
    if (Tandrel::AudioManager* audio = _gameController ? _gameController->AudioManager() : nullptr) {
        audio->MuteChannel("SFX", _sfxMuted);
        // Voice has no flag of its own here; it follows the sound-effects switch.
        audio->MuteChannel("VO", _sfxMuted);
    }
    ToggleSFXVisual(_sfxMuted);
}

void SettingsOverlay::CharacterSelectButtonPressed() {
    UiSound::Play(ButtonClickSound);
    if (!InputEnabled()) return;
    SetInputEnabled(false);
    Tandrel::ViewStackManager* views = _gameController ? _gameController->ViewManager() : nullptr;
    Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
    const Tandrel::View* top = screens ? screens->TopView() : nullptr;
    // Screens are told apart by the template they were made from.
    if (!(top && top->GetSceneObject().TemplatePath() == AssetPaths::UI::AvatarScreen)) {
        TrackExitTarget("avatar");
        LoadMenuState(MenuState::MyRoom);
        OnNavigateAway.Raise("character_select");
    }
    UiSound::Play(AssetPaths::Audio::UI_Click);
    CloseOverlay();
}

void SettingsOverlay::TeamSelectButtonPressed() {
    UiSound::Play(ButtonClickSound);
    if (!InputEnabled()) return;
    SetInputEnabled(false);
    TrackExitTarget("team");
    // Requested without looking at the top screen, unlike the character button. The load request
    // and the event both come before the close, while this overlay is still in place.
    LoadMenuState(MenuState::TeamSelect);
    UiSound::Play(AssetPaths::Audio::UI_Click);
    OnNavigateAway.Raise("team_select");
    CloseOverlay();
}

void SettingsOverlay::PrivacyPolicyButtonPressed() { UiSound::Play(ButtonClickSound); }

void SettingsOverlay::TermsAndConditionsButtonPressed() { UiSound::Play(ButtonClickSound); }

} // namespace Zorvex::Project::UI
