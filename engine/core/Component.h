#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

class SceneObject;
class Transform;
class Scene;

// Something attached to a scene object. The engine calls the hooks below; a subclass overrides the
// ones it needs. Overrides must stay public: the engine detects at AddComponent which per-step hooks
// a type overrides, so components without them cost nothing per frame.
//
// Order: OnCreate when added to an active object (inside AddComponent) or when its object first
// becomes active; OnEnable after it and on each later enable; OnStart once before the first per-frame
// step; OnDisable on each disable and before OnDestroy; OnDestroy once.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsStarted() const { return _started; }
    bool IsDestroyRequested() const { return _destroyRequested; }
    // Creation order across the scene: the order of per-frame hooks.
    uint64_t Order() const { return _order; }

    template <class T>
    T* GetComponent() const;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    enum Hooks : uint8_t { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4 };

    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) mask |= HookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>) mask |= HookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) mask |= HookLateUpdate;
        return mask;
    }

    // Count of engine routines hosted here; kept by the routine module so deactivation can skip
    // components that host none.
    uint32_t HostedRoutineCount() const { return _hostedRoutines; }

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Routines;  // keeps the hosted-routine count

    SceneObject* _owner = nullptr;
    uint64_t _order = 0;
    uint32_t _hostedRoutines = 0;
    uint8_t _hooks = 0;
    bool _enabled = true;
    bool _created = false;    // OnCreate has run
    bool _live = false;       // OnEnable has run without a matching OnDisable
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    bool _destroyed = false;  // destroy hooks have run
};

} // namespace Engine
