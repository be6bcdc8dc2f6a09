#include "framework/ui/UIRoot.h"

#include "engine/core/Scene.h"

namespace Zorvex::Tandrel {

namespace {

// The current root of each scene.
struct UIRootState {
    Engine::Ref<UIRoot> instance;
    Engine::Ref<Engine::Canvas> canvas;
};

UIRootState* ActiveState() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? &scene->Service<UIRootState>() : nullptr;
}

} // namespace

UIRoot* UIRoot::Instance() {
    const UIRootState* state = ActiveState();
    return state ? state->instance.Get() : nullptr;
}

Engine::Canvas* UIRoot::Canvas() {
    const UIRootState* state = ActiveState();
    return state && state->instance ? state->canvas.Get() : nullptr;
}

void UIRoot::OnCreate() {
    UIRootState& state = GetScene().Service<UIRootState>();
    // Only the component goes: its object may carry the rest of an older interface.
    if (UIRoot* previous = state.instance.Get(); previous && previous != this) previous->GetScene().Destroy(previous);
    state.instance = this;
    state.canvas = GetComponent<Engine::Canvas>();
}

void UIRoot::OnDestroy() {
    UIRootState& state = GetScene().Service<UIRootState>();
    if (state.instance.Get() != this) return;
    state.instance.Reset();
    state.canvas.Reset();
}

} // namespace Zorvex::Tandrel
