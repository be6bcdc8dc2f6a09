/*
 * Checks how ChallengeManager makes the goal record for a game: a quick game, a goal drawn from a
 * mode's list, or a super power goal. The catalogue gets teams, themes and events through a host
 * that it looks up with a locator, played here by a fake game root that can be absent or replaced.
 * Requests bind to the host when they need it. The tests cover how teams, field and bonus are
 * filled in, what happens without teams, assets or host, and that a handed-out record is a copy.
 */
#include "game/data/catalogue/ChallengeManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/MultiEventObserver.h"
#include "framework/PrefsManager.h"
#include "game/data/catalogue/DevMiniGameController.h"
#include "game/data/catalogue/IChallengeManagerHost.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/KorvoDriveData.h"
#include "game/data/services/ThemeManager.h"
#include "tests/support/TestScene.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

// The game root as the catalogue sees it.
class FakeGameRoot : public Engine::Component, public IChallengeManagerHost {
public:
    FakeGameRoot(DataManager* dataManager, ThemeManager* themeManager)
        : dataManager(dataManager), themeManager(themeManager) {}

    Engine::ObjectId HostObjectId() const override { return Id(); }
    DataManager* GetDataManager() override { return dataManager; }
    ThemeManager* GetThemeManager() override { return themeManager; }
    Tandrel::MultiEventObserver<std::string>& GetEventObserver() override { return events; }
    // Notes the field and also passes it on to the data manager. Tests can so check both how often
    // the catalogue selected a field and which one ended up stored.
    void SetFieldSelection(std::string_view field, ThemeType /*fieldTheme*/) override {
        selections.emplace_back(field);
        dataManager->SetSelectedField(field);
    }

    DataManager* dataManager;
    ThemeManager* themeManager;
    // The data manager is given this same observer, which is how a change of team reaches the
    // catalogue.
    Tandrel::MultiEventObserver<std::string> events;
    std::vector<std::string> selections;
};

class ChallengeManagerTest : public testing::Test {
protected:
    // Sets up a winter theme, a selected team and the root. The observer is attached after the
    // first team has been selected, so the catalogue has to read that team for itself and cannot
    // have heard of it.
    ChallengeManagerTest() {
        auto& object = scene->CreateObject("GameController");
        themes = object.AddComponent<ThemeManager>();
        auto winter = std::make_shared<Theme>();
        winter->id = ThemeType::WinterWonderland;
        themes->themes.push_back(ThemeDefinition{"Winter", "", winter});
        data.SetSelectedTeam("BKW");
        root = object.AddComponent<FakeGameRoot>(&data, themes);
        data.SetEventObserver(&root->events);
    }

    // Leaves only these teams in the local database; before the teams are first read.
    void KeepOnlyTeams(const std::string& where) {
        // The text passed in picks the rows to delete, not the ones to keep: " WHERE Abbreviation
        // <> 'BKW'" leaves BKW. It is appended to the statement as it is and so needs its leading
        // space.
        SQLite::Database database(data.DatabasePath().string(), SQLite::OPEN_READWRITE);
        database.exec("DELETE FROM KorvoTeamData" + where);
    }

    // Goal lists of a test's own in a folder that replaces the game's resources.
    void UseOwnModes(const std::string& kickingModeJson) {
        // Makes the data manager read its teams while the resource root is still the game's. After
        // the switch below the folder holds nothing but the goal list.
        ASSERT_NE(data.GetAllTeams(), nullptr);  // the teams come from the game's resources
        const auto file = resources / "Challenges/Modes/Kicking.json";
        std::filesystem::create_directories(file.parent_path());
        // Opening the stream replaces an earlier list, so a test can call this twice. The
        // temporary closes at the end of the statement, which completes the file before the root
        // is switched.
        std::ofstream(file) << kickingModeJson;
        Engine::Resources::SetRoot(resources.Path());
    }

