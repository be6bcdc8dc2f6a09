#pragma once

#include "game/ui/controls/ButtonGridControlItem.h"

namespace Zorvex::Project::UI::Controls {

// The home screen's photo-booth tile. It adds nothing to the button item it is: the home screen
// decides on a tap whether the permissions let the player through.
class PhotModeGridControlItem : public ButtonGridControlItem {};

} // namespace Zorvex::Project::UI::Controls
