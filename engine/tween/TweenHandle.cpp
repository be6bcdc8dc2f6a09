/*
 * Implements the handle through which a started tween is configured, paused, cancelled and
 * queried. Each call first finds the owning Tweens and then the record by index and generation,
 * and does nothing or answers a default when either is gone. No record pointer is kept between
 * calls, because slots are reused. Problems with settings are logged rather than thrown, so a
 * chain of setters carries on.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {

// Empty for a default-made handle and once the shared pointer has been released. The lock keeps
// only the shared pointer cell alive, not the Tweens it points to.
Tweens* TweenHandle::Owner() const {
    const std::shared_ptr<Tweens*> owner = _owner.lock();
    return owner ? *owner : nullptr;
}

TweenRecord* TweenHandle::Live(bool includeCompleting) const {
    Tweens* tweens = Owner();
    return tweens ? tweens->Find(_index, _generation, includeCompleting) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Live()) {
        // Refuses Ease::Count too. The earlier curve stays, whereas Evaluate would fall back to
        // Linear.
        if (static_cast<size_t>(ease) < static_cast<size_t>(Ease::Count)) {
            r->ease = ease;
        } else {
            Log::Error(
                fmt::format("Tween SetEase: unknown ease {}; kept {}", static_cast<int>(ease), EaseName(r->ease)));
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    TweenRecord* r = Live();
    if (!r) return *this;
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Error(fmt::format("Tween SetDelay: {} is not a length of time; ignored", seconds));
    } else if (r->state != TweenState::Waiting) {
        Log::Warning("Tween SetDelay: the tween has already started; ignored");
    } else {
        // Replaces what is left of the wait rather than adding to it: with 0.5 left, SetDelay(2)
        // waits 2 more seconds.
        r->delayLeft = seconds;
    }
    return *this;
}

// Unusable counts become a single play: 0, anything below -1, and -1 on a tween of no length. The
// loop type is stored in every case.
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    TweenRecord* r = Live();
    if (!r) return *this;
    if (count == 0 || count < -1) {
        Log::Warning(fmt::format("Tween SetLoops: {} plays makes no sense; it plays once", count));
        count = 1;
    } else if (count == -1 && r->duration <= 0.0f) {
        Log::Warning("Tween SetLoops: a tween of no length cannot loop forever; it plays once");
        count = 1;
    }
    r->loops = count;
    r->loopType = type;
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (TweenRecord* r = Live()) r->ignoreTimeScale = ignore;
    return *this;
}

// Adds only while the tween waits or runs; Completed() += also reaches one whose completion is
// being raised.
TweenHandle& TweenHandle::OnComplete(Callback callback) {
    if (TweenRecord* r = Live()) r->completed += std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Callback callback) {
    if (TweenRecord* r = Live()) r->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetId(int id) {
    if (TweenRecord* r = Live()) {
        r->id = id;
        // Only this handle remembers the new id. A copy made earlier reads it from the record
        // while that exists, then answers the old one.
        _id = id;
    }
    return *this;
}

int TweenHandle::Id() const {
    const TweenRecord* r = Live(true);
    return r ? r->id : _id;
}

void TweenHandle::Pause() {
    if (TweenRecord* r = Live()) r->paused = true;
}

void TweenHandle::Resume() {
    if (TweenRecord* r = Live()) r->paused = false;
}

bool TweenHandle::IsPaused() const {
    const TweenRecord* r = Live();
    return r && r->paused;
}

// Goes by slot and generation, not by id, so other tweens sharing the id keep running.
void TweenHandle::Cancel(bool callComplete) {
    if (Tweens* tweens = Owner()) tweens->Cancel(_index, _generation, callComplete);
}

// The record can outlast its target, so both are checked. Already false inside a completion
// callback.
bool TweenHandle::IsAlive() const {
    const TweenRecord* r = Live();
    return r && r->target;
}

// Removing works while the completion is being raised, so one callback can drop a later one.

TweenHandle::CompletedEvent& TweenHandle::CompletedEvent::operator+=(Callback callback) {
    if (TweenRecord* r = _handle.Live(true)) r->completed += std::move(callback);
    return *this;
}

TweenHandle::CompletedEvent& TweenHandle::CompletedEvent::operator-=(const Callback& callback) {
    if (TweenRecord* r = _handle.Live(true)) r->completed -= callback;
    return *this;
}

bool TweenHandle::CompletedEvent::Contains(const Callback& callback) const {
    const TweenRecord* r = _handle.Live(true);
    return r && r->completed.Contains(callback);
}

} // namespace Engine
