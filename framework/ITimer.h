#pragma once

#include "engine/core/Event.h"

namespace Zorvex::Tandrel {

// A frame-driven timer stepped by the app root. Equal only to itself: compare addresses.
class ITimer {
public:
    virtual ~ITimer() = default;
    ITimer(const ITimer&) = delete;
    ITimer& operator=(const ITimer&) = delete;

    virtual int ID() const = 0;
    virtual float CurrentTime() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsDisposed() const = 0;

    virtual void Begin() = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Tick(float& deltaTime) = 0;
    virtual void Dispose() = 0;

    // Raised by Dispose with the timer.
    Engine::Event<void(ITimer&)> Disposing;

protected:
    ITimer() = default;
};

} // namespace Zorvex::Tandrel
