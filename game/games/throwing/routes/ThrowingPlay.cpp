/*
 * Stores the route play and the cornerback grades; the line of scrimmage goes to the base.
 */
#include "game/games/throwing/routes/ThrowingPlay.h"

namespace Zorvex::Project {

ThrowingPlay::ThrowingPlay(int lineOfScrimmage, ThrowingRoutes::Play selectedPlay, const CornerbackGrades& playerTypes)
    : Play(lineOfScrimmage), selectedPlay(selectedPlay), playerTypes(playerTypes) {}

} // namespace Zorvex::Project
