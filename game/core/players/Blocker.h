#pragma once

#include "game/core/players/Player.h"

namespace Zorvex::Project {

// A lineman: a player with no behaviour of its own beyond Player's; the logics and formations
// find blockers by this type.
class Blocker : public Player {};

} // namespace Zorvex::Project
