/*
 * Follows a challenge goal record from its defaults through copying and text output to reading it
 * from JSON. Reading has three entries: ReadJson returns a record by value, FromJson takes a file
 * name for its messages and returns null once it has logged a refusal, and Load starts from a
 * resource path without extension. The record and parser tests work in memory. The file tests
 * share a fixture that activates a scene, and some of them write files to a temporary folder and
 * make it the resource root before they load. Log captures are opened before the call under test,
 * since the messages are part of what is checked.
 */
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/catalogue/ChallengeGameMode.h"

#include "engine/resources/Resources.h"
#include "framework/utils/EnumUtils.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

TEST(ChallengeGoalDataTest, NewRecordHoldsTheDefaults) {
    const ChallengeGoalData record;
    EXPECT_EQ(record.goalType, GoalType::Touchdown);
    EXPECT_EQ(record.difficulty, Difficulty::Easy);
    EXPECT_EQ(record.superpowerModeDifficulty, SuperheroModeDifficulty::Level1);
    EXPECT_EQ(record.attemptAmount, 10);
    EXPECT_EQ(record.startingYardage, 25);
    EXPECT_EQ(record.minGoalAmount, 1);
    EXPECT_EQ(record.maxGoalAmount, 9999);
    EXPECT_EQ(record.rewardAmount, 0);
    EXPECT_EQ(record.bonusRewardAmount, 0);
    EXPECT_FALSE(record.isSuperPowerActivity);
    EXPECT_TRUE(record.randomizeOpponentTeam);
    EXPECT_TRUE(record.useMyTeam);
    EXPECT_EQ(record.assignedChallengeType, ChallengeType::Drive);
    EXPECT_EQ(record.playerTeamAbbrev, "");
    EXPECT_EQ(record.OpposingTeam(), "");
    EXPECT_EQ(record.goalAmount, 0);
    EXPECT_EQ(record.bonusGoalAmount, 0);
    EXPECT_FALSE(record.isLiveData);
    EXPECT_FALSE(record.completedChallenge);
    EXPECT_FALSE(record.UsesSuperPowers());
    // A new record has a drive description but no korvoDriveData, so code that uses the latter has
    // to check for null. ASSERT stops here because the next lines dereference the pointer.
    ASSERT_NE(record.driveData, nullptr);
    EXPECT_TRUE(record.driveData->driveID.IsEmpty());
    EXPECT_EQ(record.driveData->targetResult, DriveChallengeGoal::FIELD_GOAL);
    EXPECT_EQ(record.korvoDriveData, nullptr);
    // Each record has a drive description of its own.
    EXPECT_NE(ChallengeGoalData().driveData, record.driveData);
}

// OpposingTeam returns oppUlmarTeamAbbrev when it is set and falls back to oppPerrikTeamAbbrev.
// The test fills the fallback first, gets ZOR, then fills the preferred field and gets AMB
// although ZOR is still there.
TEST(ChallengeGoalDataTest, OpposingTeamPrefersTheFirstSlot) {
    ChallengeGoalData record;
    record.oppPerrikTeamAbbrev = "ZOR";
    EXPECT_EQ(record.OpposingTeam(), "ZOR");
    record.oppUlmarTeamAbbrev = "AMB";
    EXPECT_EQ(record.OpposingTeam(), "AMB");
    record.userTeamPowerup = PowerupType::Invisiblity;
    EXPECT_TRUE(record.UsesSuperPowers());
    // Clearing the player's power before setting the opponent's matters: otherwise the result
    // would be true whatever the opponent has.
    record.userTeamPowerup = PowerupType::NONE;
    record.oppTeamPowerup = PowerupType::Speed;
    EXPECT_FALSE(record.UsesSuperPowers());  // only the player's side counts
}

