#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/View.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <cstdint>
#include <string_view>

namespace Zorvex::Project::UI {

// The play chosen in the play picker.
enum class PlayOptions : int32_t { NONE = 0, KICKING = 1, THROWING = 2, RUNNING = 3 };

// The play picker of the games in which the player calls each play: throw, run or (when the game
// allows it) kick, each with a help button that opens the how-to-play modal above the picker.
// The first choice is reported once and closes the picker; later taps are ignored, so a second tap
// cannot pop whatever lies below the picker.
class DrivePlaySelectionOverlay final : public Tandrel::View {
public:
    static constexpr std::string_view AppearSound = "Audio/SFX/Game_Select_APPEAR";

    // The controller's listener; emptied after a choice has been reported.
    Engine::Event<void(PlayOptions)> OnPlaySelected;

    // Template settings.
    struct Elements {
        Engine::Button* throwButton = nullptr;
        Engine::Button* runningButton = nullptr;
        Engine::Button* kickingButton = nullptr;
        Engine::Button* throwHelpButton = nullptr;
        Engine::Button* runningHelpButton = nullptr;
        Engine::Button* kickingHelpButton = nullptr;
        Engine::CanvasGroup* canvas = nullptr;
        // The panel holding the kick choice and its help.
        Engine::SceneObject* kickPanel = nullptr;
    };
    void SetElements(const Elements& elements);

    // Shows or hides the kick choice.
    void EnableKick(bool enable);

    PlayOptions SelectedPlay() const { return _selectedPlay; }
    // The how-to-play modal last opened from the picker; none once it has closed.
    TutorialOverlay* ShownTutorial() const { return _tutorialOverlay.Get(); }

    void OnThrowButtonClicked() { Choose(PlayOptions::THROWING); }
    void OnRunButtonClicked() { Choose(PlayOptions::RUNNING); }
    void OnKickButtonClicked() { Choose(PlayOptions::KICKING); }
    void OnThrowHelpButtonClicked() { ShowTutorial(TutorialOverlay::TutorialType::Throwing); }
    void OnRunHelpButtonClicked() { ShowTutorial(TutorialOverlay::TutorialType::Running); }
    void OnKickHelpButtonClicked() { ShowTutorial(TutorialOverlay::TutorialType::Kicking); }

    void OnViewCreate() override;
    void OnEnableInput(bool /*enabled*/) override {}
    void OnFocusChanged(bool /*hasFocus*/) override {}

private:
    void Choose(PlayOptions play);
    void PlaySelected();
    void ShowTutorial(TutorialOverlay::TutorialType type);
    void ShowSelectedTutorial();

    Engine::Ref<Engine::Button> _throwButton;
    Engine::Ref<Engine::Button> _runningButton;
    Engine::Ref<Engine::Button> _kickingButton;
    Engine::Ref<Engine::Button> _throwHelpButton;
    Engine::Ref<Engine::Button> _runningHelpButton;
    Engine::Ref<Engine::Button> _kickingHelpButton;
    Engine::Ref<Engine::CanvasGroup> _canvas;
    Engine::Ref<Engine::SceneObject> _kickPanel;
    PlayOptions _selectedPlay = PlayOptions::NONE;
    bool _chosen = false;
    Engine::Ref<TutorialOverlay> _tutorialOverlay;
    TutorialOverlay::TutorialType _selectedTutorial = TutorialOverlay::TutorialType::Kicking;
};

} // namespace Zorvex::Project::UI
