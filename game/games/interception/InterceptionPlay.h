#pragma once

#include "game/core/plays/Play.h"

namespace Zorvex::Project {

// One pass of the interception game: it starts and ends at its line of scrimmage; the logic
// reports the result with RegisterInterceptionPlayResult (the yards thrown, the ball's state).
class InterceptionPlay : public Play {
public:
    explicit InterceptionPlay(int lineOfScrimmage) : Play(lineOfScrimmage) {}
};

} // namespace Zorvex::Project