// Each value set here differs from the default of a new record, for example 4 attempts against 10
// and yardage 60 against 25, so a member that a copy leaves out shows up as its default. A new
// member needs a value here that is not its default, or the copy tests cannot notice it. driveData
// is not set, because each record already makes its own.
ChallengeGoalData Source() {
    ChallengeGoalData source;
    source.goalType = GoalType::Attempts;
    source.difficulty = Difficulty::Hard;
    source.superpowerModeDifficulty = SuperheroModeDifficulty::Level3;
    source.attemptAmount = 4;
    source.startingYardage = 60;
    source.minGoalAmount = 5;
    source.maxGoalAmount = 50;
    source.rewardAmount = 25;
    source.bonusRewardAmount = 10;
    source.isSuperPowerActivity = true;
    source.randomizeOpponentTeam = false;
    source.useMyTeam = false;
    source.userTeamPowerup = PowerupType::Flight;
    source.oppTeamPowerup = PowerupType::Stealth;
    source.assignedChallengeType = ChallengeType::GhostRush;
    source.playerTeamAbbrev = "CDR";
    source.oppUlmarTeamAbbrev = "AMB";
    source.oppPerrikTeamAbbrev = "ZOR";
    source.goalAmount = 30;
    source.bonusGoalAmount = 45;
    source.isLiveData = true;
    source.completedChallenge = true;
    // Left empty, since the tests compare the pointer and not the contents.
    source.korvoDriveData = std::make_shared<Vimble::KorvoDriveData>();
    return source;
}

TEST(ChallengeGoalDataTest, InitCopiesAllButTheGoalRangeAndTeamFlags) {
    const ChallengeGoalData source = Source();
    ChallengeGoalData copy;
    // Init is narrower than the copy constructor: the goal range, randomizeOpponentTeam and
    // useMyTeam keep what the receiving record had. The source holds 5 to 50 for the range, yet
    // the copy still says 1 to 9999.
    copy.Init(source);
    EXPECT_EQ(copy.goalType, GoalType::Attempts);
    EXPECT_EQ(copy.difficulty, Difficulty::Hard);
    EXPECT_EQ(copy.superpowerModeDifficulty, SuperheroModeDifficulty::Level3);
    EXPECT_EQ(copy.attemptAmount, 4);
    EXPECT_EQ(copy.startingYardage, 60);
    EXPECT_EQ(copy.rewardAmount, 25);
    EXPECT_EQ(copy.bonusRewardAmount, 10);
    EXPECT_TRUE(copy.isSuperPowerActivity);
    EXPECT_EQ(copy.userTeamPowerup, PowerupType::Flight);
    EXPECT_EQ(copy.oppTeamPowerup, PowerupType::Stealth);
    EXPECT_EQ(copy.assignedChallengeType, ChallengeType::GhostRush);
    EXPECT_EQ(copy.playerTeamAbbrev, "CDR");
    EXPECT_EQ(copy.oppUlmarTeamAbbrev, "AMB");
    EXPECT_EQ(copy.oppPerrikTeamAbbrev, "ZOR");
    EXPECT_EQ(copy.goalAmount, 30);
    EXPECT_EQ(copy.bonusGoalAmount, 45);
    EXPECT_TRUE(copy.isLiveData);
    EXPECT_TRUE(copy.completedChallenge);
    // Not copied: the fresh record's own values stay.
    EXPECT_EQ(copy.minGoalAmount, 1);
    EXPECT_EQ(copy.maxGoalAmount, 9999);
    EXPECT_TRUE(copy.randomizeOpponentTeam);
    EXPECT_TRUE(copy.useMyTeam);
    // The drive records are shared with the source.
    EXPECT_EQ(copy.driveData, source.driveData);
    // Init copies pointers here, so a change made through either drive pointer of the copy would
    // also be seen in the source.
    EXPECT_EQ(copy.korvoDriveData, source.korvoDriveData);
}

