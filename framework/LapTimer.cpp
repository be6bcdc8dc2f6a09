/*
 * Accumulates frame time into the current lap and, separately, into a counter that triggers the
 * Interval event. Begin, Pause, Resume and Stop only switch flags, so the times survive them;
 * Reset, NewLap and Restore change the times. Calls on a disposed timer throw, except Tick and
 * Dispose, which return quietly.
 */
#include "framework/LapTimer.h"

#include "framework/Errors.h"
#include "framework/TimerMessages.h"

namespace Zorvex::Tandrel {

void LapTimer::ThrowIfDisposed(const char* message) const {
    if (_disposed) throw InvalidOperationError(message);
}

void LapTimer::Begin() {
    ThrowIfDisposed(TimerMessages::BeginDisposed);
    // Neither time is zeroed here, so Begin after Stop carries on from where the lap stood.
    _isPaused = false;
    _isRunning = true;
}

void LapTimer::Stop() {
    ThrowIfDisposed(TimerMessages::StopDisposed);
    _isRunning = false;
    _isPaused = false;
}

void LapTimer::Reset() {
    ThrowIfDisposed(TimerMessages::ResetDisposed);
    _isRunning = false;
    _isPaused = false;
    _lapTimes.clear();
    _currentTime = 0;
    _accumulatedTime = 0;
}

void LapTimer::Pause() {
    ThrowIfDisposed(TimerMessages::PauseDisposed);
    if (_isRunning && !_isPaused) _isPaused = true;
}

void LapTimer::Resume() {
    ThrowIfDisposed(TimerMessages::ResumeDisposed);
    if (_isRunning && _isPaused) _isPaused = false;
}

void LapTimer::Tick(float& deltaTime) {
    if (_disposed || !_isRunning || _isPaused) return;
    _currentTime += deltaTime;
    _accumulatedTime += deltaTime;
    // One interval per step at most: after a long step the remainder carries the next one.
    if (_accumulatedTime >= INTERVAL) {
        // Subtracted before raising, so a listener that calls NewLap or Reset leaves the counter
        // at 0 rather than at -1. Example: 0.75 held plus a step of 0.5 gives 1.25, which raises
        // once and keeps 0.25.
        _accumulatedTime -= INTERVAL;
        Interval.Raise(*this);
    }
}

void LapTimer::Restore(float time, std::span<const float> lapTimes) {
    ThrowIfDisposed(TimerMessages::RestoreDisposed);
    // The part of a second already gathered is dropped, so after restoring 12.5 the next Interval
    // comes after a further full second, not at 13.
    _accumulatedTime = 0;
    _currentTime = time > 0 ? time : 0;  // also turns NaN into 0
    _lapTimes.assign(lapTimes.begin(), lapTimes.end());
}

void LapTimer::NewLap() {
    ThrowIfDisposed(TimerMessages::NewLapDisposed);
    // Stores the lap's own length, not a running total, as the time restarts from 0; the running
    // and paused flags stay as they are.
    _lapTimes.push_back(_currentTime);
    _currentTime = 0;
    _accumulatedTime = 0;
}

void LapTimer::Dispose() {
    if (_disposed || _disposing) return;  // also when a Disposing listener disposes again
    _disposing = true;
    _isRunning = false;
    _isPaused = false;
    _currentTime = 0;
    _lapTimes.clear();
    // Listeners still see a live timer here.
    Disposing.Raise(*this);
    _disposed = true;
    Disposing.Clear();
}

} // namespace Zorvex::Tandrel
