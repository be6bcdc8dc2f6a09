#include "game/core/plays/RunningPlay.h"

namespace Zorvex::Project {

RunningPlay::RunningPlay(int lineOfScrimmage, float badToAveragePercentage, float averageToGoodPercentage)
    : Play(lineOfScrimmage), _badToAverage(badToAveragePercentage), _averageToGood(averageToGoodPercentage) {}

} // namespace Zorvex::Project