// A game writes its teams and completed flag into the record it is given; the asset it came from
// must not see them.
TEST(ChallengeGoalDataTest, CopiesAreIndependentOfTheirSource) {
    const ChallengeGoalData source = Source();
    ChallengeGoalData initialised;
    initialised.Init(source);
    // The copy constructor is the second way to get a record, and it has to stand up to the same
    // writes as Init.
    ChallengeGoalData copied = source;
    // Writes to strings, a flag and a number, which each record holds by value. The shared drive
    // records are left out of this promise.
    for (ChallengeGoalData* copy : {&initialised, &copied}) {
        copy->playerTeamAbbrev = "BKW";
        copy->oppUlmarTeamAbbrev = "";
        copy->completedChallenge = false;
        copy->goalAmount = 99;
    }
    EXPECT_EQ(source.playerTeamAbbrev, "CDR");
    EXPECT_EQ(source.oppUlmarTeamAbbrev, "AMB");
    EXPECT_TRUE(source.completedChallenge);
    EXPECT_EQ(source.goalAmount, 30);
    EXPECT_EQ(copied.minGoalAmount, 5);  // a plain copy is a whole copy
}

// Compares the whole line, so order, spacing and spelling are fixed. Type appears twice with
// different meanings: the first is assignedChallengeType, the last is goalType. Booleans are
// written True and False, and an empty team leaves nothing after its equals sign. PerrikOpponent
// comes before UlmarOpponent, the reverse of the order in which OpposingTeam prefers them.
TEST(ChallengeGoalDataTest, ToStringNamesEveryValue) {
    EXPECT_EQ(ChallengeGoalData().ToString(),
              "[ChallengeGoalData: UsesSuperPowers=False, Type=Drive, AttemptAmt=10, StartYard=25, "
              "SuperPowerDifficulty=Level1, Difficulty=Easy, RewardAmt=0, BonusReward=0, PlayerPower=NONE, "
              "OpponentPower=NONE, PlayerTeam=, PerrikOpponent=, UlmarOpponent=, GoalAmt=0, BonusGoalAmt=0, "
              "Type=Touchdown, IsLive=False]");
    ChallengeGoalData record = Source();
    // The enumerator is spelled Invisiblity, and the text output repeats that spelling.
    record.userTeamPowerup = PowerupType::Invisiblity;
    EXPECT_EQ(record.ToString(),
              "[ChallengeGoalData: UsesSuperPowers=True, Type=GhostRush, AttemptAmt=4, StartYard=60, "
              "SuperPowerDifficulty=Level3, Difficulty=Hard, RewardAmt=25, BonusReward=10, PlayerPower=Invisiblity, "
              "OpponentPower=Stealth, PlayerTeam=CDR, PerrikOpponent=ZOR, UlmarOpponent=AMB, GoalAmt=30, "
              "BonusGoalAmt=45, Type=Attempts, IsLive=True]");
}

constexpr const char* GOOD_DRIVE = R"({
  "goalType": "FieldGoal", "difficulty": "Medium",
  "driveData": {"driveID": "63f4476e-e64e-45cb-ac18-5371c0bdb8c2", "startingYardageLine": 30, "totalPlays": 6,
                "targetResult": "FIELD_GOAL", "wasPreviouslyCompleted": false, "warmupChallenge": true,
                "wasSkipped": false},
  "superpowerModeDifficulty": "Level2", "attemptAmount": 6, "startingYardage": 30, "minGoalAmount": 2,
  "maxGoalAmount": 40, "rewardAmount": 25, "bonusRewardAmount": 5, "isSuperPowerActivity": false,
  "randomizeOpponentTeam": false, "useMyTeam": true, "userTeamPowerup": "Invisiblity", "oppTeamPowerup": "NONE",
  "assignedChallengeType": "Drive", "playerTeamAbbrev": "CDR", "oppUlmarTeamAbbrev": "", "oppPerrikTeamAbbrev": "ZOR",
  "goalAmount": 1, "bonusGoalAmount": 2, "isLiveData": false, "completedChallenge": false,
  "korvoDriveData": {"id": "63f4476e-e64e-45cb-ac18-5371c0bdb8c2", "startYardLineSide": "OPP",
                     "startYardLineNumber": 30, "endYardLineSide": "OPP", "endYardLineNumber": 8, "yards": 22,
                     "playCount": 6, "yardsPenalized": 0, "endTransition": "FIELD_GOAL"}
})";