    // Reads root at the time of the call. Putting another root into the field is enough to change
    // what the catalogue finds next.
    IChallengeManagerHost* Locate() { return root.Get(); }

    // The order of these members matters: prefs and data take the scene in their constructors, so
    // it comes first. The catalogue comes last and is destroyed first, while the root, the data
    // and the scene it may refer to still exist.
    TestSupport::TestScene scene;
    TestSupport::TempDir resources;
    Tandrel::PrefsManager prefs{scene.GetScene()};
    DataManager data{prefs, scene.GetScene()};
    ThemeManager* themes = nullptr;
    Engine::Ref<FakeGameRoot> root;
    ChallengeManager catalogue{[this] { return Locate(); }};
};

class PlayNowTypeTest : public ChallengeManagerTest, public testing::WithParamInterface<ChallengeType> {};

// Quick games are built for the type asked for and are not marked as live data. The opponent must
// be a team that the data manager knows, not merely a text that differs from the player's.
TEST_P(PlayNowTypeTest, MakesAQuickGameOfEachArcadeGame) {
    const auto goal = catalogue.GetPlayNowChallenge(GetParam());
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->assignedChallengeType, GetParam());
    EXPECT_FALSE(goal->isLiveData);
    EXPECT_EQ(goal->playerTeamAbbrev, "BKW");
    EXPECT_NE(goal->oppUlmarTeamAbbrev, "BKW");
    EXPECT_NE(data.GetTeamData(goal->OpposingTeam()), nullptr) << goal->OpposingTeam();
}

INSTANTIATE_TEST_SUITE_P(Arcade, PlayNowTypeTest,
                         testing::Values(ChallengeType::Kicking, ChallengeType::Throwing, ChallengeType::Running,
                                         ChallengeType::Drive, ChallengeType::ThrowingAccuracy, ChallengeType::Catching,
                                         ChallengeType::Interception));

// The opponent is drawn at random, so a single game proves little. 200 draws must avoid the
// player's team each time and still reach more than 20 different opponents.
TEST_F(ChallengeManagerTest, QuickGamesNeverPitTheTeamAgainstItselfNorChangeTheField) {
    std::set<std::string> opponents;
    for (int i = 0; i < 200; ++i) {
        const auto goal = catalogue.GetPlayNowChallenge(ChallengeType::Kicking);
        ASSERT_NE(goal, nullptr);
        ASSERT_NE(goal->OpposingTeam(), goal->playerTeamAbbrev);
        opponents.insert(goal->OpposingTeam());
    }
    EXPECT_GT(opponents.size(), 20u);
    // Unlike GetChallenge, a quick game leaves the field alone: the host gets no selection and
    // nothing is stored.
    EXPECT_TRUE(root->selections.empty());
    EXPECT_FALSE(scene.Prefs().HasKey("Selected_Field"));
}

// With no team selected the player's side is drawn as well, and the opponent must then differ from
// that drawn team.
TEST_F(ChallengeManagerTest, QuickGameWithoutASelectedTeamPlaysAsARandomTeam) {
    data.SetSelectedTeam("");
    const auto goal = catalogue.GetPlayNowChallenge(ChallengeType::Running);
    ASSERT_NE(goal, nullptr);
    EXPECT_NE(data.GetTeamData(goal->playerTeamAbbrev), nullptr);
    EXPECT_NE(goal->OpposingTeam(), goal->playerTeamAbbrev);
    EXPECT_FALSE(goal->OpposingTeam().empty());
}

// Drawing until the opponent differs would never end with the player's team alone in the table.
TEST_F(ChallengeManagerTest, WithOnlyThePlayersTeamTheOpponentStaysEmpty) {
    KeepOnlyTeams(" WHERE Abbreviation <> 'BKW'");
    const auto quick = catalogue.GetPlayNowChallenge(ChallengeType::Kicking);
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->playerTeamAbbrev, "BKW");
    EXPECT_EQ(quick->OpposingTeam(), "");
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "no team other than 'BKW'"));

    // The same rule has to hold for the mode goals and the super power goals, which fill in their
    // opponent too.
    const auto mode = catalogue.GetChallenge(false, ChallengeType::Running, std::nullopt);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->OpposingTeam(), "");
    const auto power = catalogue.RetrieveSuperPowerChallenge(PowerupType::Speed, SuperheroModeDifficulty::Level1);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->OpposingTeam(), "");
}

