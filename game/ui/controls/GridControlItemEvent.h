#pragma once

#include "engine/ui/UIEvent.h"

namespace Zorvex::Project::UI::Controls {
class GridControlItem;
}

namespace Zorvex::Project::UI::Events {

// Raised with the grid item concerned (none when a click came from something else).
using GridControlItemEvent = Engine::UIEvent<Controls::GridControlItem*>;

} // namespace Zorvex::Project::UI::Events
