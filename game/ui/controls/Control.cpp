/*
 * Forwards the engine's lifecycle calls to the control hooks.
 */
#include "game/ui/controls/Control.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Zorvex::Project::UI::Controls {

void Control::OnCreate() {
    // Null on a plain transform. Cached before the hook runs because GridControl reads UIRect()
    // inside its own OnControlCreate.
    _rectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    OnControlCreate();
}

void Control::OnStart() { OnControlStart(); }
void Control::OnEnable() { OnControlEnabled(); }
void Control::OnDisable() { OnControlDisabled(); }
void Control::OnDestroy() { OnControlDestroy(); }

} // namespace Zorvex::Project::UI::Controls