// The player's side is filled before the opponent's. The one team left goes to the player, and
// nothing remains for the other side.
TEST_F(ChallengeManagerTest, WithNoSelectedTeamAndOneTeamThatTeamPlaysAlone) {
    KeepOnlyTeams(" WHERE Abbreviation <> 'ZOR'");
    data.SetSelectedTeam("");
    const auto goal = catalogue.GetPlayNowChallenge(ChallengeType::Throwing);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->playerTeamAbbrev, "ZOR");
    EXPECT_EQ(goal->OpposingTeam(), "");
}

TEST_F(ChallengeManagerTest, AnEmptyTeamTableLeavesBothSlotsEmpty) {
    KeepOnlyTeams("");
    // The three requests run while the list is built, before the first check. An empty table must
    // still give a goal record, with both team names empty, and not a null.
    for (const auto& goal : {catalogue.GetPlayNowChallenge(ChallengeType::Kicking),
                             catalogue.GetChallenge(false, ChallengeType::Kicking, std::nullopt),
                             catalogue.RetrieveSuperPowerChallenge(PowerupType::Flight, SuperheroModeDifficulty::Level3)}) {
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->playerTeamAbbrev, "");
        EXPECT_EQ(goal->OpposingTeam(), "");
    }
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "no league teams to draw from"));
}

TEST_F(ChallengeManagerTest, AModeGoalIsOneOfTheUsableGoalsWithTheTeamsFilled) {
    std::set<int32_t> goals;
    // Sixty draws from three goals: if they are equally likely, the chance of missing one of them
    // is below one in a billion.
    for (int i = 0; i < 60; ++i) {
        const auto goal = catalogue.GetChallenge(false, ChallengeType::Kicking, std::nullopt);
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->assignedChallengeType, ChallengeType::Kicking);
        EXPECT_EQ(goal->playerTeamAbbrev, "BKW");
        EXPECT_NE(goal->OpposingTeam(), "BKW");
        EXPECT_FALSE(goal->OpposingTeam().empty());
        // Ties the bonus to the goal that was drawn, so a bonus taken from another entry of the
        // list would show.
        EXPECT_EQ(goal->bonusGoalAmount, ChallengeManager::BonusGoalFor(goal->goalAmount));
        goals.insert(goal->goalAmount);
    }
    EXPECT_EQ(goals, (std::set<int32_t>{50, 150, 300}));
}

// Without a name the field is drawn, so the request is repeated until both fields can be expected.
// After each one the stored field must be the one just selected.
TEST_F(ChallengeManagerTest, WithoutANamedFieldEitherFieldIsSelectedAndStored) {
    std::set<std::string> chosen;
    for (int i = 0; i < 40; ++i) {
        catalogue.GetChallenge(false, ChallengeType::Running, std::nullopt);
        ASSERT_EQ(data.GetSelectedField(), root->selections.back());
        chosen.insert(root->selections.back());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Normal", "WinterWonderland"}));
}

TEST_F(ChallengeManagerTest, ANamedFieldIsSelectedOnlyWhenItExists) {
    catalogue.GetChallenge(false, ChallengeType::Running, "WinterWonderland");
    EXPECT_EQ(data.GetSelectedField(), "WinterWonderland");
    catalogue.GetChallenge(false, ChallengeType::Running, "Normal");
    EXPECT_EQ(data.GetSelectedField(), "Normal");
    // An unknown name leaves the previous field as it is and only gives a warning. The count of
    // two selections below shows that the host was not called for it.
    catalogue.GetChallenge(false, ChallengeType::Running, "Velmorra");
    EXPECT_EQ(data.GetSelectedField(), "Normal");
    EXPECT_EQ(root->selections.size(), 2u);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "no field 'Velmorra'"));
}

