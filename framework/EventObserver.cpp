/*
 * Guards a callback list with state and argument checks; the list itself stores, matches and runs
 * the callbacks. Once the observer is disposed, subscribing and calling throw, while
 * unsubscribing, clearing and a second Dispose do nothing. The state is checked first, so a
 * disposed observer reports that even when the argument is empty too.
 */
#include "framework/EventObserver.h"

#include "framework/ObserverMessages.h"

namespace Zorvex::Tandrel {

void EventObserver::CheckSubscribe(const Callback& callback) const {
    if (_isDisposed) throw InvalidOperationError(ObserverMessages::SubscribeDisposed);
    if (!callback) throw ArgumentNullError("callback");
}

bool EventObserver::Subscribe(const Callback& callback) {
    CheckSubscribe(callback);
    return _lists.Add(callback, false);
}

bool EventObserver::SubscribeOnce(const Callback& callback) {
    CheckSubscribe(callback);
    return _lists.Add(callback, true);
}

bool EventObserver::Unsubscribe(const Callback& callback) {
    if (_isDisposed) return false;
    if (!callback) throw ArgumentNullError("callback");
    return _lists.Remove(callback);
}

void EventObserver::Clear() {
    if (_isDisposed) return;
    _lists.Clear();
}

void EventObserver::Call(const void* sender, const EventArgs* args) {
    if (_isDisposed) throw InvalidOperationError(ObserverMessages::CallDisposed);
    // Only the sender is checked; a null args goes on to the callbacks, which must expect it.
    if (!sender) throw ArgumentNullError("sender");
    _lists.Run(sender, args);
}

void EventObserver::Dispose() {
    if (_isDisposed) return;
    _lists.ClearPermanent();
    OnDispose();
    _isDisposed = true;
}

} // namespace Zorvex::Tandrel
