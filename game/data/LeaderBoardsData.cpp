/*
 * Checks two text members of a leaderboard row for the JSON reader, which gets them through
 * JsonMembers. Their errors carry an empty member name, since a check sees only the value.
 */
#include "game/data/LeaderBoardsData.h"

#include "framework/utils/EnumUtils.h"
#include "game/data/UserDefines.h"

namespace Zorvex::Vimble {

void LeaderBoardsData::CheckTeam(const std::string& team) {
    if (!team.empty() && !Project::UserDefines::TeamFromAbbreviation(team))
        throw Project::RecordJsonError("", "unknown team abbreviation '" + team + "'");
}

void LeaderBoardsData::CheckGender(const std::string& gender) {
    Project::Gender parsed{};
    if (!gender.empty() && !Tandrel::EnumUtils::TryParse(gender, false, parsed))
        throw Project::RecordJsonError("", "unknown gender '" + gender + "'");
}

} // namespace Zorvex::Vimble