// The winter field is offered while a winter theme is loaded and comes first in the list; the
// normal field follows it.
TEST_F(ChallengeManagerTest, TheWinterFieldNeedsAWinterTheme) {
    catalogue.Init();
    ASSERT_EQ(catalogue.Fields().size(), 2u);
    const FieldData& winter = catalogue.Fields()[0];
    EXPECT_EQ(winter.Abbr(), "WinterWonderland");
    EXPECT_EQ(winter.Name(), "Winter Wonderland");
    EXPECT_EQ(winter.FieldImage(), "FieldSelection/Korvo_Field_Winter_Icon_v1");
    EXPECT_EQ(winter.FieldIcon(), "FieldSelection/Icon_Winter");
    EXPECT_EQ(winter.Theme(), ThemeType::WinterWonderland);
    EXPECT_EQ(catalogue.Fields()[1].Abbr(), "Normal");
    EXPECT_EQ(catalogue.Fields()[1].FieldImage(), "FieldSelection/Korvo_Field_Generic_Icon_v1");

    themes->themes.clear();
    // Init builds the list anew. If it only added to the old one, the winter field would still be
    // there and could be drawn without a theme to show it.
    catalogue.Init();
    ASSERT_EQ(catalogue.Fields().size(), 1u);
    EXPECT_EQ(catalogue.Fields()[0].Abbr(), "Normal");
    for (int i = 0; i < 10; ++i) catalogue.GetChallenge(false, ChallengeType::Kicking, std::nullopt);
    EXPECT_EQ(std::set<std::string>(root->selections.begin(), root->selections.end()), std::set<std::string>{"Normal"});
}

struct BonusCase {
    int32_t goal;
    int32_t bonus;
};

class BonusGoalTest : public testing::TestWithParam<BonusCase> {};

// 1.3 in single precision lies just below 1.3, so truncation matters: 90 gives 116.
TEST_P(BonusGoalTest, IsTheGoalTimesOnePointThreeTruncatedInSinglePrecision) {
    EXPECT_EQ(ChallengeManager::BonusGoalFor(GetParam().goal), GetParam().bonus) << GetParam().goal;
}

// In single precision 10 times 1.3 rounds to exactly 13, while 90 times 1.3 stays just below 117
// and is cut to 116. Near the end, floats lie 128 apart: 1651910464 rounds down to 1651910400 and
// gives 2147483392, but 1651910465 rounds up to 1651910528, whose product reaches 2147483648, one
// past INT32_MAX, and is held at the limit.
INSTANTIATE_TEST_SUITE_P(Goals, BonusGoalTest,
                         testing::Values(BonusCase{10, 13}, BonusCase{20, 26}, BonusCase{90, 116}, BonusCase{7, 9},
                                         BonusCase{1, 1}, BonusCase{0, 0},
                                         // Near and beyond the end of the range the bonus stops there.
                                         BonusCase{1651910464, 2147483392}, BonusCase{1651910465, INT32_MAX},
                                         BonusCase{2000000000, INT32_MAX}, BonusCase{INT32_MAX, INT32_MAX},
                                         BonusCase{-2000000000, INT32_MIN}));

// 2000000000 times 1.3 is 2600000000, beyond int32_t. Converting such a float to an integer is
// undefined in C++, so the limit has to be applied before the conversion.
TEST_F(ChallengeManagerTest, AHugeGoalAmountGetsABonusThatStopsAtTheEndOfTheRange) {
    UseOwnModes(R"({"useableGoals": [{"goalAmount": 2000000000, "bonusGoalAmount": 0}]})");
    const auto goal = catalogue.GetChallenge(false, ChallengeType::Kicking, "Normal");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->goalAmount, 2000000000);
    EXPECT_EQ(goal->bonusGoalAmount, INT32_MAX);
}

