#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/Mode.h"
#include "game/data/constants/MenuState.h"
#include "game/shell/LoadingCurtain.h"

#include <any>
#include <optional>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {
class ViewStackManager;
}

namespace Zorvex::Project {

class DataManager;

// Runs every menu: covers the screen with the loading curtain, clears what the previous mode or
// state left, starts the menu music, and shows the background and the screen of the state (or a
// first-run screen until the first-run setup is done). Screens change the state by calling
// LoadAssets again on the current menu mode, which repeats the sequence on the same object.
class MenuMode final : public Tandrel::Mode {
public:
    static constexpr std::string_view LandingPageMusic = "Audio/Music/MUS_LandingPage_LOOP";
    static constexpr std::string_view MusicChannel = "Music";
    static constexpr std::string_view NormalField = "Normal";

    // The state last shown, or the one a game asked to return to; shown when entered without
    // arguments. Default at first; kept by the active scene.
    static MenuState& LastMenuState();

    // The screen template of a state; none for a value outside the table.
    static std::optional<std::string_view> ScreenFor(MenuState state);

    // [MenuState] shows that state, [] the last one; element 3, when a bool, picks the caption.
    void LoadAssets(const std::vector<std::any>& args) override;
    void ContinueLoadAssets(const std::vector<std::any>& args);
    void OnStartFlowCompleted();
    void RestartMusic();
    void StopMusic();

    MenuState State() const { return _state; }
    LoadingCurtain* Curtain() const { return _loadingOverlay.Get(); }

protected:
    void OnDispose() override;

private:
    void ShowScreen(Tandrel::ViewStackManager& views);
    void ForgetCurtain();

    DataManager* _dataManager = nullptr;            // owned by the framework root
    Tandrel::ViewStackManager* _viewManager = nullptr;  // owned by the composition root
    Engine::Ref<LoadingCurtain> _loadingOverlay;
    Engine::Ref<Engine::AudioSource> _landingPageMusicLoop;
    MenuState _state = MenuState::Default;
    // The waiting load's continuation; a state asked for while a load still waits replaces it, so
    // only the newest goes on when the curtain covers.
    Engine::Delegate<void()> _coveredCallback;
};

} // namespace Zorvex::Project
