#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <atomic>
#include <concepts>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {

// A singleton class names its scene object itself: `static constexpr std::string_view ClassName`.
template <class T>
concept NamedSingleton = requires {
    { T::ClassName } -> std::convertible_to<std::string_view>;
};

// Base of the scene components that exist once for the whole run. `Instance` finds the component
// in the scene or makes it on its own object, kept across scene loads; once the recorded instance
// has been destroyed or the application quits, it hands out none. State is per concrete T.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The one T, or none once the class is quitting.
    static T* Instance() {
        static_assert(NamedSingleton<T>, "a singleton needs `static constexpr std::string_view ClassName`");
        ClassState& state = State();
        if (state.quitting.load()) return nullptr;
        std::lock_guard lock(state.lock);
        if (!state.instance) {
            Engine::Scene* scene = Engine::Scene::TryActive();
            if (!scene) {
                Engine::Log::Error(std::string("[") + std::string(T::ClassName) + "] Instance: no active scene");
                return nullptr;
            }
            state.instance = FindLive(*scene);
            if (!state.instance) state.instance = Create(*scene);
            if (T* live = state.instance.Get()) scene->KeepAcrossLoads(live->GetSceneObject());
        }
        return state.instance.Get();
    }

    // Destroys the recorded instance's object and forgets it; a later Instance finds or makes another.
    static void Unload() {
        ClassState& state = State();
        std::lock_guard lock(state.lock);
        if (T* live = state.instance.Get()) live->GetScene().Destroy(&live->GetSceneObject());
        state.instance.Reset();
    }

    // Test-only: forgets the instance and the quitting latch, which outlive a test's scene.
    static void ResetForTests() {
        ClassState& state = State();
        std::lock_guard lock(state.lock);
        state.instance.Reset();
        state.quitting.store(false);
    }

    static bool IsQuitting() { return State().quitting.load(); }

    // Creation handling: a second component of the class destroys its own object (at the end of
    // the frame). A subclass may replace this altogether.
    void OnCreate() override {
        ClassState& state = State();
        std::lock_guard lock(state.lock);
        if (const T* live = state.instance.Get(); live && live->Id() != Id()) GetScene().Destroy(&GetSceneObject());
        OnComponentCreate();
    }

    // Only the recorded instance's end starts the shutdown: a duplicate going away does not.
    void OnDestroy() final {
        ClassState& state = State();
        std::lock_guard lock(state.lock);
        if (state.instance.Id() == Id()) state.quitting.store(true);
        OnComponentDestroy();
    }

    void OnApplicationQuit() final {
        State().quitting.store(true);
        OnApplicationQuitting();
    }

    virtual void OnComponentCreate() {}
    virtual void OnComponentDestroy() {}
    // The application is quitting; Instance already answers none.
    virtual void OnApplicationQuitting() {}

protected:
    SingletonComponent() = default;

private:
    struct ClassState {
        Engine::Ref<T> instance;
        std::recursive_mutex lock;  // re-entrant: adding the component runs OnCreate, which locks again
        std::atomic<bool> quitting{false};
    };

    static ClassState& State() {
        static ClassState state;
        return state;
    }

    // A component already in the scene, active or not, that is not on its way out.
    static Engine::Ref<T> FindLive(const Engine::Scene& scene) {
        T* first = scene.template FindObjectOfType<T>(true);
        if (!first || !IsLeaving(*first)) return first;
        std::vector<T*> all;
        scene.template FindObjectsOfType<T>(all, true);
        for (T* candidate : all)
            if (!IsLeaving(*candidate)) return candidate;
        return nullptr;
    }

    static bool IsLeaving(const T& component) {
        return component.IsDestroyRequested() || component.GetSceneObject().IsDestroyRequested();
    }

    static Engine::Ref<T> Create(Engine::Scene& scene) {
        // Creation hooks run at once, also when asked while a template is being built.
        Engine::Scene::ImmediateScope immediate(scene);
        Engine::SceneObject& object = scene.CreateObject(std::string(T::ClassName));
        return object.AddComponent<T>();
    }
};

} // namespace Zorvex::Tandrel
