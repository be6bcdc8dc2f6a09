/*
 * Reads a challenge goal strictly from JSON, and copies and prints it. Load fetches the JSON and
 * calls FromJson, which runs ReadJson and turns a RecordJsonError into a log entry and a null
 * result. ReadJson refuses unknown members first, then fills a default record, so an absent member
 * keeps its default. A new member belongs in both JsonMemberNames and ReadJson, and in Init if
 * copies are to carry it.
 */
#include "game/data/ChallengeGoalData.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/RecordJson.h"
#include "game/data/RecordJsonError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zorvex::Project {

namespace {

using Json = nlohmann::ordered_json;

// A value that has no name in the enum is printed as its number.
template <class T>
std::string NameOf(T value) {
    const auto name = Tandrel::EnumUtils::GetName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(value));
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// An empty slot is allowed: the game fills it.
void CheckTeam(const std::string& abbreviation) {
    if (!abbreviation.empty() && !UserDefines::TeamFromAbbreviation(abbreviation))
        throw RecordJsonError("", "unknown team abbreviation '" + abbreviation + "'");
}

// A missing member is no error and leaves `field` alone. Otherwise the value is read into a copy,
// checked and only then moved in, so a failure leaves `field` as it was. CheckTeam throws with an
// empty member name, and Within supplies it here, "playerTeamAbbrev" for instance.
template <class F>
void ReadMember(const Json& json, std::string_view name, F& field, void (*check)(const F&) = nullptr) {
    const auto found = json.find(std::string(name));
    if (found == json.end()) return;
    try {
        F value = field;
        RecordJson::ReadValue(*found, value);
        if (check) check(value);
        field = std::move(value);
    } catch (const RecordJsonError& error) {
        throw error.Within(name);
    }
}

// A nested record read into a fresh object; JSON null gives none when `nullable`.
template <class R>
void ReadShared(const Json& json, std::string_view name, std::shared_ptr<R>& field, bool nullable) {
    // Starting from a new R means that members absent from the JSON do not inherit the previous
    // object's values, and that other holders of that object see no change. For driveData, which
    // is not nullable, a JSON null goes to RecordJson::Read like any other value.
    const auto found = json.find(std::string(name));
    if (found == json.end()) return;
    if (nullable && found->is_null()) {
        field.reset();
        return;
    }
    try {
        auto record = std::make_shared<R>();
        RecordJson::Read(*found, *record);
        field = std::move(record);
    } catch (const RecordJsonError& error) {
        throw error.Within(name);
    }
}

// Without the object test an array or a number would pass as a record of defaults, because `find`
// on a non-object finds nothing.
void CheckMembers(const Json& json) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    const auto& names = ChallengeGoalData::JsonMemberNames;
    for (const auto& item : json.items()) {
        if (std::find(names.begin(), names.end(), item.key()) == names.end())
            throw RecordJsonError(item.key(), "unknown member");
    }
}

} // namespace

// driveData has an object from the start, which JSON can replace but not clear; a JSON null clears
// korvoDriveData only.
ChallengeGoalData::ChallengeGoalData() : driveData(std::make_shared<DriveData>()) {}

// The Ulmar abbreviation wins when both are set, and the result is empty when neither is. The
// reference points into this record and must not outlive it.
const std::string& ChallengeGoalData::OpposingTeam() const {
    return oppUlmarTeamAbbrev.empty() ? oppPerrikTeamAbbrev : oppUlmarTeamAbbrev;
}

// minGoalAmount, maxGoalAmount, randomizeOpponentTeam and useMyTeam are not copied and keep the
// values they have here. The two drive records are shared, not cloned, so a change made through
// one goal shows in the other.
void ChallengeGoalData::Init(const ChallengeGoalData& data) {
    goalType = data.goalType;
    attemptAmount = data.attemptAmount;
    startingYardage = data.startingYardage;
    superpowerModeDifficulty = data.superpowerModeDifficulty;
    difficulty = data.difficulty;
    rewardAmount = data.rewardAmount;
    bonusRewardAmount = data.bonusRewardAmount;
    userTeamPowerup = data.userTeamPowerup;
    oppTeamPowerup = data.oppTeamPowerup;
    playerTeamAbbrev = data.playerTeamAbbrev;
    oppUlmarTeamAbbrev = data.oppUlmarTeamAbbrev;
    oppPerrikTeamAbbrev = data.oppPerrikTeamAbbrev;
    goalAmount = data.goalAmount;
    bonusGoalAmount = data.bonusGoalAmount;
    assignedChallengeType = data.assignedChallengeType;
    isLiveData = data.isLiveData;
    driveData = data.driveData;
    korvoDriveData = data.korvoDriveData;
    isSuperPowerActivity = data.isSuperPowerActivity;
    completedChallenge = data.completedChallenge;
}

