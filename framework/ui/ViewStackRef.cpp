/*
 * Turns a view stack pointer into a non-owning component handle and back, with a dynamic_cast at
 * each end.
 */
#include "framework/ui/ViewStackRef.h"

#include "engine/core/Log.h"
#include "framework/ui/IViewStack.h"

namespace Zorvex::Tandrel {

ViewStackRef::ViewStackRef(IViewStack* stack) {
    if (!stack) return;
    auto* component = dynamic_cast<Engine::Component*>(stack);
    if (!component) {
        Engine::Log::Error("ViewStackRef: a view stack must be a scene component to be observed");
        return;
    }
    _component = component;
}

IViewStack* ViewStackRef::Get() const {
    Engine::Component* component = _component.Get();
    // A stack counts as gone once destruction of its component or scene object is requested, even
    // while the handle still resolves.
    if (!component || component->IsDestroyRequested() || component->GetSceneObject().IsDestroyRequested())
        return nullptr;
    return dynamic_cast<IViewStack*>(component);
}

} // namespace Zorvex::Tandrel
