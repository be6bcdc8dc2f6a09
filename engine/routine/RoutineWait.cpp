/*
 * Builds the records behind the frame, clock and handle waits and passes them to the awaiting
 * routine's promise. The free functions fill in only a kind with its seconds or target; the
 * starting frame and clock reading are added once await_suspend calls Suspend. A handle wait can
 * go on without suspending, decided in await_ready or await_suspend.
 */
#include "engine/routine/RoutineWait.h"

#include "engine/core/Log.h"
#include "engine/routine/Routines.h"

#include <cmath>

namespace Engine {

namespace {

RoutineWait Frames(Routine::Wait::Kind kind) {
    Routine::Wait wait;
    wait.kind = kind;
    return RoutineWait(wait);
}

RoutineWait Seconds(Routine::Wait::Kind kind, double seconds, const char* what) {
    // NaN fails every ordered comparison, so it would slip past the check below and then never
    // count as elapsed.
    if (std::isnan(seconds)) {
        Log::Warning(std::string(what) + " was given NaN seconds; waiting one frame");
        return NextFrame();
    }
    if (seconds <= 0) return NextFrame();
    Routine::Wait wait;
    wait.kind = kind;
    wait.seconds = seconds;
    return RoutineWait(wait);
}

} // namespace

bool RoutineWait::await_ready() const {
    return _wait.kind == Routine::Wait::Kind::OtherRoutine && !IsRunning(_wait.target);
}

bool RoutineWait::await_suspend(Routine::Handle self) {
    if (_wait.kind == Routine::Wait::Kind::OtherRoutine && self.promise().IsSelf(_wait.target)) {
        Log::Error("A routine waited for its own handle, which would never finish; it goes on at once");
        // False resumes the routine without arming a wait, so its previous wait record stays
        // unused.
        return false;
    }
    self.promise().Suspend(_wait, self);
    return true;
}

RoutineWait NextFrame() { return Frames(Routine::Wait::Kind::NextFrame); }

RoutineWait EndOfFrame() { return Frames(Routine::Wait::Kind::EndOfFrame); }

RoutineWait WaitSeconds(double seconds) { return Seconds(Routine::Wait::Kind::ScaledSeconds, seconds, "WaitSeconds"); }

RoutineWait WaitRealSeconds(double seconds) {
    return Seconds(Routine::Wait::Kind::RealSeconds, seconds, "WaitRealSeconds");
}

RoutineWait operator co_await(const RoutineHandle& handle) {
    Routine::Wait wait;
    wait.kind = Routine::Wait::Kind::OtherRoutine;
    wait.target = handle;
    return RoutineWait(wait);
}

} // namespace Engine