TEST_F(ChallengeManagerTest, AZeroGoalIsDrawnAndItsBonusFollows) {
    // A goal of 0 asks for a random amount. The asset's range of 500 to 501 is there to be told
    // apart from the copy's own range: if it were used, the amounts would crowd around 500.
    UseOwnModes(R"({"useableGoals": [{"goalType": "Score", "goalAmount": 0, "bonusGoalAmount": 0,
                                      "minGoalAmount": 500, "maxGoalAmount": 501}]})");
    std::set<int32_t> drawn;
    for (int i = 0; i < 50; ++i) {
        const auto goal = catalogue.GetChallenge(false, ChallengeType::Kicking, std::nullopt);
        ASSERT_NE(goal, nullptr);
        // The copy keeps its own range, 1 up to 9999: the asset's is not copied.
        ASSERT_GE(goal->goalAmount, 1);
        ASSERT_LE(goal->goalAmount, 9998);
        // The bonus has to be worked out after the draw. Taken from the 0 in the list it would be
        // 0 as well.
        EXPECT_EQ(goal->bonusGoalAmount, static_cast<int32_t>(static_cast<float>(goal->goalAmount) * 1.3f));
        drawn.insert(goal->goalAmount);
    }
    // Fifty draws from almost ten thousand amounts rarely repeat, so more than 40 different ones
    // are expected; a narrow range could not reach that.
    EXPECT_GT(drawn.size(), 40u);
}

// A bonus of 0 counts as not given and becomes 20 times 1.3, which is 26. The 25 in the second
// list differs from 26, so it shows that a given bonus is not worked out again.
TEST_F(ChallengeManagerTest, AGoalWithoutBonusGetsOneAndAGivenBonusStays) {
    UseOwnModes(R"({"useableGoals": [{"goalAmount": 20, "bonusGoalAmount": 0}]})");
    EXPECT_EQ(catalogue.GetChallenge(false, ChallengeType::Kicking, "Normal")->bonusGoalAmount, 26);
    UseOwnModes(R"({"useableGoals": [{"goalAmount": 20, "bonusGoalAmount": 25}]})");
    EXPECT_EQ(catalogue.GetChallenge(false, ChallengeType::Kicking, "Normal")->bonusGoalAmount, 25);
}

// One bad entry refuses the whole list, although entry 0 is valid. The log gives the file and the
// path to the member, counted from 0, so the error can be found in the asset. A list without goals
// gives null as well.
TEST_F(ChallengeManagerTest, AnInvalidGoalListIsRefusedNamingTheMember) {
    UseOwnModes(R"({"useableGoals": [{"goalAmount": 20}, {"goalType": "Sometimes"}]})");
    EXPECT_EQ(catalogue.GetChallenge(false, ChallengeType::Kicking, std::nullopt), nullptr);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "Challenges/Modes/Kicking.json"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "useableGoals[1].goalType"));
    UseOwnModes(R"({"useableGoals": []})");
    EXPECT_EQ(catalogue.GetChallenge(false, ChallengeType::Kicking, std::nullopt), nullptr);
}

// The power and level are those asked for, while the starting yardage comes from the asset. The
// teams are not part of that: they are filled in per request.
TEST_F(ChallengeManagerTest, SuperPowerGoalComesFromItsAsset) {
    const auto goal = catalogue.RetrieveSuperPowerChallenge(PowerupType::Speed, SuperheroModeDifficulty::Level2);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->userTeamPowerup, PowerupType::Speed);
    EXPECT_EQ(goal->superpowerModeDifficulty, SuperheroModeDifficulty::Level2);
    EXPECT_EQ(goal->startingYardage, 50);
    EXPECT_TRUE(goal->isSuperPowerActivity);
    EXPECT_EQ(goal->playerTeamAbbrev, "BKW");
    EXPECT_NE(goal->OpposingTeam(), "BKW");
    EXPECT_FALSE(goal->OpposingTeam().empty());
}

