/*
 * Declares a game HUD that receives its UI parts in one Elements bundle through SetTimedElements
 * and keeps them as Refs, which the accessors read. Those Refs start out empty, so the bundle has
 * to arrive before the accessors can return anything but null. Score, title, callout and game-over
 * calls come in as overrides of the base overlay, while the countdown, the stamps and the clock
 * are additions of this class. The fades are routines, so they run on after the call that starts
 * them has returned.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/constants/UserDefines.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Zorvex::Project {

class UIStatTracker;

// The HUD most games share ("Games/PlayNow/PlayNowOverlay"): three stat boxes (score, attempts,
// multiplier by default), a 3-2-1-GO countdown over a dimming blocker, a clock in the centre box
// for timed games, time's-up and game-over stamps, and the game-end analytics event before the
// game-over screen.
class PlayNowOverlayView : public BaseGameOverlayView {
public:
    static constexpr std::string_view TemplatePath = "Games/PlayNow/PlayNowOverlay";
    static constexpr float CountdownScaleSeconds = 0.25f;
    static constexpr float CountdownHoldSeconds = 0.7f;
    static constexpr float GoScale = 1.25f;
    // Delays and lengths are in seconds, as FadeLater takes them. If both fades start together,
    // the blocker is gone at 0.25 + 0.45 = 0.7 s, while the GO picture only starts to fade at 1.0
    // s and is gone at 1.35 s.
    static constexpr float BlockerFadeDelay = 0.25f;
    static constexpr float BlockerFadeSeconds = 0.45f;
    static constexpr float GoFadeDelay = 1.0f;
    static constexpr float GoFadeSeconds = 0.35f;
    static constexpr float StampBlockerAlpha = 0.784f;
    static constexpr float StampHoldSeconds = 2.0f;
    static constexpr float StampFadeSeconds = 0.15f;

    // Carries plain pointers that own nothing, and a part left out stays null. The pictures are
    // the exception: they are shared pointers, so holding a copy of the vector keeps the sprites
    // alive.
    struct Elements {
        Engine::Image* countdownBlocker = nullptr;
        Engine::Image* countdownImage = nullptr;
        // Index 0 "GO", indices 1 to 3 the numbers.
        std::vector<std::shared_ptr<Engine::Sprite>> countdownPictures;
        Engine::Image* timesUpImage = nullptr;
        Engine::Image* gameOverImage = nullptr;
        Engine::SceneObject* scoreBox = nullptr;
        Engine::SceneObject* timerBox = nullptr;
        Engine::Text* centreText = nullptr;
        Engine::Image* onScreenIndicator = nullptr;
        UIStatTracker* leftTracker = nullptr;
        UIStatTracker* centerTracker = nullptr;
        UIStatTracker* rightTracker = nullptr;
        Engine::Image* completed = nullptr;
        Engine::Image* incomplete = nullptr;
    };
    void SetTimedElements(const Elements& elements);

    // "m:ss" of a clock: the seconds are rounded first, so 59.6 s reads 1:00, never 0:60.
    static std::string FormatClock(float seconds);
    // The game-end event of a challenge type; empty for games that send none.
    static std::string_view GameOverEventName(ChallengeType type);

    void UpdateLeftTracker(int value) override;
    void UpdateRightTracker(int value) override;
    void UpdateCenterTracker(int value) override;
    void UpdateLeftTitle(const std::string& title, bool useIcon) override;
    void UpdateCenterTitle(const std::string& title, bool useIcon) override;
    void UpdateRightTitle(const std::string& title, bool useIcon) override;
    void HideHUD() override;
    void TriggerCalloutMessage(const std::string& message, CalloutStates state,
                               Engine::Delegate<void()> completion) override;
    void ShowGameOverButtons(const ChallengeGoalData& data, int score) override;

    // Shows one countdown number; an index outside the pictures is ignored (logged).
    void SetCountdownImage(int pictureIndex, float scale);
    void SetGo();
    void SetTimesUp();
    void SetGameOver();
    void SetupGameTime();
    void UpdateTimer(float seconds);
    void Initialize();
    void SetCompleteStatus(bool status);
    // Forwards to the inherited Joystick(); the two names differ only in the capital S.
    Engine::OnScreenJoystick* JoyStick() const { return Joystick(); }

    bool UsesTimer() const { return _useTimer; }
    Engine::Image* CountdownBlocker() const { return _countdownBlocker.Get(); }
    Engine::Image* CountdownImage() const { return _countdownImage.Get(); }
    Engine::Image* TimesUpImage() const { return _timesUpImage.Get(); }
    Engine::Image* GameOverImage() const { return _gameOverImage.Get(); }
    Engine::Text* CentreText() const { return _centreText.Get(); }
    Engine::Image* OnScreenIndicator() const { return _onScreenIndicator.Get(); }
    // UIStatTracker is only forward-declared in this header, so these three are declared without a
    // body, unlike the accessors above, whose types are included.
    UIStatTracker* LeftTracker() const;
    UIStatTracker* CenterTracker() const;
    UIStatTracker* RightTracker() const;

    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool hasFocus) override;

private:
    // Takes the same goal data and score as ShowGameOverButtons. Being const, it can't change the
    // HUD's own fields while reporting.
    void SendGameEndEvent(const ChallengeGoalData& data, int score) const;
    void ShowStamp(Engine::Image* stamp);
    void ClearCountdown();
    void SwitchJoystickOff() { ToggleJoystick(false, true); }
    // The Ref is passed by value because a coroutine keeps its parameters in its own frame: a
    // reference could dangle once the caller returns, while the copy lasts across every
    // suspension.
    Engine::Routine Fade(Engine::Ref<Engine::Image> image, float seconds, bool hides);
    Engine::Routine FadeLater(Engine::Ref<Engine::Image> image, float delay, float seconds, bool hides);

    Engine::Ref<Engine::Image> _countdownBlocker;
    Engine::Ref<Engine::Image> _countdownImage;
    std::vector<std::shared_ptr<Engine::Sprite>> _countdownPictures;
    Engine::Ref<Engine::Image> _timesUpImage;
    Engine::Ref<Engine::Image> _gameOverImage;
    Engine::Ref<Engine::SceneObject> _scoreBox;
    Engine::Ref<Engine::SceneObject> _timerBox;
    Engine::Ref<Engine::Text> _centreText;
    Engine::Ref<Engine::Image> _onScreenIndicator;
    Engine::Ref<UIStatTracker> _leftTracker;
    Engine::Ref<UIStatTracker> _centerTracker;
    Engine::Ref<UIStatTracker> _rightTracker;
    Engine::Ref<Engine::Image> _completed;
    Engine::Ref<Engine::Image> _incomplete;
    bool _useTimer = false;
    // Whole seconds, the finest step the clock text can show: 59.6 and 60.2 both round to 60 and
    // read 1:00. The starting -1 is a value that a clock at or above zero never rounds to.
    long _shownClockSeconds = -1;
};

} // namespace Zorvex::Project
