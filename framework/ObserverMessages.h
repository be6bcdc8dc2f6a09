/*
 * Holds the fixed texts of the errors thrown on subscribing to or calling a disposed observer,
 * with a separate pair for the keyed hub.
 */
#pragma once

namespace Zorvex::Tandrel::ObserverMessages {

inline constexpr const char* SubscribeDisposed =
    "The event observer has already been disposed of. You cannot subscribe to this observer.";
inline constexpr const char* CallDisposed = "Cannot execute Call on a disposed EventObserver.";
inline constexpr const char* MultiSubscribeDisposed = "Cannot subscribe to a disposed MultiEventObserver.";
inline constexpr const char* MultiCallDisposed = "Cannot issue an event Call to a disposed MultiEventObserver.";

} // namespace Zorvex::Tandrel::ObserverMessages
