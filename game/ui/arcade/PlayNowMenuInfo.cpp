/*
 * Writes the challenge's goal into the target text as points, 50 as "50 PTS", if there is one.
 */
#include "game/ui/arcade/PlayNowMenuInfo.h"

#include "game/data/records/ChallengeGoalData.h"

#include <fmt/format.h>

namespace Zorvex::Project::UI {

void PlayNowMenuInfo::Init(const ChallengeGoalData& data) {
    if (Engine::Text* target = _targetValue.Get()) target->SetText(fmt::format("{0} {1}", data.goalAmount, "PTS"));
}

} // namespace Zorvex::Project::UI
