#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"
#include "game/data/constants/MenuState.h"

#include <string>
#include <string_view>

namespace Zorvex::Project {
class GameController;
}

namespace Zorvex::Project::UI {

// The menus' settings: a music switch (mutes the "Music" channel), a sound switch (mutes "SFX" and
// "VO" together), buttons to the avatar room and to the league-team selection, terms and privacy.
// The audio manager stores the flags ("<channel>.muted"); the overlay reads them once as it starts
// and keeps its two fields in step with the switches. The button operations are bound to the
// template's buttons by the template; each plays the click, and acts only while input is on.
class SettingsOverlay final : public Tandrel::View {
public:
    static constexpr std::string_view ButtonClickSound = "Audio/SFX/FTUX_Generic_Button_Click";

    const Engine::Color ICON_TOGGLE_ON_COLOUR{0.251f, 0.251f, 0.251f, 1.0f};
    const Engine::Color ICON_TOGGLE_OFF_COLOUR{0.737f, 0.737f, 0.737f, 1.0f};

    // Raised with "character_select" or "team_select" when a button leads to another menu state.
    Engine::Event<void(const std::string&)> OnNavigateAway;

    // Template settings; each may be missing.
    void SetMusicToggleIcon(Engine::Image* icon) { _musicToggleIcon = icon; }
    void SetMusicToggleGraphics(Engine::SceneObject* on, Engine::SceneObject* off) {
        _musicToggleOn = on;
        _musicToggleOff = off;
    }
    void SetSfxToggleIcons(Engine::SceneObject* on, Engine::SceneObject* off) {
        _sfxToggleIconOn = on;
        _sfxToggleIconOff = off;
    }
    void SetSfxToggleGraphics(Engine::SceneObject* on, Engine::SceneObject* off) {
        _sfxToggleOn = on;
        _sfxToggleOff = off;
    }

    bool MusicMuted() const { return _musicMuted; }
    bool SfxMuted() const { return _sfxMuted; }

    // Bound to the template's buttons.
    void CloseButtonPressed();
    void ToggleMusic();
    void ToggleSound();
    void CharacterSelectButtonPressed();
    void TeamSelectButtonPressed();
    void PrivacyPolicyButtonPressed();
    void TermsAndConditionsButtonPressed();

    void ToggleMusicVisual(bool muted);
    void ToggleSFXVisual(bool muted);
    void TrackExitTarget(const std::string& target);
    void TrackAudioSetting(std::string_view key, bool isMuted);

protected:
    void OnViewStart() override;
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool hasFocus) override;

private:
    // Closes through the overlay's own stack, so the stack's history loses its entry too.
    void CloseOverlay();
    void LoadMenuState(MenuState state) const;

    Engine::Ref<Engine::Image> _musicToggleIcon;
    Engine::Ref<Engine::SceneObject> _musicToggleOn;
    Engine::Ref<Engine::SceneObject> _musicToggleOff;
    Engine::Ref<Engine::SceneObject> _sfxToggleIconOn;
    Engine::Ref<Engine::SceneObject> _sfxToggleIconOff;
    Engine::Ref<Engine::SceneObject> _sfxToggleOn;
    Engine::Ref<Engine::SceneObject> _sfxToggleOff;
    bool _musicMuted = false;
    bool _sfxMuted = false;
    GameController* _gameController = nullptr;
};

} // namespace Zorvex::Project::UI
