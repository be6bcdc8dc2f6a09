#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "framework/SingletonComponent.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Zorvex::Tandrel {

// The scene component on which objects that are not components themselves run their routines,
// with delayed calls, per-frame tick functions and frame-count delays on top. Exists once, kept
// across scene loads. A started routine is known by its handle only: every operation that hands
// back "the routine" answers its handle, which both stopping forms take.
class RoutineUtils final : public SingletonComponent<RoutineUtils> {
public:
    static constexpr std::string_view ClassName = "RoutineUtils";

    // The engine keeps no hierarchy or save flags, so there is nothing to hide the object from.
    void OnComponentCreate() override {}

    // Calls `method` after `waitTime` seconds of game time (standing still at time scale 0; zero or
    // less waits one frame). An empty handle without a method.
    Engine::RoutineHandle WaitAndCallMethod(std::function<void()> method, float waitTime);
    Engine::RoutineHandle WaitAndCallMethod(std::function<void(const std::string&)> method, std::string param,
                                            float waitTime);
    // Texts take the form above.
    template <class T>
        requires(!std::is_convertible_v<T, std::string>)
    Engine::RoutineHandle WaitAndCallMethod(std::type_identity_t<std::function<void(T)>> method, T param,
                                            float waitTime);

    // Calls `method` with the last frame's length now and then once a frame, until a call answers
    // false. An empty handle without a method.
    Engine::RoutineHandle StartNonComponent(std::function<bool(float)> method);
    template <class T>
    Engine::RoutineHandle StartNonComponent(std::type_identity_t<std::function<bool(float, T)>> method, T parameter);

    // Lets `frameCount` frames pass, calls `callback` and ends a frame later; with 0 or less the
    // callback runs inside this call. An empty handle without a callback.
    Engine::RoutineHandle DelayForFrameCount(int frameCount, std::function<void()> callback);

    // Stops a routine started on this runner; an empty handle, or one of another runner, is ignored.
    void StopNonComponent(const Engine::RoutineHandle& routine);
    void StopAllRoutines();

private:
    static double CheckedWait(float waitTime);
    template <class T>
    static Engine::Routine CallAfter(std::function<void(T)> method, T param, double seconds);
    template <class T>
    static Engine::Routine TickWith(std::function<bool(float, T)> method, T parameter, const Engine::Time* time);
};

template <class T>
Engine::Routine RoutineUtils::CallAfter(std::function<void(T)> method, T param, double seconds) {
    co_await Engine::WaitSeconds(seconds);
    method(std::move(param));
}

template <class T>
Engine::Routine RoutineUtils::TickWith(std::function<bool(float, T)> method, T parameter, const Engine::Time* time) {
    while (method(time->deltaTime(), parameter)) co_await Engine::NextFrame();
}

template <class T>
    requires(!std::is_convertible_v<T, std::string>)
Engine::RoutineHandle RoutineUtils::WaitAndCallMethod(std::type_identity_t<std::function<void(T)>> method, T param,
                                                      float waitTime) {
    if (!method) return {};
    return Engine::StartRoutine(*this, CallAfter<T>(std::move(method), std::move(param), CheckedWait(waitTime)));
}

template <class T>
Engine::RoutineHandle RoutineUtils::StartNonComponent(std::type_identity_t<std::function<bool(float, T)>> method,
                                                      T parameter) {
    if (!method) return {};
    return Engine::StartRoutine(*this, TickWith<T>(std::move(method), std::move(parameter), &GetScene().GetTime()));
}

} // namespace Zorvex::Tandrel
