#pragma once

#include "game/games/RunningPlayLogic.h"

namespace Zorvex::Project {

// The scene logic of the running game's run play, on the template "Games/Running/RunningFormation":
// the run play as every running game plays it, without additions. The running game and the drive's
// run plays use it.
class RunningLogic : public RunningPlayLogic {};

} // namespace Zorvex::Project
