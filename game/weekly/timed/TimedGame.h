#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace Engine {
class Component;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class PlayNowOverlayView;

// The countdown and the clock of the timed weekly games, run as routines on the logic that holds
// them. The countdown shows 3, 2 and 1 a second each on the timed HUD, then GO; the clock counts the
// game time down a frame at a time, writing it on the HUD, and calls time up the frame after it
// reached 0, whatever the game is doing then: a clock that waited on the play state could run on
// below 0 for ever.
class TimedGame {
public:
    static constexpr float GAME_TIME = 60.0f;
    static constexpr int COUNTDOWN_FROM = 3;
    static constexpr float COUNTDOWN_STEP_SECONDS = 1.0f;
    static constexpr float COUNTDOWN_SCALE = 1.0f;

    // GO is on the screen: the game starts.
    Engine::Event<void()> OnGo;
    // Every frame of the clock, after the frame time (the argument) has been taken off TimeLeft.
    Engine::Event<void(float)> OnClockTick;
    // The clock has run out; it stops after this.
    Engine::Event<void()> OnTimeUp;

    // The routines run on `host`.
    explicit TimedGame(Engine::Component& host);
    ~TimedGame();
    TimedGame(const TimedGame&) = delete;
    TimedGame& operator=(const TimedGame&) = delete;

    // 3-2-1 on `hud` (none: the same seconds without pictures), then GO and OnGo. A new countdown
    // replaces a running one.
    void StartCountdown(PlayNowOverlayView* hud);
    // The clock from `seconds`, written on the countdown's HUD. A new start replaces a running one.
    void StartClock(float seconds = GAME_TIME);
    // Stops both routines; the time left stays as it was.
    void Stop();

    float TimeLeft() const { return _timeLeft; }
    bool IsTimeUp() const { return _timeUp; }
    bool IsCountingDown() const;
    bool IsClockRunning() const;
    PlayNowOverlayView* Hud() const;

private:
    Engine::Routine Countdown();
    Engine::Routine Clock();

    std::unique_ptr<Tandrel::RoutineHandler> _countdown;
    std::unique_ptr<Tandrel::RoutineHandler> _clock;
    Engine::Ref<PlayNowOverlayView> _hud;
    float _timeLeft = GAME_TIME;
    bool _timeUp = false;
};

} // namespace Zorvex::Project
