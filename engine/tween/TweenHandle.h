#pragma once

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

class Tweens;
struct TweenRecord;

enum class LoopType : uint8_t {
    Restart,   // each play runs from the start value again
    PingPong,  // every second play runs backwards
};

// A descriptor of one running tween. Settings chain: `Tween::Move(o, p, 1).SetEase(Ease::OutBack)`.
// Handles are generational: once the tween has finished, been cancelled or been dropped, every
// copy of its handle reads as dead and does nothing; so does a handle whose scene has gone.
class TweenHandle {
public:
    using Callback = Delegate<void()>;

    class CompletedEvent;

    TweenHandle() = default;

    // Linear unless set.
    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before starting; start values are read when the wait is over. Only has an
    // effect before the tween has started.
    TweenHandle& SetDelay(float seconds);
    // `count` plays in all (1 = once, -1 = forever).
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real frame time, so it moves while the time scale is 0.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // Adds a completion callback (the same as `Completed() += callback`).
    TweenHandle& OnComplete(Callback callback);
    // Called after each step's value is applied; replaces an earlier one.
    TweenHandle& OnUpdate(Callback callback);
    // Replaces the tween's id, e.g. to cancel a group with one Tweens::Cancel(id). Ids made by the
    // engine start at Tweens::FirstAutomaticId, so smaller ones never meet them.
    TweenHandle& SetId(int id);
    int Id() const;

    void Pause();
    void Resume();
    bool IsPaused() const;
    // Stops the tween. With `callComplete` it first jumps to its final value and raises completion.
    void Cancel(bool callComplete = false);
    // Waiting out its delay or running (paused counts); false once finished or its target is gone.
    bool IsAlive() const;

    // The completion event: `handle.Completed() += callback; handle.Completed() -= callback;`.
    CompletedEvent Completed() const;

private:
    friend class Tweens;
    TweenHandle(std::weak_ptr<Tweens*> owner, uint32_t index, uint32_t generation, int id)
        : _owner(std::move(owner)), _index(index), _generation(generation), _id(id) {}

    Tweens* Owner() const;
    // The tween while it waits or runs (or also while its completion is raised); null otherwise.
    TweenRecord* Live(bool includeCompleting = false) const;

    std::weak_ptr<Tweens*> _owner;
    uint32_t _index = 0;
    uint32_t _generation = 0;
    int _id = 0;  // last known id, answered once the tween is gone
};

// A tween's completion callbacks, added and removed by identity; raised once, after the final value.
class TweenHandle::CompletedEvent {
public:
    CompletedEvent& operator+=(Callback callback);
    CompletedEvent& operator-=(const Callback& callback);
    bool Contains(const Callback& callback) const;

private:
    friend class TweenHandle;
    explicit CompletedEvent(TweenHandle handle) : _handle(std::move(handle)) {}
    TweenHandle _handle;
};

inline TweenHandle::CompletedEvent TweenHandle::Completed() const { return CompletedEvent(*this); }

} // namespace Engine
