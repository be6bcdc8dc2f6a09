#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {

// A singleton class names its scene object itself: `static constexpr std::string_view ClassName`.
template <class T>
concept NamedSingleton = requires {
    { T::ClassName } -> std::convertible_to<std::string_view>;
};

// Base of the scene components that exist once per scene. `Instance` finds the component in the
// active scene or makes it on its own object, kept across scene loads; once the recorded instance
// has been destroyed or the application quits, it hands out none. The state (instance, quitting
// latch) belongs to the scene, one per concrete T, so a new scene starts clean.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The one T of the active scene, or none once the class is quitting there.
    static T* Instance() {
        static_assert(NamedSingleton<T>, "a singleton needs `static constexpr std::string_view ClassName`");
        Engine::Scene* scene = Engine::Scene::TryActive();
        if (!scene) {
            Engine::Log::Error(std::string("[") + std::string(T::ClassName) + "] Instance: no active scene");
            return nullptr;
        }
        ClassState& state = StateIn(*scene);
        if (state.quitting) return nullptr;
        if (!state.instance) {
            state.instance = FindLive(*scene);
            if (!state.instance) state.instance = Create(*scene);
            if (T* live = state.instance.Get()) scene->KeepAcrossLoads(live->GetSceneObject());
        }
        return state.instance.Get();
    }

    // Destroys the recorded instance's object and forgets it; a later Instance finds or makes another.
    static void Unload() {
        Engine::Scene* scene = Engine::Scene::TryActive();
        if (!scene) return;
        ClassState& state = StateIn(*scene);
        if (T* live = state.instance.Get()) live->GetScene().Destroy(&live->GetSceneObject());
        state.instance.Reset();
    }

    // True once the class is quitting in the active scene (and when there is no scene).
    static bool IsQuitting() {
        Engine::Scene* scene = Engine::Scene::TryActive();
        return !scene || StateIn(*scene).quitting;
    }

    // Creation handling: a second component of the class destroys its own object (at the end of
    // the frame). A subclass may replace this altogether.
    void OnCreate() override {
        const ClassState& state = StateIn(GetScene());
        if (const T* live = state.instance.Get(); live && live->Id() != Id()) GetScene().Destroy(&GetSceneObject());
        OnComponentCreate();
    }

    // Only the recorded instance's end starts the shutdown: a duplicate going away does not.
    void OnDestroy() final {
        ClassState& state = StateIn(GetScene());
        if (state.instance.Id() == Id()) state.quitting = true;
        OnComponentDestroy();
    }

    void OnApplicationQuit() final {
        StateIn(GetScene()).quitting = true;
        OnApplicationQuitting();
    }

    virtual void OnComponentCreate() {}
    virtual void OnComponentDestroy() {}
    // The application is quitting; Instance already answers none.
    virtual void OnApplicationQuitting() {}

protected:
    SingletonComponent() = default;

private:
    // A scene service: made on first use, gone with the scene.
    struct ClassState {
        Engine::Ref<T> instance;
        bool quitting = false;
    };

    static ClassState& StateIn(Engine::Scene& scene) { return scene.Service<ClassState>(); }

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
