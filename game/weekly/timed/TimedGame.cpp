/*
 * Runs the countdown and the clock as two routines, each in a handler of its own so that one can
 * be replaced without touching the other. They share the HUD, which only StartCountdown sets, so a
 * clock started without a countdown has none to write on. The countdown does not start the clock;
 * that takes a separate call to StartClock.
 */
#include "game/weekly/timed/TimedGame.h"

#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/core/hud/PlayNowOverlayView.h"

namespace Zorvex::Project {

TimedGame::TimedGame(Engine::Component& host)
    : _countdown(std::make_unique<Tandrel::RoutineHandler>(host)), _clock(std::make_unique<Tandrel::RoutineHandler>(host)) {}

TimedGame::~TimedGame() = default;

PlayNowOverlayView* TimedGame::Hud() const { return _hud.Get(); }

bool TimedGame::IsCountingDown() const { return _countdown->IsRunningRoutine(); }

bool TimedGame::IsClockRunning() const { return _clock->IsRunningRoutine(); }

void TimedGame::StartCountdown(PlayNowOverlayView* hud) {
    _hud = hud;
    _countdown->SetRoutine(Countdown());
}

void TimedGame::StartClock(float seconds) {
    _timeLeft = seconds;
    // Clock loops on this flag: left set from an earlier run, it would end the new one at once.
    _timeUp = false;
    _clock->SetRoutine(Clock());
}

void TimedGame::Stop() {
    _countdown->SetRoutine(nullptr);
    _clock->SetRoutine(nullptr);
}

Engine::Routine TimedGame::Countdown() {
    for (int number = COUNTDOWN_FROM; number > 0; --number) {
        if (PlayNowOverlayView* hud = _hud.Get()) hud->SetCountdownImage(number, COUNTDOWN_SCALE);
        co_await Engine::WaitSeconds(COUNTDOWN_STEP_SECONDS);
    }
    if (PlayNowOverlayView* hud = _hud.Get()) hud->SetGo();
    // Cleared before the event, so a countdown started by a listener is not wiped out afterwards.
    _countdown->SetRoutine(nullptr);
    OnGo.Raise();
}

Engine::Routine TimedGame::Clock() {
    while (!_timeUp) {
        // Written before the frame time comes off: with 0.02 s left and a frame of 0.03 s the HUD
        // keeps 0.02 and never shows -0.01.
        if (PlayNowOverlayView* hud = _hud.Get()) hud->UpdateTimer(_timeLeft);
        const float dt = Engine::Time::DeltaTime();
        _timeLeft -= dt;
        OnClockTick.Raise(dt);
        _timeUp = _timeLeft <= 0.0f;
        co_await Engine::NextFrame();
    }
    _clock->SetRoutine(nullptr);
    OnTimeUp.Raise();
}

} // namespace Zorvex::Project
