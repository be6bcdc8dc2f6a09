#pragma once

#include "game/ui/items/AnimatingGridControlItem.h"

namespace Zorvex::Project::UI::Controls {

// The home screen's play-now tile (to the arcade): an animating tile whose tap is its click. It
// creates like a button item and keeps the entrance animation.
class PlayNowGridControlItem : public AnimatingGridControlItem {};

} // namespace Zorvex::Project::UI::Controls
