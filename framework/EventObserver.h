/*
 * Offers subscribe, call and dispose operations on one callback list, with OnDispose as the hook
 * for derived classes.
 */
#pragma once

#include "framework/EventArgs.h"
#include "framework/ObserverList.h"

namespace Zorvex::Tandrel {

// Permanent and one-off callbacks that take a sender and an argument object.
class EventObserver {
public:
    using Callback = Engine::Delegate<void(const void* sender, const EventArgs* args)>;

    EventObserver() = default;
    virtual ~EventObserver() = default;
    EventObserver(const EventObserver&) = delete;
    EventObserver& operator=(const EventObserver&) = delete;

    bool IsDisposed() const { return _isDisposed; }
    bool Subscribe(const Callback& callback);
    // Returns false when an equal callback is already held, permanent or one-off. A one-off still
    // counts as held while its batch runs, so it cannot subscribe itself again from inside its own
    // call.
    bool SubscribeOnce(const Callback& callback);
    bool Unsubscribe(const Callback& callback);
    void Clear();
    void Call(const void* sender, const EventArgs* args);
    int Count() const { return _lists.Count(); }

    virtual void Dispose();

protected:
    virtual void OnDispose() {}

private:
    void CheckSubscribe(const Callback& callback) const;

    ObserverList<const void*, const EventArgs*> _lists;
    bool _isDisposed = false;
};

} // namespace Zorvex::Tandrel
