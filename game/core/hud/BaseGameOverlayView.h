#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/View.h"
#include "game/core/hud/CalloutStates.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Zorvex::Project {

struct ChallengeGoalData;
class PlayResultsCalloutHandler;
class PlayTransitionHandler;
class ScoreFlash;
class SpecialPowerButton;

namespace UI {
class GamePauseOverlay;
}

// The base of every in-game HUD, pushed on "Overlays" by a game's controller: the top bar and the
// pause flow (the pause menu on "Modals", game time stopped while it is open and restored at the
// end of the frame it is left in), the power-button slot, the on-screen joystick and the snap
// button, the result callout, the screen wipe and the score flash, and the hand-off to the
// game-over screen. The controller hears the player through the four events.
class BaseGameOverlayView : public Tandrel::View {
public:
    static constexpr std::string_view GameOverButtonsName = "GameOverButtons";
    static constexpr float PauseSlideDistance = 250.0f;
    static constexpr float PauseSlideSeconds = 0.35f;
    static constexpr float ScaleSeconds = 0.3f;
    static constexpr float FreezeDelaySeconds = 2.0f;

    Engine::Event<void()> OnPlayAgainClicked;
    Engine::Event<void()> OnQuitClicked;
    Engine::Event<void()> OnHelpClicked;
    Engine::Event<void()> OnSnap;

    // The best score before this game (-1: none), set by the controller for the game-over screen.
    int PreviousHighScore = -1;

    // Template settings; every element but the pause button may be missing.
    struct Elements {
        PlayResultsCalloutHandler* resultCallout = nullptr;
        PlayTransitionHandler* transitionEffect = nullptr;
        ScoreFlash* scoreFlash = nullptr;
        SpecialPowerButton* specialPowerButton = nullptr;
        Engine::Button* pauseButton = nullptr;
        Engine::Button* replayButton = nullptr;
        Engine::Button* quitButton = nullptr;
        Engine::RectTransform* topBar = nullptr;
        Engine::SceneObject* gameOverButtons = nullptr;
        Engine::OnScreenJoystick* joystick = nullptr;
        Engine::Button* snapButton = nullptr;
    };
    void SetElements(const Elements& elements);

    Engine::OnScreenJoystick* Joystick() const { return _joystick.Get(); }
    PlayResultsCalloutHandler* ResultCallout() const;
    PlayTransitionHandler* TransitionEffect() const;
    ScoreFlash* GetScoreFlash() const;
    SpecialPowerButton* GetSpecialPowerButton() const;
    Engine::Button* PauseButton() const { return _pauseButton.Get(); }
    Engine::Button* SnapButton() const { return _snapButton.Get(); }
    Engine::RectTransform* TopBar() const { return _topBar.Get(); }
    Engine::SceneObject* GameOverButtons() const { return _gameOverButtons.Get(); }
    // The pause menu while it is open.
    UI::GamePauseOverlay* PauseMenu() const;
    bool IsPaused() const { return _paused; }
    float ResumeTimeScale() const { return _resumeTimeScale; }
    float PauseRestingX() const { return _pauseRestingX; }

    void SetPowerButtonActive(bool on);
    void SetTransitionEffectColor(const std::string& teamAbbreviation);
    void TriggerScoreFlashEffect();
    void TogglePauseButton(bool interactable);

    virtual void TriggerCalloutMessage(const std::string& message, CalloutStates state,
                                       Engine::Delegate<void()> completion);
    // Both callbacks run, in this order, as soon as the wipe covers the screen.
    virtual void TriggerTransitionEffect(Engine::Delegate<void()> screenObscured,
                                         Engine::Delegate<void()> transitionComplete);
    virtual void OnPauseClicked();
    virtual void SetThemeImage(std::shared_ptr<Engine::Sprite> topBarPicture);
    virtual void SetThemeColor();
    virtual void ShowHUD();
    virtual void HideHUD();
    virtual void HideSpecialPowerButton();
    virtual void ShowSpecialPowerButton();
    virtual void ShowGameOverButtons(const ChallengeGoalData& data, int score);
    virtual void HideGameOverButtons();
    virtual void ShowJoystick();
    virtual void HideJoystick();
    virtual void ToggleJoystick(bool on, bool startVisible);
    virtual void HideSnapButton();
    virtual void ShowSnapButton();
    virtual void UpdateLeftTracker(int value);
    virtual void UpdateRightTracker(int value);
    virtual void UpdateCenterTracker(int value);
    virtual void UpdateLeftTitle(const std::string& title, bool useIcon);
    virtual void UpdateRightTitle(const std::string& title, bool useIcon);
    virtual void UpdateCenterTitle(const std::string& title, bool useIcon);

    // After 2 s of game time, stops game time.
    Engine::Routine DelayedFreeze();

    // The pause menu's choices.
    void OnPauseResumeClicked();
    void OnPauseRestartClicked();
    void OnPauseQuitClicked();
    void OnPauseNightClicked();
    void OnPauseWeatherClicked();
    void OnPauseHelpClicked();
    // The game-over buttons.
    void OnGameOverReplayClicked();
    void OnGameOverQuitClicked();

    void OnViewCreate() override;
    void OnViewDestroy() override;

protected:
    // Restores the time scale taken at the pause at the end of this frame.
    void RestoreTimeAtEndOfFrame();

private:
    Engine::Routine RestoreTimeScale(float scale);
    void ClosePauseMenu();
    void RaiseHelp() { OnHelpClicked.Raise(); }
    void RaisePlayAgainAfterClose(Tandrel::View& view);
    void EndCameraSequence();
    // Flips the field's night, or steps its weather from none to rain to snow and back; time is
    // restored either way.
    void StepFieldWeather(bool night);

    Engine::Ref<PlayResultsCalloutHandler> _resultCallout;
    Engine::Ref<PlayTransitionHandler> _transitionEffect;
    Engine::Ref<ScoreFlash> _scoreFlash;
    Engine::Ref<SpecialPowerButton> _specialPowerButton;
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Button> _replayButton;
    Engine::Ref<Engine::Button> _quitButton;
    Engine::Ref<Engine::RectTransform> _topBar;
    Engine::Ref<Engine::SceneObject> _gameOverButtons;
    Engine::Ref<Engine::OnScreenJoystick> _joystick;
    Engine::Ref<Engine::Button> _snapButton;
    Engine::Ref<UI::GamePauseOverlay> _pauseMenu;
    Engine::TweenHandle _pauseSlide;
    float _pauseRestingX = 0.0f;
    float _resumeTimeScale = 1.0f;
    bool _paused = false;
    bool _restorePending = false;
};

} // namespace Zorvex::Project
