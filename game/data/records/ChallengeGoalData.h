#pragma once

#include "game/data/constants/Difficulty.h"
#include "game/data/constants/GoalType.h"
#include "game/data/constants/SuperheroModeDifficulty.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/DriveData.h"
#include "game/data/records/KorvoDriveData.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Zorvex::Project {

class UnknownMembers;

// One challenge: the mini-game, its attempts and goal, the teams, either side's super power, the
// coins it pays and, for a drive, the league drive it follows. Goal records are JSON assets loaded
// by resource path; games get working copies made with Init.
class ChallengeGoalData {
public:
    // The JSON members, in declaration order; a member left out keeps its default.
    static constexpr std::array<std::string_view, 24> JsonMemberNames{
        "goalType", "difficulty", "driveData", "superpowerModeDifficulty", "attemptAmount", "startingYardage",
        "minGoalAmount", "maxGoalAmount", "rewardAmount", "bonusRewardAmount", "isSuperPowerActivity",
        "randomizeOpponentTeam", "useMyTeam", "userTeamPowerup", "oppTeamPowerup", "assignedChallengeType",
        "playerTeamAbbrev", "oppUlmarTeamAbbrev", "oppPerrikTeamAbbrev", "goalAmount", "bonusGoalAmount",
        "isLiveData", "completedChallenge", "korvoDriveData",
    };

    ChallengeGoalData();

    GoalType goalType = GoalType::Touchdown;
    Difficulty difficulty = Difficulty::Easy;
    // Never none on a record made here or read from JSON; shared by copies made with Init.
    std::shared_ptr<DriveData> driveData;
    SuperheroModeDifficulty superpowerModeDifficulty = SuperheroModeDifficulty::Level1;
    int32_t attemptAmount = 10;
    int32_t startingYardage = 25;
    // A drawn goal amount lies in [minGoalAmount, maxGoalAmount).
    int32_t minGoalAmount = 1;
    int32_t maxGoalAmount = 9999;
    int32_t rewardAmount = 0;
    int32_t bonusRewardAmount = 0;
    bool isSuperPowerActivity = false;
    bool randomizeOpponentTeam = true;
    bool useMyTeam = true;
    PowerupType userTeamPowerup = PowerupType::NONE;
    PowerupType oppTeamPowerup = PowerupType::NONE;
    ChallengeType assignedChallengeType = ChallengeType::Drive;
    std::string playerTeamAbbrev;
    // Filled first; every random opponent goes here.
    std::string oppUlmarTeamAbbrev;
    std::string oppPerrikTeamAbbrev;
    // 0 in a mode asset asks the catalogue to draw one.
    int32_t goalAmount = 0;
    int32_t bonusGoalAmount = 0;
    bool isLiveData = false;
    bool completedChallenge = false;
    // The league drive a drive game follows; none for other games. Shared by copies made with Init.
    std::shared_ptr<Vimble::KorvoDriveData> korvoDriveData;

    bool UsesSuperPowers() const { return userTeamPowerup != PowerupType::NONE; }
    // The first opponent slot, else the second.
    const std::string& OpposingTeam() const;

    // Makes this record a working copy of `data`. The goal range and both team flags are not
    // copied: they keep this record's values. The drive records are shared, not duplicated.
    void Init(const ChallengeGoalData& data);

    // For debugging output.
    std::string ToString() const;

    // Reads a goal record object. Throws RecordJsonError naming the member on a value of the wrong
    // kind, an unknown enumeration name or an unknown team abbreviation. Unknown members are
    // ignored and go to `unknown` (warned about one by one without it).
    static ChallengeGoalData ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);
    // The same, answering none (logged with `source` and the member) instead of throwing; unknown
    // members are reported in one warning.
    static std::shared_ptr<ChallengeGoalData> FromJson(const nlohmann::ordered_json& json, std::string_view source);
    // The goal record at a resource path ("Challenges/PlayNow/PNKicking"); none when it is missing
    // or invalid (logged). Each call makes a new record.
    static std::shared_ptr<ChallengeGoalData> Load(std::string_view path);
};

} // namespace Zorvex::Project
