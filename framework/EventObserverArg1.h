/*
 * Guards a callback list whose callbacks take one value of a type chosen at compile time, with no
 * sender. Subscribing checks the disposed flag and then the callback, and the list refuses
 * duplicates. A call rejects null for pointer-like argument types and passes other values through.
 * Dispose empties the permanent callbacks, runs the OnDispose hook and only then sets the flag.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/ObserverList.h"
#include "framework/ObserverMessages.h"

#include <memory>
#include <type_traits>

namespace Zorvex::Tandrel {

// Permanent and one-off callbacks that take one typed argument.
template <class TArg>
class EventObserverArg1 {
public:
    using Handler = Engine::Delegate<void(TArg)>;

    EventObserverArg1() = default;
    virtual ~EventObserverArg1() = default;
    EventObserverArg1(const EventObserverArg1&) = delete;
    EventObserverArg1& operator=(const EventObserverArg1&) = delete;

    bool IsDisposed() const { return _isDisposed; }

    bool Subscribe(const Handler& callback) {
        CheckSubscribe(callback);
        return _lists.Add(callback, false);
    }
    bool SubscribeOnce(const Handler& callback) {
        CheckSubscribe(callback);
        return _lists.Add(callback, true);
    }
    bool Unsubscribe(const Handler& callback) {
        if (_isDisposed) return false;
        if (!callback) throw ArgumentNullError("callback");
        return _lists.Remove(callback);
    }
    void Clear() {
        if (!_isDisposed) _lists.Clear();
    }
    void Call(TArg arg) {
        if (_isDisposed) throw InvalidOperationError(ObserverMessages::CallDisposed);
        // Decided at compile time, because comparing with nullptr would not compile for a type
        // such as int. With an int argument 0 is passed on; with a pointer type null throws before
        // any callback runs.
        if constexpr (IsNullable) {
            if (arg == nullptr) throw ArgumentNullError("arg");
        }
        _lists.Run(arg);
    }
    int Count() const { return _lists.Count(); }

    virtual void Dispose() {
        if (_isDisposed) return;
        _lists.ClearPermanent();
        OnDispose();
        _isDisposed = true;
    }

protected:
    virtual void OnDispose() {}

private:
    template <class T>
    struct Nullable : std::is_pointer<T> {};
    template <class T>
    struct Nullable<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct Nullable<Engine::Ref<T>> : std::true_type {};
    // The decay strips references and const first, so an argument declared as const
    // std::shared_ptr<T>& is still recognised as nullable.
    static constexpr bool IsNullable = Nullable<std::decay_t<TArg>>::value;

    void CheckSubscribe(const Handler& callback) const {
        if (_isDisposed) throw InvalidOperationError(ObserverMessages::SubscribeDisposed);
        if (!callback) throw ArgumentNullError("callback");
    }

    ObserverList<TArg> _lists;
    bool _isDisposed = false;
};

} // namespace Zorvex::Tandrel
