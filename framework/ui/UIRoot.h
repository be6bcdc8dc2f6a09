#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Zorvex::Tandrel {

// The component at the root of the interface: it gives the view-stack manager the root canvas whose
// settings every stack canvas copies. The newest one of a scene is current; an older one is removed.
class UIRoot : public Engine::Component {
public:
    // The current root of the active scene, or none.
    static UIRoot* Instance();
    // The canvas on the current root's own object, or none.
    static Engine::Canvas* Canvas();

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Zorvex::Tandrel
