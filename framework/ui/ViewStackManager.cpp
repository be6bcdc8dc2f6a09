/*
 * Builds named view stacks under one container, each on its own object with a canvas, and decides
 * which of them have focus. When a stack reports a push or pop, its depth is compared with the
 * others', and focus flows down from the top until it has reached a stack that blocks input and
 * holds a view. Managers of one scene share an event system and a count through the scene's
 * SceneState: the constructor adds to the count, Dispose takes off, and the last to go destroys
 * the event system. After Dispose a manager makes no more stacks.
 */
#include "framework/ui/ViewStackManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/Errors.h"
#include "framework/ui/UIRoot.h"

#include <algorithm>

namespace Zorvex::Tandrel {

ViewStackManager::ViewStackManager(Engine::RectTransform& container, bool persistent, SafeAreaMargins safeArea)
    : _scene(&container.GetScene()), _container(&container), _safeArea(safeArea) {
    Engine::Scene& scene = *_scene;
    if (persistent) scene.KeepAcrossLoads(container.GetSceneObject());
    SetUpEventSystem(scene);
    ++scene.Service<SceneState>().managerCount;
}

ViewStackManager::~ViewStackManager() { Dispose(); }

ViewStackManager::SceneState* ViewStackManager::ActiveState() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? &scene->Service<SceneState>() : nullptr;
}

Engine::EventSystem* ViewStackManager::EventSystem() {
    const SceneState* state = ActiveState();
    return state ? state->eventSystem.Get() : nullptr;
}

int ViewStackManager::ManagerCount() {
    const SceneState* state = ActiveState();
    return state ? state->managerCount : 0;
}

// An event system already current in the scene is adopted, so a second manager makes no duplicate.
void ViewStackManager::SetUpEventSystem(Engine::Scene& scene) {
    Engine::EventSystem* eventSystem = Engine::EventSystem::TryCurrent(scene);
    if (!eventSystem) {
        // Made with its hooks at once, also when asked while a template is being built.
        Engine::Scene::ImmediateScope immediate(scene);
        Engine::SceneObject& object = scene.CreateObject("EventSystem");
        eventSystem = object.AddComponent<Engine::EventSystem>();
        object.AddComponent<Engine::StandaloneInputModule>();
    }
    scene.Service<SceneState>().eventSystem = eventSystem;
    scene.KeepAcrossLoads(eventSystem->GetSceneObject());
}

IViewStack* ViewStackManager::operator[](std::string_view name) const {
    for (const Entry& entry : _viewStacks)
        if (entry.name == name) return entry.stack.Get();
    return nullptr;
}

ViewStack* ViewStackManager::AddStack(const std::string& name, bool blocksInput, bool addRaycaster, bool useSafeArea,
                                      const StackPlacement& placement, const StackFactory& makeStack) {
    if (_disposed) {
        Engine::Log::Warning("[ViewStackManager] AddViewStack - the manager is disposed; no stack " + name);
        return nullptr;
    }
    // Refused before anything is made, so a failed add leaves nothing under the container.
    if (ContainsViewStack(name))
        throw ArgumentError("An item with the same key has already been added. Key: " + name, "name");
    Engine::RectTransform* container = _container.Get();
    if (!container) {
        Engine::Log::Error("[ViewStackManager] AddViewStack - the container is gone; no stack " + name);
        return nullptr;
    }

    Engine::SceneObject& object = container->GetScene().CreateObject<Engine::RectTransform>(name, container);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    glm::vec2 offsetMin = placement.offsetMin;
    glm::vec2 offsetMax = placement.offsetMax;
    if (useSafeArea) {
        // The margins are added with their sign to both corners: an offsetMin of (10, 20) with
        // left 30 and bottom 5 becomes (40, 25).
        offsetMin += glm::vec2(static_cast<float>(_safeArea.left), static_cast<float>(_safeArea.bottom));
        offsetMax += glm::vec2(static_cast<float>(_safeArea.right), static_cast<float>(_safeArea.top));
    }
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);

    auto* canvas = object.AddComponent<Engine::Canvas>();
    if (const Engine::Canvas* rootCanvas = UIRoot::Canvas()) {
        canvas->SetAdditionalShaderChannels(rootCanvas->AdditionalShaderChannels());
    } else {
        Engine::Log::Warning("[ViewStackManager] AddViewStack - no UI root canvas; stack " + name +
                             " keeps the default canvas settings");
    }
    if (addRaycaster) object.AddComponent<Engine::GraphicRaycaster>();

    ViewStack* stack = makeStack(object);
    // Subscribing before the stack is returned means its first push already reaches the focus
    // rules. The factory must give a stack, as the result is used without a check.
    Subscribe(*stack);
    _viewStacks.push_back(Entry{name, Engine::Ref<ViewStack>(stack)});
    stack->Initialize(blocksInput);
    return stack;
}

bool ViewStackManager::ContainsViewStack(std::string_view name) const {
    if (_disposed) return false;
    return std::any_of(_viewStacks.begin(), _viewStacks.end(), [name](const Entry& e) { return e.name == name; });
}

