#pragma once

#include "game/ui/controls/ButtonGridControlItem.h"

namespace Zorvex::Project::UI::Controls {

// The home screen's photo tile: a plain button item, without the entrance animation.
class CreateFanGridControlItem : public ButtonGridControlItem {};

} // namespace Zorvex::Project::UI::Controls
