/*
 * Passes the kick distance on as the start location and keeps wind and arrow speed as given,
 * unclamped.
 */
#include "game/core/plays/KickingPlay.h"

namespace Zorvex::Project {

KickingPlay::KickingPlay(int fieldGoalDistance, float lateralWindSpeed, float arrowMotionSpeed)
    : Play(fieldGoalDistance), _lateralWindSpeed(lateralWindSpeed), _arrowMotionSpeed(arrowMotionSpeed) {}

} // namespace Zorvex::Project
