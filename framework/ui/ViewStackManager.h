#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/SafeAreaMargins.h"
#include "framework/ui/ViewStack.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zorvex::Tandrel {

// Owns the named view stacks of one UI container: makes each stack a full-screen child canvas of
// the container, finds, clears and removes stacks, and moves input focus between them. Whenever a
// view has been pushed on a stack or popped from it, the stacks' focus is recomputed from that
// stack downwards: a stack's views have focus when no stack above it blocks input and holds an
// entry. All managers share one input event system; the first makes it, the last destroys it.
class ViewStackManager {
public:
    // `safeArea` is what stacks added with `useSafeArea` are inset by.
    ViewStackManager(Engine::RectTransform& container, bool persistent, SafeAreaMargins safeArea = {});
    ~ViewStackManager();
    ViewStackManager(const ViewStackManager&) = delete;
    ViewStackManager& operator=(const ViewStackManager&) = delete;

    // The input event system shared by all managers, or none.
    static Engine::EventSystem* EventSystem();
    // Managers made and not yet disposed.
    static int ManagerCount();

    Engine::RectTransform* Container() const { return _container.Get(); }
    const SafeAreaMargins& SafeArea() const { return _safeArea; }
    bool IsDisposed() const { return _disposed; }

    // The stack registered under the name, or none.
    IViewStack* operator[](std::string_view name) const;
    IViewStack* Find(std::string_view name) const { return (*this)[name]; }

    // A full-screen stack. `depth` is not used: stacks lie in the order they are added.
    template <class TViewStack>
    TViewStack* AddViewStack(const std::string& name, int depth, bool blocksInput, bool addRaycaster,
                             bool useSafeArea) {
        return AddViewStack<TViewStack>(name, depth, blocksInput, addRaycaster, useSafeArea, glm::vec2(0.0f),
                                        glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    }
    // Creates, registers and initialises a stack of kind TViewStack on a new child of the container.
    // None when disposed; a name already registered is refused (ArgumentError) before anything is made.
    template <class TViewStack>
    TViewStack* AddViewStack(const std::string& name, int /*depth*/, bool blocksInput, bool addRaycaster,
                             bool useSafeArea, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin,
                             glm::vec2 offsetMax) {
        static_assert(std::is_base_of_v<ViewStack, TViewStack>, "a view stack derives from ViewStack");
        const StackPlacement placement{anchorMin, anchorMax, offsetMin, offsetMax};
        return static_cast<TViewStack*>(AddStack(name, blocksInput, addRaycaster, useSafeArea, placement,
                                                 [](Engine::SceneObject& o) -> ViewStack* {
                                                     return o.AddComponent<TViewStack>();
                                                 }));
    }

    bool ContainsViewStack(std::string_view name) const;
    bool RemoveViewStack(std::string_view name);
    void RemoveAllViewStacks();
    void ClearAllViews();
    void Dispose();

    // Listeners of every stack's events.
    void OnViewPushed(IViewStack& pushedStack);
    void OnViewPopped(IViewStack& poppedStack);

private:
    struct StackPlacement {
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 offsetMin;
        glm::vec2 offsetMax;
    };
    struct Entry {
        std::string name;
        Engine::Ref<ViewStack> stack;
    };
    using StackFactory = std::function<ViewStack*(Engine::SceneObject&)>;

    ViewStack* AddStack(const std::string& name, bool blocksInput, bool addRaycaster, bool useSafeArea,
                        const StackPlacement& placement, const StackFactory& makeStack);
    void SetUpEventSystem(Engine::Scene& scene);
    void Subscribe(ViewStack& stack);
    void Unsubscribe(ViewStack& stack);
    // The live registered stacks with their depths, highest first. A copy: focus hooks may add or
    // remove stacks while the caller walks it.
    std::vector<std::pair<int, IViewStack*>> StacksByDepth() const;
    static bool HoldsBlockingEntry(const IViewStack& stack);

    // Shared by the managers of one scene.
    struct SceneState {
        Engine::Ref<Engine::EventSystem> eventSystem;
        int managerCount = 0;
    };
    static SceneState* ActiveState();

    Engine::Scene* _scene;
    std::vector<Entry> _viewStacks;  // in the order added
    Engine::Ref<Engine::RectTransform> _container;
    SafeAreaMargins _safeArea;
    bool _disposed = false;
};

} // namespace Zorvex::Tandrel
