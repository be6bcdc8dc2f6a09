#pragma once

#include "engine/core/Delegate.h"
#include "framework/Errors.h"

#include <vector>

namespace Zorvex::Tandrel {

// The two callback lists shared by the event observers: permanent callbacks and one-off callbacks,
// each callback held at most once across both. Safe against changes during a call: a callback
// removed meanwhile is not run and nobody else is skipped; one-offs are taken out before they run,
// so a callback that throws never makes them run twice.
template <class... A>
class ObserverList {
public:
    using Callback = Engine::Delegate<void(A...)>;

    bool Contains(const Callback& callback) const { return Find(_callbacks, callback) || Find(_oneOffs, callback) || Find(_running, callback); }

    bool Add(const Callback& callback, bool oneOff) {
        if (Contains(callback)) return false;
        (oneOff ? _oneOffs : _callbacks).push_back({callback, false});
        return true;
    }

    // Removes every equal permanent entry; when there was none, every equal one-off entry.
    bool Remove(const Callback& callback) {
        if (RemoveFrom(_callbacks, callback)) return true;
        const bool fromPending = RemoveFrom(_oneOffs, callback);
        const bool fromRunning = RemoveFrom(_running, callback);
        return fromPending || fromRunning;
    }

    void Clear() {
        for (auto* list : {&_callbacks, &_oneOffs, &_running}) RemoveAllFrom(*list);
    }
    void ClearPermanent() { RemoveAllFrom(_callbacks); }

    int Count() const { return Live(_callbacks) + Live(_oneOffs) + Live(_running); }

    void Run(A... args) {
        CallScope scope(*this);
        // One-offs first; those subscribed while they run also run in this call.
        while (!_oneOffs.empty()) {
            if (!_running.empty()) break;  // a nested call is already working through them
            _running.swap(_oneOffs);
            RunningGuard guard(*this);
            for (guard.next = 0; guard.next < _running.size(); ++guard.next) {
                Entry entry = _running[guard.next];
                if (entry.removed || !entry.callback.IsAlive()) continue;
                entry.callback(args...);
            }
        }
        // Removals only mark entries during a call, so positions stay put; callbacks subscribed
        // meanwhile are reached as the length is read again.
        for (size_t i = 0; i < _callbacks.size(); ++i) {
            if (_callbacks[i].removed || !_callbacks[i].callback.IsAlive()) continue;
            Callback callback = _callbacks[i].callback;
            callback(args...);
        }
    }

private:
    struct Entry {
        Callback callback;
        bool removed;
    };

    struct CallScope {
        explicit CallScope(ObserverList& l) : list(l) { ++list._depth; }
        ~CallScope() {
            if (--list._depth == 0) list.Compact();
        }
        ObserverList& list;
    };

    // Puts back the one-offs that a throwing callback kept from running; drops the ones that ran.
    struct RunningGuard {
        explicit RunningGuard(ObserverList& l) : list(l) {}
        ~RunningGuard() {
            std::vector<Entry> unrun;
            for (size_t i = next + 1; i < list._running.size(); ++i)
                if (!list._running[i].removed) unrun.push_back(list._running[i]);
            list._running.clear();
            if (!unrun.empty()) list._oneOffs.insert(list._oneOffs.begin(), unrun.begin(), unrun.end());
        }
        ObserverList& list;
        size_t next = 0;
    };

    static bool Find(const std::vector<Entry>& list, const Callback& callback) {
        for (const auto& e : list)
            if (!e.removed && e.callback == callback) return true;
        return false;
    }
    static int Live(const std::vector<Entry>& list) {
        int n = 0;
        for (const auto& e : list) n += !e.removed;
        return n;
    }
    bool RemoveFrom(std::vector<Entry>& list, const Callback& callback) {
        bool removed = false;
        for (auto& e : list) {
            if (!e.removed && e.callback == callback) {
                e.removed = true;
                removed = true;
            }
        }
        if (removed && _depth == 0) Compact();
        return removed;
    }
    void RemoveAllFrom(std::vector<Entry>& list) {
        for (auto& e : list) e.removed = true;
        if (_depth == 0) Compact();
    }
    void Compact() {
        for (auto* list : {&_callbacks, &_oneOffs}) std::erase_if(*list, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> _callbacks;
    std::vector<Entry> _oneOffs;
    std::vector<Entry> _running;  // one-offs taken out by the call in progress
    int _depth = 0;
};

} // namespace Zorvex::Tandrel
