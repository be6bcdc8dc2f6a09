#pragma once

#include "engine/ui/UIEvent.h"

namespace Zorvex::Project::UI::Controls {
class InteractableControl;
}

namespace Zorvex::Project::UI::Events {

// Raised with the control concerned.
using InteractableControlEvent = Engine::UIEvent<Controls::InteractableControl*>;

} // namespace Zorvex::Project::UI::Events
