/*
 * Runs a countdown: Restore sets the length, Begin starts it, and each Tick takes off the step,
 * calls the listeners of the rounded second and raises Completed at zero. Handlers run inside Tick
 * and may dispose the timer, so its state is checked again after the listeners. Once disposed,
 * Tick and Dispose do nothing, while the other controls throw.
 */
#include "framework/CountdownTimer.h"

#include "framework/Errors.h"
#include "framework/TimerMessages.h"

#include <cmath>
#include <limits>

namespace Zorvex::Tandrel {

void CountdownTimer::ThrowIfDisposed(const char* message) const {
    if (_disposed) throw InvalidOperationError(message);
}

void CountdownTimer::CheckTimeIndex(int timeIndex) {
    if (timeIndex < 0) throw ArgumentError(TimerMessages::TimeIndexBelowZero, "timeIndex");
}

void CountdownTimer::CheckListener(const Listener& listener) {
    if (!listener) throw ArgumentNullError("listener");
}

// Leaves the time left alone, so Begin after Stop carries on from there. A finished timer needs
// Reset or Restore first, or its next Tick completes at once.
void CountdownTimer::Begin() {
    ThrowIfDisposed(TimerMessages::BeginDisposed);
    _isPaused = false;
    _isRunning = true;
}

void CountdownTimer::Stop() {
    ThrowIfDisposed(TimerMessages::StopDisposed);
    _isRunning = false;
    _isPaused = false;
}

void CountdownTimer::Reset() {
    ThrowIfDisposed(TimerMessages::ResetDisposed);
    _isRunning = false;
    _isPaused = false;
    _currentTime = _duration;
}

void CountdownTimer::Pause() {
    ThrowIfDisposed(TimerMessages::PauseDisposed);
    // A paused timer still reads as running; Tick tests both flags.
    if (_isRunning && !_isPaused) _isPaused = true;
}

void CountdownTimer::Resume() {
    ThrowIfDisposed(TimerMessages::ResumeDisposed);
    if (_isRunning && _isPaused) _isPaused = false;
}

void CountdownTimer::Restore(float time) {
    ThrowIfDisposed(TimerMessages::RestoreDisposed);
    _duration = time > 0 ? time : 0;  // also turns NaN into 0
    _currentTime = _duration;
}

void CountdownTimer::Tick(float& deltaTime) {
    if (_disposed || !_isRunning || _isPaused) return;
    _currentTime -= deltaTime;
    if (!_timeIndexListeners.empty()) CallListenersAt(_currentTime);
    if (_disposed) return;  // a listener ended the timer
    if (_currentTime <= 0) {
        // Settled before the event, so a subscriber may call Reset and Begin without its restart
        // being overwritten.
        _isRunning = false;
        _currentTime = 0;
        Completed.Raise(*this);
    }
}

void CountdownTimer::CallListenersAt(float timeLeft) {
    // Halfway values go to the even neighbour (the default rounding mode).
    const float rounded = std::nearbyint(timeLeft);
    // Written as a negation to turn NaN away too. 2.5 calls index 2 and 3.5 index 4; -0.2 rounds
    // to -0 and still calls index 0, while -0.7 gives -1 and calls none.
    if (!(rounded >= 0) || rounded > static_cast<float>(std::numeric_limits<int>::max())) return;
    const auto found = _timeIndexListeners.find(static_cast<int>(rounded));
    if (found == _timeIndexListeners.end()) return;
    const std::shared_ptr<Listeners> listeners = found->second;
    if (!listeners->IsDisposed()) listeners->Call(*this);
}

void CountdownTimer::SubscribeOnce(int timeIndex, const Listener& listener) {
    ThrowIfDisposed(TimerMessages::SubscribeDisposed);
    CheckTimeIndex(timeIndex);
    CheckListener(listener);
    std::shared_ptr<Listeners>& listeners = _timeIndexListeners[timeIndex];
    if (!listeners) listeners = std::make_shared<Listeners>();
    listeners->SubscribeOnce(listener);
}

bool CountdownTimer::Unsubscribe(int timeIndex, const Listener& listener) {
    ThrowIfDisposed(TimerMessages::UnsubscribeDisposed);
    CheckTimeIndex(timeIndex);
    CheckListener(listener);
    const auto found = _timeIndexListeners.find(timeIndex);
    return found != _timeIndexListeners.end() && found->second->Unsubscribe(listener);
}

void CountdownTimer::UnsubscribeAll(int timeIndex) {
    ThrowIfDisposed(TimerMessages::UnsubscribeDisposed);
    CheckTimeIndex(timeIndex);
    const auto found = _timeIndexListeners.find(timeIndex);
    if (found != _timeIndexListeners.end()) found->second->Clear();
}

void CountdownTimer::UnsubscribeAll() {
    ThrowIfDisposed(TimerMessages::UnsubscribeDisposed);
    for (auto& [index, listeners] : _timeIndexListeners) listeners->Dispose();
    _timeIndexListeners.clear();
}

void CountdownTimer::Dispose() {
    // Also stops a Dispose made from within a Disposing handler, so the event is raised once.
    if (_disposed) return;
    _isRunning = false;
    _isPaused = false;
    _duration = 0;
    _currentTime = 0;
    _disposed = true;
    _timeIndexListeners.clear();
    // Listeners see a timer that already reads as disposed.
    Disposing.Raise(*this);
}

} // namespace Zorvex::Tandrel
