#pragma once

#include "engine/core/Delegate.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A list of callbacks. Raising calls them in the order added; a callback removed during a raise
// is not called and nobody else is skipped; one added during a raise runs from the next raise.
// Callbacks whose target object has been destroyed are skipped and dropped.
template <class Signature>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    using Callback = Delegate<R(A...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(Callback callback) {
        if (!callback) return;
        _entries.push_back(std::make_unique<Entry>(Entry{std::move(callback), false}));
    }
    Event& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    Event& operator-=(const Callback& callback) {
        Remove(callback);
        return *this;
    }

    // Removes the last registration equal to `callback`.
    bool Remove(const Callback& callback) {
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& e = *_entries[i];
            if (!e.removed && e.callback == callback) {
                Drop(i);
                return true;
            }
        }
        return false;
    }

    // Removes every registration equal to `callback`; returns how many.
    int RemoveAll(const Callback& callback) {
        int removed = 0;
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& e = *_entries[i];
            if (!e.removed && e.callback == callback) {
                Drop(i);
                ++removed;
            }
        }
        return removed;
    }

    void Clear() {
        if (_raising == 0) {
            _entries.clear();
            return;
        }
        for (auto& e : _entries) e->removed = true;
        _compact = true;
    }

    bool Contains(const Callback& callback) const {
        for (const auto& e : _entries)
            if (!e->removed && e->callback == callback) return true;
        return false;
    }

    int Count() const {
        int n = 0;
        for (const auto& e : _entries) n += !e->removed;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Raise(A... args) {
        RaiseScope scope(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = *_entries[i];
            if (e.removed) continue;
            if (!e.callback.IsAlive()) {
                e.removed = true;
                _compact = true;
                continue;
            }
            e.callback(args...);
        }
    }
    void operator()(A... args) { Raise(args...); }

    // Raises and hands every callback's answer to `onResult`, in order.
    template <class F>
    void RaiseEach(F&& onResult, A... args)
        requires(!std::is_void_v<R>)
    {
        RaiseScope scope(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = *_entries[i];
            if (e.removed || !e.callback.IsAlive()) continue;
            onResult(e.callback(args...));
        }
    }

    // Raises and answers the last callback's value; none without callbacks.
    std::optional<R> RaiseLast(A... args)
        requires(!std::is_void_v<R>)
    {
        std::optional<R> result;
        RaiseEach([&result](R value) { result = std::move(value); }, args...);
        return result;
    }

private:
    struct Entry {
        Callback callback;
        bool removed;
    };

    struct RaiseScope {
        explicit RaiseScope(Event& event) : e(event) { ++e._raising; }
        ~RaiseScope() {
            if (--e._raising == 0 && e._compact) {
                std::erase_if(e._entries, [](const auto& entry) { return entry->removed; });
                e._compact = false;
            }
        }
        Event& e;
    };

    void Drop(size_t i) {
        if (_raising == 0) {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            _entries[i]->removed = true;
            _compact = true;
        }
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    int _raising = 0;
    bool _compact = false;
};

} // namespace Engine