TEST(ChallengeGoalDataTest, ReadsEveryMember) {
    const ChallengeGoalData record = ChallengeGoalData::ReadJson(Json::parse(GOOD_DRIVE));
    EXPECT_EQ(record.goalType, GoalType::FieldGoal);
    EXPECT_EQ(record.difficulty, Difficulty::Medium);
    EXPECT_EQ(record.superpowerModeDifficulty, SuperheroModeDifficulty::Level2);
    EXPECT_EQ(record.attemptAmount, 6);
    EXPECT_EQ(record.startingYardage, 30);
    EXPECT_EQ(record.minGoalAmount, 2);
    EXPECT_EQ(record.maxGoalAmount, 40);
    EXPECT_EQ(record.rewardAmount, 25);
    EXPECT_EQ(record.bonusRewardAmount, 5);
    EXPECT_FALSE(record.randomizeOpponentTeam);
    EXPECT_EQ(record.userTeamPowerup, PowerupType::Invisiblity);
    EXPECT_EQ(record.assignedChallengeType, ChallengeType::Drive);
    EXPECT_EQ(record.playerTeamAbbrev, "CDR");
    EXPECT_EQ(record.OpposingTeam(), "ZOR");
    EXPECT_EQ(record.goalAmount, 1);
    EXPECT_EQ(record.bonusGoalAmount, 2);
    // ASSERT on both drive pointers, because the checks after each one dereference it.
    ASSERT_NE(record.driveData, nullptr);
    EXPECT_EQ(record.driveData->driveID.ToString(), "63f4476e-e64e-45cb-ac18-5371c0bdb8c2");
    EXPECT_EQ(record.driveData->startingYardageLine, 30);
    EXPECT_EQ(record.driveData->totalPlays, 6);
    EXPECT_TRUE(record.driveData->warmupChallenge);
    ASSERT_NE(record.korvoDriveData, nullptr);
    EXPECT_EQ(record.korvoDriveData->EndTransition, "FIELD_GOAL");
    EXPECT_EQ(record.korvoDriveData->EndYardLineNumber, 8);
    EXPECT_EQ(record.korvoDriveData->Yards, 22);
}

// A member that is absent leaves the default of a new record in place. An explicit null is
// accepted for korvoDriveData, whose default is null as well, while the error table further down
// shows that driveData refuses it.
TEST(ChallengeGoalDataTest, MembersLeftOutKeepTheirDefaults) {
    const ChallengeGoalData record =
        ChallengeGoalData::ReadJson(Json::parse(R"({"assignedChallengeType": "Kicking", "korvoDriveData": null})"));
    EXPECT_EQ(record.assignedChallengeType, ChallengeType::Kicking);
    EXPECT_EQ(record.attemptAmount, 10);
    EXPECT_EQ(record.maxGoalAmount, 9999);
    EXPECT_TRUE(record.useMyTeam);
    EXPECT_NE(record.driveData, nullptr);
    EXPECT_EQ(record.korvoDriveData, nullptr);
}

// One row of the table of refused records: the JSON text and the start of the message it must
// produce.
struct BadRecord {
    std::string json;
    std::string error;  // how the log line goes on after the file name
};

class ChallengeGoalDataErrorTest : public ::testing::TestWithParam<BadRecord> {};

TEST_P(ChallengeGoalDataErrorTest, IsRefusedNamingFileAndMember) {
    Engine::LogCapture log;
    // FromJson reports a bad record by returning null, so a caller has to check the pointer and
    // needs no catch.
    EXPECT_EQ(ChallengeGoalData::FromJson(Json::parse(GetParam().json), "Challenges/Modes/Test.json"), nullptr);
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
    // Compares the beginning only, so a row can stop after the member's name and leave the rest of
    // the wording open. ASSERT on the count above keeps front() from being called on an empty
    // list.
    EXPECT_TRUE(log.Entries().front().message.starts_with("ChallengeGoalData: Challenges/Modes/Test.json: " +
                                                          GetParam().error))
        << log.Entries().front().message;
}

