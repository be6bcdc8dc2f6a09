#pragma once

#include "engine/core/Delegate.h"

#include <vector>

namespace Zorvex::Project {

// An event raised once for the subscribers it has when raised, which it drops: a subscriber added
// while it is being raised (a replayed request that waits again, a caller subscribing anew) is
// kept for the next raise instead of being dropped with the others. Removing a subscriber during a
// raise keeps it from being called.
class OneShotEvent {
public:
    using Callback = Engine::Delegate<void()>;

    OneShotEvent() = default;
    OneShotEvent(const OneShotEvent&) = delete;
    OneShotEvent& operator=(const OneShotEvent&) = delete;

    void Add(Callback callback);
    OneShotEvent& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    OneShotEvent& operator-=(const Callback& callback) {
        Remove(callback);
        return *this;
    }
    // Removes every registration equal to `callback`.
    bool Remove(const Callback& callback);
    bool Contains(const Callback& callback) const;
    void Clear();
    int Count() const;
    bool Empty() const { return Count() == 0; }
    // Calls the present subscribers in the order added, then forgets them.
    void Raise();
    void operator()() { Raise(); }

private:
    std::vector<Callback> _callbacks;
    std::vector<Callback>* _raising = nullptr;  // the subscribers being called now
};

} // namespace Zorvex::Project