std::string ChallengeGoalData::ToString() const {
    // The placeholders are numbered, so text and arguments must be kept in step. "Type" occurs
    // twice: {1} is assignedChallengeType and {15} is goalType.
    return fmt::format(
        "[ChallengeGoalData: UsesSuperPowers={0}, Type={1}, AttemptAmt={2}, StartYard={3}, "
        "SuperPowerDifficulty={4}, Difficulty={5}, RewardAmt={6}, BonusReward={7}, PlayerPower={8}, "
        "OpponentPower={9}, PlayerTeam={10}, PerrikOpponent={11}, UlmarOpponent={12}, GoalAmt={13}, "
        "BonusGoalAmt={14}, Type={15}, IsLive={16}]",
        TrueFalse(UsesSuperPowers()), NameOf(assignedChallengeType), attemptAmount, startingYardage,
        NameOf(superpowerModeDifficulty), NameOf(difficulty), rewardAmount, bonusRewardAmount,
        NameOf(userTeamPowerup), NameOf(oppTeamPowerup), playerTeamAbbrev, oppPerrikTeamAbbrev,
        oppUlmarTeamAbbrev, goalAmount, bonusGoalAmount, NameOf(goalType), TrueFalse(isLiveData));
}

// Throws RecordJsonError. Once the member names have passed, the first bad value in the order
// below is the one reported, whatever the order in the JSON.
ChallengeGoalData ChallengeGoalData::ReadJson(const nlohmann::ordered_json& json) {
    CheckMembers(json);
    ChallengeGoalData record;
    ReadMember(json, "goalType", record.goalType);
    ReadMember(json, "difficulty", record.difficulty);
    ReadShared(json, "driveData", record.driveData, false);
    ReadMember(json, "superpowerModeDifficulty", record.superpowerModeDifficulty);
    ReadMember(json, "attemptAmount", record.attemptAmount);
    ReadMember(json, "startingYardage", record.startingYardage);
    ReadMember(json, "minGoalAmount", record.minGoalAmount);
    ReadMember(json, "maxGoalAmount", record.maxGoalAmount);
    ReadMember(json, "rewardAmount", record.rewardAmount);
    ReadMember(json, "bonusRewardAmount", record.bonusRewardAmount);
    ReadMember(json, "isSuperPowerActivity", record.isSuperPowerActivity);
    ReadMember(json, "randomizeOpponentTeam", record.randomizeOpponentTeam);
    ReadMember(json, "useMyTeam", record.useMyTeam);
    ReadMember(json, "userTeamPowerup", record.userTeamPowerup);
    ReadMember(json, "oppTeamPowerup", record.oppTeamPowerup);
    ReadMember(json, "assignedChallengeType", record.assignedChallengeType);
    ReadMember(json, "playerTeamAbbrev", record.playerTeamAbbrev, &CheckTeam);
    ReadMember(json, "oppUlmarTeamAbbrev", record.oppUlmarTeamAbbrev, &CheckTeam);
    ReadMember(json, "oppPerrikTeamAbbrev", record.oppPerrikTeamAbbrev, &CheckTeam);
    ReadMember(json, "goalAmount", record.goalAmount);
    ReadMember(json, "bonusGoalAmount", record.bonusGoalAmount);
    ReadMember(json, "isLiveData", record.isLiveData);
    ReadMember(json, "completedChallenge", record.completedChallenge);
    ReadShared(json, "korvoDriveData", record.korvoDriveData, true);
    return record;
}

// Only RecordJsonError becomes a null result; other exceptions reach the caller. `source` serves
// the log message alone.
std::shared_ptr<ChallengeGoalData> ChallengeGoalData::FromJson(const nlohmann::ordered_json& json,
                                                               std::string_view source) {
    try {
        return std::make_shared<ChallengeGoalData>(ReadJson(json));
    } catch (const RecordJsonError& error) {
        Engine::Log::Error(fmt::format("ChallengeGoalData: {0}: {1}", source, error.what()));
        return nullptr;
    }
}

std::shared_ptr<ChallengeGoalData> ChallengeGoalData::Load(std::string_view path) {
    const auto json = Engine::Resources::LoadJson(path);
    if (!json) {
        Engine::Log::Error(fmt::format("ChallengeGoalData: no goal record at '{0}'", path));
        return nullptr;
    }
    return FromJson(*json, fmt::format("{0}.json", path));
}

} // namespace Zorvex::Project
