/*
 * Runs delayed calls, per-frame ticks and frame-count delays as coroutines hosted on this
 * component. The starters answer an empty function with an empty handle; otherwise they move their
 * arguments into a small coroutine and start it here. The coroutines take functions and texts by
 * value, because they go on running after the starting call has returned.
 */
#include "framework/RoutineUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace Zorvex::Tandrel {

namespace {

Engine::Routine CallAfterSeconds(std::function<void()> method, double seconds) {
    co_await Engine::WaitSeconds(seconds);
    method();
}

Engine::Routine CallWithTextAfterSeconds(std::function<void(const std::string&)> method, std::string param,
                                         double seconds) {
    co_await Engine::WaitSeconds(seconds);
    method(param);
}

// The frame length is read again through the pointer on each pass. The method is asked before the
// wait, so a first answer of false ends the routine without waiting a frame.
Engine::Routine TickEachFrame(std::function<bool(float)> method, const Engine::Time* time) {
    while (method(time->deltaTime())) co_await Engine::NextFrame();
}

Engine::Routine AfterFrames(int frameCount, std::function<void()> callback) {
    for (int frame = 0; frame < frameCount; ++frame) co_await Engine::NextFrame();
    callback();
    // Keeps the routine going one frame past the callback: with a frameCount of 2 it waits twice,
    // calls, then waits a third time.
    co_await Engine::NextFrame();
}

} // namespace

double RoutineUtils::CheckedWait(float waitTime) {
    // Only NaN is replaced; negative and infinite waits pass through unchanged.
    if (!std::isnan(waitTime)) return waitTime;
    Engine::Log::Warning("[RoutineUtils] WaitAndCallMethod: the wait is not a number; waiting one frame");
    return 0.0;
}

Engine::RoutineHandle RoutineUtils::WaitAndCallMethod(std::function<void()> method, float waitTime) {
    if (!method) return {};
    return Engine::StartRoutine(*this, CallAfterSeconds(std::move(method), CheckedWait(waitTime)));
}

Engine::RoutineHandle RoutineUtils::WaitAndCallMethod(std::function<void(const std::string&)> method,
                                                      std::string param, float waitTime) {
    if (!method) return {};
    return Engine::StartRoutine(*this,
                                CallWithTextAfterSeconds(std::move(method), std::move(param), CheckedWait(waitTime)));
}

Engine::RoutineHandle RoutineUtils::StartNonComponent(std::function<bool(float)> method) {
    if (!method) return {};
    return Engine::StartRoutine(*this, TickEachFrame(std::move(method), &GetScene().GetTime()));
}

Engine::RoutineHandle RoutineUtils::DelayForFrameCount(int frameCount, std::function<void()> callback) {
    if (!callback) return {};
    return Engine::StartRoutine(*this, AfterFrames(frameCount, std::move(callback)));
}

void RoutineUtils::StopNonComponent(const Engine::RoutineHandle& routine) {
    if (routine.IsEmpty()) return;
    // The engine's stop call takes just the handle, so the host must be compared here to keep
    // other components' routines running.
    if (routine.Host() != Id()) {
        Engine::Log::Warning("[RoutineUtils] StopNonComponent: the routine runs on another component; not stopped");
        return;
    }
    Engine::StopRoutine(routine);
}

void RoutineUtils::StopAllRoutines() { Engine::StopAllRoutines(*this); }

} // namespace Zorvex::Tandrel
