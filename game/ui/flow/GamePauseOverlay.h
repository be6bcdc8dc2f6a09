#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/View.h"

#include <string_view>

namespace Zorvex::Project::UI {

// The pause menu of the mini-games and the skill tutorials: play, reset, help, quit, and a night
// toggle in development builds. It only reports the choice; the opener closes it and owns the
// time scale. After play, reset or quit every further choice but night is ignored.
class GamePauseOverlay final : public Tandrel::View {
public:
    static constexpr std::string_view AppearSound = "Audio/SFX/Play_Options_Window_APPEAR";
    static constexpr std::string_view DisappearSound = "Audio/SFX/Play_Options_Window_DISAPPEAR";
    static constexpr std::string_view TimedEvent = "Screen_Pause";
    static constexpr float HelpRowHeight = 150.0f;

    Engine::Event<void()> PlayClicked;
    Engine::Event<void()> ResetClicked;
    Engine::Event<void()> HelpClicked;
    Engine::Event<void()> QuitClicked;
    Engine::Event<void()> NightClicked;

    // Template settings; the night button is optional.
    struct Elements {
        Engine::RectTransform* messageBackground = nullptr;
        Engine::Button* playButton = nullptr;
        Engine::Button* resetButton = nullptr;
        Engine::Button* helpButton = nullptr;
        Engine::Button* quitButton = nullptr;
        Engine::Button* nightButton = nullptr;
    };
    void SetElements(const Elements& elements);

    // The tutorials' form: no help.
    void TutorialInit();
    // Puts quit where help was, disables help and shortens the panel by a row.
    void DisableHelpButton();
    // True when a selection was made already; otherwise records one.
    bool SelectionBlocked();
    void TrackNavigation(std::string_view target);

    void OnPlayButtonClicked();
    void OnResetButtonClicked();
    void OnHelpButtonClicked();
    void OnQuitButtonClicked();
    void OnNightButtonClicked();

    void OnViewCreate() override;
    void OnEnableInput(bool /*enabled*/) override {}
    void OnFocusChanged(bool /*hasFocus*/) override {}
    void OnClosing() override;

private:
    // The shared steps of play, reset and quit: ignored once a selection is made.
    void Select(std::string_view navigation, Engine::Event<void()>& event);

    Engine::Ref<Engine::RectTransform> _messageBackground;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _resetButton;
    Engine::Ref<Engine::Button> _helpButton;
    Engine::Ref<Engine::Button> _quitButton;
    Engine::Ref<Engine::Button> _nightButton;
    bool _selectionMade = false;
};

} // namespace Zorvex::Project::UI
