#pragma once

#include <cstdint>

namespace Engine {

class Component;

// Steps of a frame that modules hook into, in frame order. Per-frame hooks run between
// FixedTriggers and Routines, late-step hooks between Animation and Render, and deferred destroys
// after EndOfFrame.
enum class FramePhase : uint8_t {
    Input,          // input for this frame
    FixedStep,      // once per fixed step, before the fixed-step hooks (physics)
    FixedTriggers,  // once per fixed step, after the fixed-step hooks (trigger callbacks)
    Routines,       // routines waiting for the next frame or for seconds
    Tweens,         // tweens and delayed calls
    Navigation,     // navigation agents
    Animation,      // animators and their events
    Render,         // drawing (window backend)
    EndOfFrame,     // routines waiting for the end of the frame
    Count
};

// A per-scene engine module (routines, tweens, physics...). Made on first use through
// Scene::Service<T>(), destroyed after every scene object.
class SceneService {
public:
    virtual ~SceneService() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
    // A component's object went inactive (only components that host routines are reported).
    virtual void OnComponentDeactivated(Component& /*component*/) {}
    // A component is being destroyed (after its destroy hook, before it is freed).
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    virtual void OnSceneLoaded() {}
};

} // namespace Engine
