/*
 * Reads goal records from JSON, makes working copies of them and prints them. Load fetches the
 * asset and hands it to FromJson, which calls ReadJson and turns a RecordJsonError into a logged
 * error and a null result. ReadJson starts from a default record and overwrites the members it
 * finds. One UnknownMembers collector travels down through the read helpers and is reported once,
 * after a successful read.
 */
#include "game/data/records/ChallengeGoalData.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/RecordJsonError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zorvex::Project {

namespace {

using Json = nlohmann::ordered_json;

template <class T>
std::string NameOf(T value) {
    const auto name = Tandrel::EnumUtils::GetName(value);
    // A value without a name is printed as its number, so an out-of-range enumeration can still be
    // logged.
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(value));
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// An empty slot is allowed: the game fills it.
void CheckTeam(const std::string& abbreviation) {
    if (!abbreviation.empty() && !UserDefines::TeamFromAbbreviation(abbreviation))
        throw RecordJsonError("", "unknown team abbreviation '" + abbreviation + "'");
}

// Overwrites `field` when the member is present. The work is done on a copy that is moved in only
// after reading and `check` have both succeeded, so an error leaves the field as it was.
template <class F>
void ReadMember(const Json& json, UnknownMembers* unknown, std::string_view name, F& field,
                void (*check)(const F&) = nullptr) {
    const auto found = json.find(std::string(name));
    if (found == json.end()) return;
    const UnknownMembers::Scope within(unknown, name);
    try {
        F value = field;
        RecordJson::ReadValue(*found, value, unknown);
        if (check) check(value);
        field = std::move(value);
    } catch (const RecordJsonError& error) {
        throw error.Within(name);
    }
}

// A nested record read into a fresh object; JSON null gives none when `nullable`.
template <class R>
void ReadShared(const Json& json, UnknownMembers* unknown, std::string_view name, std::shared_ptr<R>& field,
                bool nullable) {
    const auto found = json.find(std::string(name));
    if (found == json.end()) return;
    // When not nullable, a null goes on to the record reader instead of clearing the field, so
    // driveData cannot become none this way.
    if (nullable && found->is_null()) {
        field.reset();
        return;
    }
    const UnknownMembers::Scope within(unknown, name);
    try {
        auto record = std::make_shared<R>();
        RecordJson::Read(*found, *record, unknown);
        field = std::move(record);
    } catch (const RecordJsonError& error) {
        throw error.Within(name);
    }
}

void CheckMembers(const Json& json, UnknownMembers* unknown) {
    // Must come first: find on a JSON array or number simply finds nothing, so without this test
    // such input would pass as a record full of defaults.
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    const auto& names = ChallengeGoalData::JsonMemberNames;
    for (const auto& item : json.items()) {
        if (std::find(names.begin(), names.end(), item.key()) == names.end()) UnknownMembers::Note(unknown, item.key());
    }
}

} // namespace

// Starts driveData as a default drive, while korvoDriveData starts as null and has to be tested
// before use.
ChallengeGoalData::ChallengeGoalData() : driveData(std::make_shared<DriveData>()) {}

// Refers to a member of this record, so the result lasts no longer than the record and follows
// later changes to that slot. With both slots empty it is the empty string.
const std::string& ChallengeGoalData::OpposingTeam() const {
    return oppUlmarTeamAbbrev.empty() ? oppPerrikTeamAbbrev : oppUlmarTeamAbbrev;
}

// Members are listed by hand, so a new one is left out of working copies until it is added here.
// Because the two drive pointers are shared, a write through one record's drive shows in the
// other; ChallengeGoalCopy::Detached avoids that.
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

// The numbered placeholders follow the argument order. "Type" appears twice: {1} is
// assignedChallengeType and {15} is goalType. The goal range, the team flags, the drives and the
// completed flag are among the members not printed.
std::string ChallengeGoalData::ToString() const {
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

// Each name in JsonMemberNames needs its own read here: a name only in that list would be accepted
// and then ignored without a warning, and one only here would be read yet noted as unknown. The
// first bad member ends the read, so later ones are not reported.
ChallengeGoalData ChallengeGoalData::ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown) {
    CheckMembers(json, unknown);
    ChallengeGoalData record;
    ReadMember(json, unknown, "goalType", record.goalType);
    ReadMember(json, unknown, "difficulty", record.difficulty);
    ReadShared(json, unknown, "driveData", record.driveData, false);
    ReadMember(json, unknown, "superpowerModeDifficulty", record.superpowerModeDifficulty);
    ReadMember(json, unknown, "attemptAmount", record.attemptAmount);
    ReadMember(json, unknown, "startingYardage", record.startingYardage);
    ReadMember(json, unknown, "minGoalAmount", record.minGoalAmount);
    ReadMember(json, unknown, "maxGoalAmount", record.maxGoalAmount);
    ReadMember(json, unknown, "rewardAmount", record.rewardAmount);
    ReadMember(json, unknown, "bonusRewardAmount", record.bonusRewardAmount);
    ReadMember(json, unknown, "isSuperPowerActivity", record.isSuperPowerActivity);
    ReadMember(json, unknown, "randomizeOpponentTeam", record.randomizeOpponentTeam);
    ReadMember(json, unknown, "useMyTeam", record.useMyTeam);
    ReadMember(json, unknown, "userTeamPowerup", record.userTeamPowerup);
    ReadMember(json, unknown, "oppTeamPowerup", record.oppTeamPowerup);
    ReadMember(json, unknown, "assignedChallengeType", record.assignedChallengeType);
    ReadMember(json, unknown, "playerTeamAbbrev", record.playerTeamAbbrev, &CheckTeam);
    ReadMember(json, unknown, "oppUlmarTeamAbbrev", record.oppUlmarTeamAbbrev, &CheckTeam);
    ReadMember(json, unknown, "oppPerrikTeamAbbrev", record.oppPerrikTeamAbbrev, &CheckTeam);
    ReadMember(json, unknown, "goalAmount", record.goalAmount);
    ReadMember(json, unknown, "bonusGoalAmount", record.bonusGoalAmount);
    ReadMember(json, unknown, "isLiveData", record.isLiveData);
    ReadMember(json, unknown, "completedChallenge", record.completedChallenge);
    ReadShared(json, unknown, "korvoDriveData", record.korvoDriveData, true);
    return record;
}

std::shared_ptr<ChallengeGoalData> ChallengeGoalData::FromJson(const nlohmann::ordered_json& json,
                                                               std::string_view source) {
    UnknownMembers unknown;
    try {
        auto record = std::make_shared<ChallengeGoalData>(ReadJson(json, &unknown));
        // Reached only when the read succeeds; after a RecordJsonError just that error is logged.
        unknown.Report(fmt::format("ChallengeGoalData: {0}", source));
        return record;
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
    // The suffix is for messages only, the asset having been looked up without it: an error names
    // "Challenges/PlayNow/PNKicking.json" for the path "Challenges/PlayNow/PNKicking".
    return FromJson(*json, fmt::format("{0}.json", path));
}

} // namespace Zorvex::Project