bool ViewStackManager::RemoveViewStack(std::string_view name) {
    if (_disposed) return false;
    const auto it =
        std::find_if(_viewStacks.begin(), _viewStacks.end(), [name](const Entry& e) { return e.name == name; });
    if (it == _viewStacks.end()) return false;
    // The entry is erased even when its stack is already gone, and at once, so the name can be
    // added again. Unsubscribing first keeps the stack's teardown from moving focus.
    if (ViewStack* stack = it->stack.Get()) {
        Unsubscribe(*stack);
        stack->GetScene().Destroy(&stack->GetSceneObject());
    }
    _viewStacks.erase(it);
    return true;
}

void ViewStackManager::RemoveAllViewStacks() {
    if (_disposed) return;
    for (const Entry& entry : _viewStacks) {
        if (ViewStack* stack = entry.stack.Get()) {
            Unsubscribe(*stack);
            stack->GetScene().Destroy(&stack->GetSceneObject());
        }
    }
    _viewStacks.clear();
}

void ViewStackManager::ClearAllViews() {
    // A stack's Clear raises no event on the single kinds, but a plain stack's may come back here.
    const std::vector<Entry> entries = _viewStacks;
    for (const Entry& entry : entries)
        if (ViewStack* stack = entry.stack.Get()) stack->Clear();
}

void ViewStackManager::Dispose() {
    if (_disposed) return;
    // Must run before _disposed is set, since RemoveAllViewStacks returns early on a disposed
    // manager.
    RemoveAllViewStacks();
    _container.Reset();
    SceneState& state = _scene->Service<SceneState>();
    state.managerCount = std::max(0, state.managerCount - 1);
    // With two managers, the first disposal takes the count from 2 to 1 and keeps the event
    // system; the second reaches 0 and destroys it.
    if (state.managerCount == 0) {
        if (Engine::EventSystem* eventSystem = state.eventSystem.Get())
            eventSystem->GetScene().Destroy(&eventSystem->GetSceneObject());
        state.eventSystem.Reset();
    }
    _disposed = true;
}

// Stacks above are left as they are, but one of them that blocks denies focus to the pushed stack
// and to those below. Example with depths 3 to 0, where 2 blocks and holds a view: a push on a
// non-blocking 3 gives focus to 3 and 2, then takes it from 1 and 0.
void ViewStackManager::OnViewPushed(IViewStack& pushedStack) {
    const int depth = pushedStack.Depth();
    const auto stacks = StacksByDepth();
    bool hasFocus = true;
    for (const auto& [otherDepth, other] : stacks)
        if (otherDepth > depth && HoldsBlockingEntry(*other)) hasFocus = false;
    pushedStack.SetFocusOnViews(hasFocus);
    if (HoldsBlockingEntry(pushedStack)) hasFocus = false;
    for (const auto& [otherDepth, other] : stacks) {
        if (otherDepth >= depth) continue;
        other->SetFocusOnViews(hasFocus);
        if (hasFocus && HoldsBlockingEntry(*other)) hasFocus = false;
    }
}

// Focus is only given here, never taken. If the popped stack blocks and still holds a view, the
// stacks below must stay without focus, so nothing changes. Example: a blocking stack at depth 2
// loses its last view while depth 1 blocks and holds one; 2 and 1 are given focus, and 0 is left
// as it was.
void ViewStackManager::OnViewPopped(IViewStack& poppedStack) {
    if (HoldsBlockingEntry(poppedStack)) return;
    const int depth = poppedStack.Depth();
    const auto stacks = StacksByDepth();
    for (const auto& [otherDepth, other] : stacks)
        if (otherDepth > depth && HoldsBlockingEntry(*other)) return;
    poppedStack.SetFocusOnViews(true);
    for (const auto& [otherDepth, other] : stacks) {
        if (otherDepth >= depth) continue;
        other->SetFocusOnViews(true);
        if (HoldsBlockingEntry(*other)) break;
    }
}

std::vector<std::pair<int, IViewStack*>> ViewStackManager::StacksByDepth() const {
    std::vector<std::pair<int, IViewStack*>> stacks;
    stacks.reserve(_viewStacks.size());
    // Stacks already marked for destruction are left out, so they can neither take focus nor block
    // it. Depths are sibling indexes that can change, so the list is rebuilt for each event.
    for (const Entry& entry : _viewStacks)
        if (ViewStack* stack = entry.stack.Get(); stack && !stack->GetSceneObject().IsDestroyRequested())
            stacks.emplace_back(stack->Depth(), stack);
    // Highest depth first: the downward loops in both handlers stop passing focus on at the first
    // blocking stack and depend on this order.
    std::sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return stacks;
}

// A blocking stack counts only while it holds an entry, so a stack must drop the entry before it
// raises ViewPopped.
bool ViewStackManager::HoldsBlockingEntry(const IViewStack& stack) { return stack.BlocksInput() && stack.Count() > 0; }

void ViewStackManager::Subscribe(ViewStack& stack) {
    stack.ViewPushed() += IViewStack::StackEvent::Callback(this, &ViewStackManager::OnViewPushed);
    stack.ViewPopped() += IViewStack::StackEvent::Callback(this, &ViewStackManager::OnViewPopped);
}

void ViewStackManager::Unsubscribe(ViewStack& stack) {
    stack.ViewPushed() -= IViewStack::StackEvent::Callback(this, &ViewStackManager::OnViewPushed);
    stack.ViewPopped() -= IViewStack::StackEvent::Callback(this, &ViewStackManager::OnViewPopped);
}

} // namespace Zorvex::Tandrel
