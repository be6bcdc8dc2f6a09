#pragma once

#include "engine/core/Event.h"
#include "framework/EventObserverArg1.h"
#include "framework/ITimer.h"

#include <map>
#include <memory>

namespace Zorvex::Tandrel {

// Counts down from a duration, calls one-off listeners when the time left rounds to their whole
// second, and raises Completed when it reaches zero.
class CountdownTimer final : public ITimer {
public:
    using Listeners = EventObserverArg1<CountdownTimer&>;
    using Listener = Listeners::Handler;

    explicit CountdownTimer(int id) : _id(id) {}

    int ID() const override { return _id; }
    float CurrentTime() const override { return _currentTime; }
    bool IsRunning() const override { return _isRunning; }
    bool IsPaused() const override { return _isPaused; }
    bool IsDisposed() const override { return _disposed; }
    float Duration() const { return _duration; }

    void Begin() override;
    void Stop() override;
    // Stops and sets the time left back to the duration.
    void Reset() override;
    void Pause() override;
    void Resume() override;
    void Tick(float& deltaTime) override;
    void Dispose() override;

    // Sets the duration and the time left (negative counts as 0).
    void Restore(float time);

    // A one-off listener for the step whose time left rounds to `timeIndex` seconds.
    void SubscribeOnce(int timeIndex, const Listener& listener);
    bool Unsubscribe(int timeIndex, const Listener& listener);
    // Empties one index; its observer stays.
    void UnsubscribeAll(int timeIndex);
    // Disposes every index's observer.
    void UnsubscribeAll();

    Engine::Event<void(CountdownTimer&)> Completed;

private:
    void ThrowIfDisposed(const char* message) const;
    static void CheckTimeIndex(int timeIndex);
    static void CheckListener(const Listener& listener);
    void CallListenersAt(float timeLeft);

    int _id;
    float _duration = 0;
    float _currentTime = 0;
    bool _isRunning = false;
    bool _isPaused = false;
    bool _disposed = false;
    // Shared so that a listener that unsubscribes everything cannot free the observer calling it.
    std::map<int, std::shared_ptr<Listeners>> _timeIndexListeners;
};

} // namespace Zorvex::Tandrel