// The rows pin down how strict reading is. Names are matched exactly: Invisibility in its usual
// spelling and cdr in lower case are unknown. Values are not converted: the text "10", the
// fraction 2.5 and a 1 for a boolean are refused. 4294967296 is 2 to the power of 32 and would
// become 0 if cut to 32 bits. A member of a nested object is named with a dot, as in
// driveData.targetResult. The last row is an array instead of an object; its empty error checks
// just the part with the file name.
INSTANTIATE_TEST_SUITE_P(
    Table, ChallengeGoalDataErrorTest,
    ::testing::Values(
        BadRecord{R"({"goalType": "Touchdowns"})", "member 'goalType': unknown name 'Touchdowns'"},
        BadRecord{R"({"userTeamPowerup": "Invisibility"})", "member 'userTeamPowerup': unknown name 'Invisibility'"},
        BadRecord{R"({"assignedChallengeType": "SnowballFight"})",
                  "member 'assignedChallengeType': unknown name 'SnowballFight'"},
        BadRecord{R"({"difficulty": 1})", "member 'difficulty': "},
        BadRecord{R"({"oppUlmarTeamAbbrev": "XYZ"})", "member 'oppUlmarTeamAbbrev': unknown team abbreviation 'XYZ'"},
        BadRecord{R"({"playerTeamAbbrev": "cdr"})", "member 'playerTeamAbbrev': unknown team abbreviation 'cdr'"},
        BadRecord{R"({"oppPerrikTeamAbbrev": "MAX"})", "member 'oppPerrikTeamAbbrev': unknown team abbreviation 'MAX'"},
        BadRecord{R"({"attemptAmount": "10"})", "member 'attemptAmount': "},
        BadRecord{R"({"attemptAmount": 2.5})", "member 'attemptAmount': "},
        BadRecord{R"({"goalAmount": 4294967296})", "member 'goalAmount': "},
        BadRecord{R"({"useMyTeam": 1})", "member 'useMyTeam': "},
        BadRecord{R"({"driveData": {"targetResult": "SAFETY"}})",
                  "member 'driveData.targetResult': unknown name 'SAFETY'"},
        BadRecord{R"({"driveData": null})", "member 'driveData': "},
        BadRecord{R"({"korvoDriveData": {"id": "not-a-guid"}})", "member 'korvoDriveData.id': "},
        BadRecord{R"([{"goalType": "Attempts"}])", ""}));

// Written by another build, a record may carry members this one does not know: they are no reason
// to refuse it, and one warning for the whole file names them.
TEST(ChallengeGoalDataTest, UnknownMembersAreIgnoredWithOneWarning) {
    Engine::LogCapture log;
    // Three names are unknown: attempts, driveId, which differs from driveID in its last letter
    // alone, and Completed. The known members beside them must still be read, also inside the two
    // nested objects.
    const auto record = ChallengeGoalData::FromJson(Json::parse(R"({
        "goalType": "Attempts", "attempts": 3, "attemptAmount": 4,
        "driveData": {"driveId": "", "totalPlays": 6},
        "korvoDriveData": {"Completed": true, "yards": 12}
    })"), "Challenges/Modes/Test.json");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->goalType, GoalType::Attempts);
    EXPECT_EQ(record->attemptAmount, 4);
    EXPECT_EQ(record->driveData->totalPlays, 6);
    EXPECT_EQ(record->korvoDriveData->Yards, 12);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "ChallengeGoalData: Challenges/Modes/Test.json: 3 unknown members ignored: 'attempts', "
                             "'driveData.driveId', 'korvoDriveData.Completed'"));
}

