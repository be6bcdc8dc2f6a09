#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace Engine {

// The event of a UI control (a click, a value change). Two lists: listeners bound by the template
// that built the control run first, then listeners added at run time, each in the order added.
// Adding the same listener twice runs it twice; RemoveListener drops every run-time registration
// of that listener; RemoveAllListeners drops the run-time ones and keeps the template's.
// Identity is the Delegate's: the same operation on the same object.
template <class... Args>
class UIEvent {
public:
    using Listener = Delegate<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // For template builders: part of the control as saved, untouched by RemoveAllListeners.
    void AddPersistentListener(Listener listener) { _persistent.Add(std::move(listener)); }
    void RemovePersistentListener(const Listener& listener) { _persistent.RemoveAll(listener); }

    void AddListener(Listener listener) { _runtime.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { _runtime.RemoveAll(listener); }
    void RemoveAllListeners() { _runtime.Clear(); }

    int PersistentListenerCount() const { return _persistent.Count(); }
    int ListenerCount() const { return _runtime.Count(); }
    bool HasListeners() const { return !_persistent.Empty() || !_runtime.Empty(); }

    void Invoke(Args... args) {
        _persistent.Raise(args...);
        _runtime.Raise(args...);
    }

private:
    Event<void(Args...)> _persistent;
    Event<void(Args...)> _runtime;
};

} // namespace Engine
