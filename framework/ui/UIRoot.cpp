#include "framework/ui/UIRoot.h"

#include "engine/core/Scene.h"

namespace Zorvex::Tandrel {

Engine::Ref<UIRoot>& UIRoot::CurrentInstance() {
    static Engine::Ref<UIRoot> instance;
    return instance;
}

Engine::Ref<Engine::Canvas>& UIRoot::CurrentCanvas() {
    static Engine::Ref<Engine::Canvas> canvas;
    return canvas;
}

UIRoot* UIRoot::Instance() { return CurrentInstance().Get(); }

Engine::Canvas* UIRoot::Canvas() { return Instance() ? CurrentCanvas().Get() : nullptr; }

void UIRoot::OnCreate() {
    // Only the component goes: its object may carry the rest of an older interface.
    if (UIRoot* previous = CurrentInstance().Get(); previous && previous != this) previous->GetScene().Destroy(previous);
    CurrentInstance() = this;
    CurrentCanvas() = GetComponent<Engine::Canvas>();
}

void UIRoot::OnDestroy() {
    if (CurrentInstance().Get() != this) return;
    CurrentInstance().Reset();
    CurrentCanvas().Reset();
}

} // namespace Zorvex::Tandrel
