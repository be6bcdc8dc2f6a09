/*
 * Routes subscriptions and calls by key to separate observers held in an ordered map. Subscribing
 * goes through ObserverFor, which creates the observer when the key is new; the other operations
 * only look the key up and treat an unknown one as having nothing to do. Clearing one key keeps
 * its observer, whereas clearing the whole hub disposes the observers and drops the map entries.
 */
#pragma once

#include "framework/EventObserver.h"
#include "framework/ObserverMessages.h"

#include <map>
#include <memory>

namespace Zorvex::Tandrel {

// A keyed hub: one EventObserver per key, made on the first subscription to that key.
template <class TKey>
class MultiEventObserver {
public:
    using Listener = EventObserver::Callback;

    MultiEventObserver() = default;
    virtual ~MultiEventObserver() = default;
    MultiEventObserver(const MultiEventObserver&) = delete;
    MultiEventObserver& operator=(const MultiEventObserver&) = delete;

    bool IsDisposed() const { return _disposed; }

    bool Subscribe(const TKey& eventId, const Listener& listener) { return ObserverFor(eventId, listener).Subscribe(listener); }
    bool SubscribeOnce(const TKey& eventId, const Listener& listener) {
        return ObserverFor(eventId, listener).SubscribeOnce(listener);
    }
    bool Unsubscribe(const TKey& eventId, const Listener& listener) {
        if (!listener) throw ArgumentNullError("listener");
        const auto it = _eventListeners.find(eventId);
        return it != _eventListeners.end() && it->second->Unsubscribe(listener);
    }
    void Call(const TKey& eventId, const void* sender, const EventArgs* args) {
        if (_disposed) throw InvalidOperationError(ObserverMessages::MultiCallDisposed);
        // Checked before the lookup, so a null sender throws even for a key without subscribers.
        if (!sender) throw ArgumentNullError("sender");
        const auto it = _eventListeners.find(eventId);
        if (it == _eventListeners.end()) return;
        // Hold the observer while it runs, in case a callback clears the hub.
        std::shared_ptr<EventObserver> observer = it->second;
        observer->Call(sender, args);
    }
    bool Clear(const TKey& eventId) {
        if (_disposed) return false;
        const auto it = _eventListeners.find(eventId);
        if (it == _eventListeners.end()) return false;
        // The emptied observer stays in the map, so a second Clear of the same key still returns
        // true.
        it->second->Clear();
        return true;
    }
    // The hub stays usable afterwards: a later subscription to a dropped key gets a fresh
    // observer.
    void Clear() {
        for (auto& [key, observer] : _eventListeners) observer->Dispose();
        _eventListeners.clear();
    }
    virtual void Dispose() {
        if (_disposed) return;
        Clear();
        OnDispose();
        _disposed = true;
    }

protected:
    virtual void OnDispose() {}

private:
    EventObserver& ObserverFor(const TKey& eventId, const Listener& listener) {
        // Both checks come before the map is touched, so a rejected subscription leaves no entry
        // behind.
        if (_disposed) throw InvalidOperationError(ObserverMessages::MultiSubscribeDisposed);
        if (!listener) throw ArgumentNullError("listener");
        // Indexing inserts an empty pointer for a new key, which the next line fills; lookups
        // elsewhere use find so that they add nothing.
        auto& slot = _eventListeners[eventId];
        if (!slot) slot = std::make_shared<EventObserver>();
        return *slot;
    }

    std::map<TKey, std::shared_ptr<EventObserver>> _eventListeners;
    bool _disposed = false;
};

} // namespace Zorvex::Tandrel
