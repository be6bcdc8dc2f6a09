#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Engine {

// The frame and clock waits a routine co_awaits, and the wait for another started routine.
class RoutineWait {
public:
    using RoutineWaitTag = void;

    explicit RoutineWait(const Routine::Wait& wait) : _wait(wait) {}

    // Waiting for a routine that is not running goes on at once; every other wait suspends.
    bool await_ready() const;
    bool await_suspend(Routine::Handle self);
    void await_resume() const noexcept {}

private:
    Routine::Wait _wait;
};

// Resumes in the next frame's Routines phase (also when yielded during this frame's).
RoutineWait NextFrame();
// Resumes in this frame's EndOfFrame phase, after the late-step hooks and rendering; yielded
// outside a frame (or during the EndOfFrame phase), at the end of the next frame.
RoutineWait EndOfFrame();
// Resumes in the first Routines phase at which this many scaled seconds have passed since the
// wait began; stands still while the time scale is 0. Zero or less waits one frame.
RoutineWait WaitSeconds(double seconds);
// As WaitSeconds, in unscaled time.
RoutineWait WaitRealSeconds(double seconds);
// `co_await handle;` waits until that routine finishes or is stopped; tested each Routines phase.
RoutineWait operator co_await(const RoutineHandle& handle);

} // namespace Engine
