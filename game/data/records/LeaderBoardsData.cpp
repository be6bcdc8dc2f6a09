/*
 * Rejects a leaderboard row whose non-empty team abbreviation UserDefines cannot resolve.
 */
#include "game/data/records/LeaderBoardsData.h"

#include "game/data/constants/UserDefines.h"

namespace Zorvex::Vimble {

void LeaderBoardsData::CheckTeam(const std::string& team) {
    // The path stays empty because ReadMember adds the member name through Within.
    if (!team.empty() && !Project::UserDefines::TeamFromAbbreviation(team))
        throw Project::RecordJsonError("", "unknown team abbreviation '" + team + "'");
}

} // namespace Zorvex::Vimble