TEST(ChallengeGameModeTest, AStrayMemberInEveryGoalWarnsOnceForTheFile) {
    Json goals = Json::array();
    // A brace list of name and value pairs becomes a JSON object in nlohmann, so each pass adds a
    // goal with the amounts 1 to 8 and one stray note.
    for (int i = 0; i < 8; ++i) goals.push_back({{"goalAmount", i + 1}, {"note", "draft"}});
    Engine::LogCapture log;
    const auto mode = ChallengeGameMode::FromJson({{"useableGoals", goals}, {"version", 2}}, "Challenges/Modes/Running.json");
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->useableGoals.size(), 8u);
    EXPECT_EQ(mode->useableGoals.back().goalAmount, 8);
    // One stray version and eight notes make 9. The message names the first five, the version and
    // the notes of goals 0 to 3, and sums up the other 4, so a long list cannot flood the log.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Challenges/Modes/Running.json: 9 unknown members ignored: 'version', "
                             "'useableGoals[0].note', 'useableGoals[1].note', 'useableGoals[2].note', "
                             "'useableGoals[3].note' and 4 more"));
}

// Goal records on disk, read through the active scene's resources.
class ChallengeGoalFilesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the scene is complete when it becomes the
    // active one.
    ChallengeGoalFilesTest() { scene->MakeActive(); }

    // Replaces the packaged resources with another folder for the loads that follow. Tests that do
    // not call it read the packaged files.
    void UseRoot(const fs::path& root) { Engine::Resources::SetRoot(root); }

    // Takes the path with its extension, unlike Load. The parent folders are made first because
    // ofstream does not create them, and the unnamed stream closes at the end of the statement, so
    // the text is on disk before a load follows.
    void Write(const std::string& relative, const std::string& text) {
        const fs::path file = temp / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Resource paths of the JSON files directly in `folder` of the packaged resources.
    static std::vector<std::string> GoalPaths(const std::string& folder) {
        // Directory order is unspecified, so callers must not rely on the order of the result. A
        // folder that does not exist makes the iterator throw, which fails the test.
        std::vector<std::string> paths;
        for (const auto& entry : fs::directory_iterator(Engine::Resources::Root() / folder)) {
            // The stem drops .json, because Load and LoadJson are given resource paths without it.
            if (entry.path().extension() == ".json") paths.push_back(folder + "/" + entry.path().stem().string());
        }
        return paths;
    }

    TestSupport::TestScene scene;
    TestSupport::TempDir temp;
};

TEST_F(ChallengeGoalFilesTest, EveryPackagedGoalRecordLoads) {
    std::vector<std::string> paths;
    for (const std::string folder :
         {"Challenges/PlayNow", "Challenges/Types/SuperPoweredTypes", "WeeklyChallenges/Challenges"}) {
        const auto inFolder = GoalPaths(folder);
        // An empty folder would otherwise let the test pass without having loaded anything from
        // it.
        EXPECT_FALSE(inFolder.empty()) << folder;
        paths.insert(paths.end(), inFolder.begin(), inFolder.end());
    }
    Engine::LogCapture log;
    for (const auto& path : paths) EXPECT_NE(ChallengeGoalData::Load(path), nullptr) << path;
    // Warnings count too, so a packaged file with an unknown member fails here although it loads.
    // The message after << is evaluated on failure alone, when front() has an entry to return.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(ChallengeGoalFilesTest, PracticeGoalsAreNamedAfterTheirGame) {
    for (const auto type : {ChallengeType::Kicking, ChallengeType::Throwing, ChallengeType::Running,
                            ChallengeType::Drive, ChallengeType::ThrowingAccuracy, ChallengeType::Catching,
                            ChallengeType::Interception}) {
        // The file name is built from the enumerator's name, so Kicking is looked up as PNKicking.
        // Renaming an enumerator means renaming its file as well, and the next check also ties the
        // type stored inside to that name.
        const std::string name(*Tandrel::EnumUtils::GetName(type));
        const auto record = ChallengeGoalData::Load("Challenges/PlayNow/PN" + name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->assignedChallengeType, type) << name;
    }
    // The loop has already asserted that this file loads, so the pointer is used without another
    // null check.
    const auto drive = ChallengeGoalData::Load("Challenges/PlayNow/PNDrive");
    ASSERT_NE(drive->korvoDriveData, nullptr);
    EXPECT_FALSE(drive->korvoDriveData->EndTransition.empty());
}

