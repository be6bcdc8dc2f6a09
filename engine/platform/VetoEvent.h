#pragma once

#include "engine/core/Delegate.h"

#include <memory>
#include <vector>

namespace Engine {

// A list of bool() callbacks asked as one question: any false answer vetoes. Every callback is
// asked, even after a veto, so each subscriber hears the question. Add / remove during an ask
// behave as for Event: a removed callback is not asked, an added one is asked from the next time.
class VetoEvent {
public:
    using Callback = Delegate<bool()>;

    VetoEvent() = default;
    VetoEvent(const VetoEvent&) = delete;
    VetoEvent& operator=(const VetoEvent&) = delete;

    void Add(Callback callback);
    VetoEvent& operator+=(Callback callback);
    VetoEvent& operator-=(const Callback& callback);
    bool Remove(const Callback& callback);  // the last registration equal to `callback`
    void Clear();
    bool Contains(const Callback& callback) const;
    int Count() const;
    bool Empty() const { return Count() == 0; }

    // True when nobody vetoed (also with no callbacks at all).
    bool Ask();

private:
    struct Entry {
        Callback callback;
        bool removed = false;
    };

    void Drop(size_t index);
    void EndAsk();

    std::vector<std::unique_ptr<Entry>> _entries;
    int _asking = 0;
    bool _compact = false;
};

} // namespace Engine