// There is no asset for this pair, so an easy drive is made and given the power and level that
// were asked for. This path selects the normal field, which is why one selection is recorded.
TEST_F(ChallengeManagerTest, WithoutASuperPowerAssetANormalFieldDriveGetsThePower) {
    const auto goal = catalogue.RetrieveSuperPowerChallenge(PowerupType::Stealth, SuperheroModeDifficulty::Level4);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->assignedChallengeType, ChallengeType::Drive);
    EXPECT_EQ(goal->userTeamPowerup, PowerupType::Stealth);
    EXPECT_EQ(goal->superpowerModeDifficulty, SuperheroModeDifficulty::Level4);
    EXPECT_EQ(goal->difficulty, Difficulty::Easy);
    EXPECT_EQ(root->selections, std::vector<std::string>{"Normal"});
    EXPECT_EQ(goal->playerTeamAbbrev, "BKW");
}

// A game writes its teams and its completed flag into its record; the next game must not see them.
TEST_F(ChallengeManagerTest, WhatAGameWritesDoesNotReachTheCatalogue) {
    auto first = catalogue.RetrieveSuperPowerChallenge(PowerupType::Fireballs, SuperheroModeDifficulty::Level1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->korvoDriveData, nullptr);
    first->playerTeamAbbrev = "AMB";
    first->oppUlmarTeamAbbrev = "AMB";
    first->completedChallenge = true;
    first->goalAmount = 77;
    // These two records hang off the goal by pointer. Copying the goal alone would leave them
    // shared, and the flags set here would turn up in the next game.
    first->korvoDriveData->Completed = true;
    first->driveData->wasPreviouslyCompleted = true;

    const auto second = catalogue.RetrieveSuperPowerChallenge(PowerupType::Fireballs, SuperheroModeDifficulty::Level1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->playerTeamAbbrev, "BKW");
    EXPECT_NE(second->OpposingTeam(), "AMB");
    EXPECT_FALSE(second->completedChallenge);
    // The amount from the asset, not the 77 written into the first copy.
    EXPECT_EQ(second->goalAmount, 1);
    EXPECT_FALSE(second->korvoDriveData->Completed);
    EXPECT_FALSE(second->driveData->wasPreviouslyCompleted);
}

TEST_F(ChallengeManagerTest, CoinsEarnedAreReadOnce) {
    catalogue.SetCoinsEarnedFromChallenge(25);
    // Reading the coins sets them back to 0. The argument is evaluated first, so it takes the 25,
    // and the setter then stores 35. The next read gives 35 and the one after it 0.
    catalogue.SetCoinsEarnedFromChallenge(catalogue.CoinsEarnedFromChallenge() + 10);
    EXPECT_EQ(catalogue.CoinsEarnedFromChallenge(), 35);
    EXPECT_EQ(catalogue.CoinsEarnedFromChallenge(), 0);
}

TEST_F(ChallengeManagerTest, RepeatedInitKeepsOneTeamSubscription) {
    catalogue.Init();
    catalogue.Init();
    ASSERT_TRUE(catalogue.SelectedTeam().has_value());
    EXPECT_EQ(catalogue.SelectedTeam()->Abbreviation, "BKW");
    data.SetSelectedTeam("CDR");
    ASSERT_TRUE(catalogue.SelectedTeam().has_value());
    EXPECT_EQ(catalogue.SelectedTeam()->Abbreviation, "CDR");
    // Init has run twice, but the change of team is handled once. A second subscription would
    // handle, and log, each change twice.
    EXPECT_EQ(scene.Log().Count("UpdateSelectedTeam"), 1);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Info, data.GetTeamData("CDR")->FullName));
    EXPECT_EQ(catalogue.GetPlayNowChallenge(ChallengeType::Kicking)->playerTeamAbbrev, "CDR");
}