TEST_F(ChallengeGoalFilesTest, EveryUsableGoalOfTheModeListsReads) {
    for (const auto& path : GoalPaths("Challenges/Modes")) {
        // The goals of a mode are nested in a list and not files of their own, so they go to
        // ReadJson one by one instead of through Load.
        const auto json = Engine::Resources::LoadJson(path);
        ASSERT_NE(json, nullptr) << path;
        const auto& goals = json->at("useableGoals");
        // Without this an empty list would skip the loop below and pass unnoticed.
        ASSERT_FALSE(goals.empty()) << path;
        for (const auto& goal : goals) EXPECT_NO_THROW(ChallengeGoalData::ReadJson(goal)) << path;
    }
}

TEST_F(ChallengeGoalFilesTest, InvalidFileLoadsAsNoneNamingIt) {
    // goalType is valid, so the refusal comes from the team alone. The file has the name of a
    // packaged record, but the new root decides which one is read.
    Write("Challenges/PlayNow/PNKicking.json", R"({"goalType": "Attempts", "oppUlmarTeamAbbrev": "QQQ"})");
    UseRoot(temp.Path());
    Engine::LogCapture log;
    EXPECT_EQ(ChallengeGoalData::Load("Challenges/PlayNow/PNKicking"), nullptr);
    // Load is called without an extension, yet the message names the file with .json.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Challenges/PlayNow/PNKicking.json: member 'oppUlmarTeamAbbrev': "
                                                      "unknown team abbreviation 'QQQ'"));
}

TEST_F(ChallengeGoalFilesTest, MissingOrUnparsableFileLoadsAsNone) {
    // The text breaks off after the colon, so it fails as JSON before any member can be looked at.
    Write("Challenges/Broken.json", "{\"goalType\": ");
    UseRoot(temp.Path());
    Engine::LogCapture log;
    // A missing file and one that cannot be parsed give the caller the same null and the same
    // closing message with the resource path.
    EXPECT_EQ(ChallengeGoalData::Load("Challenges/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no goal record at 'Challenges/Nowhere'"));
    EXPECT_EQ(ChallengeGoalData::Load("Challenges/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no goal record at 'Challenges/Broken'"));
    // A number too large for a double is bad JSON like any other: the file and the place are named.
    Write("Challenges/Huge.json", "{\"goalAmount\": 1e999}");
    // The position can be counted: the brace is byte 1, the quoted name takes 2 to 13, colon and
    // space are 14 and 15, and 1e999 fills 16 to 20. The error is placed at the last digit, where
    // the whole number has been read.
    EXPECT_EQ(ChallengeGoalData::Load("Challenges/Huge"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "JSON parse error in " + (temp / "Challenges/Huge.json").string() +
                                                          " at line 1, column 20 (byte 20): number overflow"));
}

// Loading the same path twice must not hand out one shared record, since a game writes its teams
// into the record it gets. The change to the first would otherwise appear in the second.
TEST_F(ChallengeGoalFilesTest, EachLoadIsANewRecord) {
    Write("Challenges/Goal.json", R"({"assignedChallengeType": "Running"})");
    UseRoot(temp.Path());
    const auto first = ChallengeGoalData::Load("Challenges/Goal");
    const auto second = ChallengeGoalData::Load("Challenges/Goal");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->playerTeamAbbrev = "AMB";
    EXPECT_EQ(second->playerTeamAbbrev, "");
}

} // namespace
} // namespace Zorvex::Project
