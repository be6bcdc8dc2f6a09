/*
 * Holds the fixed error texts for using a disposed timer and for a negative time index.
 */
#pragma once

namespace Zorvex::Tandrel::TimerMessages {

// Being inline, each constant is one object shared by the source files that include this header;
// constexpr also makes the pointer itself constant, so code cannot point it at another text.
inline constexpr const char* BeginDisposed = "Cannot start a timer that has been disposed of.";
inline constexpr const char* StopDisposed = "Cannot stop a timer that has been disposed of.";
inline constexpr const char* ResetDisposed = "Cannot reset a timer that has been disposed of.";
inline constexpr const char* PauseDisposed = "Cannot pause a timer that has been disposed of.";
inline constexpr const char* ResumeDisposed = "Cannot resume a timer that has been disposed of.";
inline constexpr const char* RestoreDisposed = "Cannot restore a timer that has been disposed of.";
inline constexpr const char* NewLapDisposed = "Cannot start new lap for a timer that has been disposed of.";
inline constexpr const char* SubscribeDisposed = "Cannot subscribe to a countdown timer that has been disposed of.";
inline constexpr const char* UnsubscribeDisposed =
    "Cannot unsubscribe from a countdown timer that has been disposed of.";
// Fits negative values only: -1 is below the limit, 0 is not.
inline constexpr const char* TimeIndexBelowZero = "The supplied 'timeIndex' cannot be below 0.";

} // namespace Zorvex::Tandrel::TimerMessages