// A missing host is not remembered as final. Each of the two requests looks for it again, which is
// why the message appears twice, and still returns a goal, here with empty team names.
TEST_F(ChallengeManagerTest, WithoutAGameRootRequestsStillAnswerAndTryAgain) {
    ChallengeManager lonely{[] { return static_cast<IChallengeManagerHost*>(nullptr); }};
    const auto goal = lonely.GetPlayNowChallenge(ChallengeType::Kicking);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->playerTeamAbbrev, "");
    EXPECT_EQ(goal->OpposingTeam(), "");
    EXPECT_NE(lonely.GetChallenge(false, ChallengeType::Kicking, std::nullopt), nullptr);
    EXPECT_FALSE(lonely.IsInitialised());
    EXPECT_EQ(scene.Log().Count("ChallengeManager could not find GameController Instance"), 2);
}

TEST_F(ChallengeManagerTest, BindsAgainOnceTheGameRootHasGone) {
    catalogue.Init();
    ASSERT_TRUE(catalogue.IsInitialised());
    // The root's object is gone after the next step. The catalogue has to notice this for itself,
    // as nothing tells it to let go.
    scene->Destroy(&root->GetSceneObject());
    scene.Step();
    ASSERT_FALSE(catalogue.IsInitialised());

    auto& object = scene->CreateObject("GameController");
    // This root has no theme manager, so binding again must also work when the host returns null
    // for it.
    root = object.AddComponent<FakeGameRoot>(&data, nullptr);
    // Has to come before the next change of team: until then the data manager holds the address of
    // the observer that belonged to the old root.
    data.SetEventObserver(&root->events);
    data.SetSelectedTeam("ELD");
    const auto goal = catalogue.GetPlayNowChallenge(ChallengeType::Kicking);
    EXPECT_TRUE(catalogue.IsInitialised());
    EXPECT_EQ(goal->playerTeamAbbrev, "ELD");
    // Shows that the catalogue has also subscribed to the new root's observer; otherwise it would
    // still name ELD.
    data.SetSelectedTeam("FEN");
    EXPECT_EQ(catalogue.SelectedTeam()->Abbreviation, "FEN");
}

// The launcher's settings override what the catalogue delivers. Without a power the goal keeps
// PowerupType::NONE but still gets the super power level, and the launcher keeps the same record
// that it returns.
TEST_F(ChallengeManagerTest, DevelopmentLauncherAppliesItsSettings) {
    auto& launcher = *scene->CreateObject("Launcher").AddComponent<DevMiniGameController>(catalogue);
    launcher.challengeType = ChallengeType::Throwing;
    launcher.challengeDifficulty = Difficulty::Hard;
    launcher.superpowerDifficulty = SuperheroModeDifficulty::Level3;
    const auto plain = launcher.GetGameSettings();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain, launcher._goalData);
    EXPECT_EQ(plain->assignedChallengeType, ChallengeType::Throwing);
    EXPECT_EQ(plain->difficulty, Difficulty::Hard);
    EXPECT_EQ(plain->superpowerModeDifficulty, SuperheroModeDifficulty::Level3);
    EXPECT_EQ(plain->userTeamPowerup, PowerupType::NONE);
    EXPECT_EQ(data.GetSelectedField(), "Normal");

    // With a power set the result must still be a throwing game. The chosen type is applied on top
    // of the power, although super power goals without an asset are otherwise drives.
    launcher.userTeamPowerup = PowerupType::Flight;
    const auto powered = launcher.GetGameSettings();
    ASSERT_NE(powered, nullptr);
    EXPECT_EQ(powered->userTeamPowerup, PowerupType::Flight);
    EXPECT_EQ(powered->superpowerModeDifficulty, SuperheroModeDifficulty::Level3);
    EXPECT_EQ(powered->assignedChallengeType, ChallengeType::Throwing);
}

} // namespace
} // namespace Zorvex::Project
