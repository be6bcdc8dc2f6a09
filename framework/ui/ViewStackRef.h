#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Zorvex::Tandrel {

class IViewStack;

// Observes a view stack without owning it: reads as none once the stack's component is destroyed.
// Stacks are scene components, so the handle is a component handle seen through the interface.
class ViewStackRef {
public:
    ViewStackRef() = default;
    // A stack that is not a scene component cannot be observed safely: it is refused (logged).
    explicit ViewStackRef(IViewStack* stack);

    IViewStack* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { _component.Reset(); }

private:
    Engine::Ref<Engine::Component> _component;
};

} // namespace Zorvex::Tandrel
