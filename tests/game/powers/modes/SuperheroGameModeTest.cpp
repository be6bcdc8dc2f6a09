/*
 * Covers what the hero modes share: which mode the factory attaches for a power and play type, how
 * it sorts the players and names their teams, and what is left after cleanup. The chosen power is
 * recorded in a static that outlives each mode, so the factory test overwrites it before every
 * attachment. The last test repeats the whole life of a mode, from attaching to destroying, and
 * compares the players with their state before the first one.
 */
#include "game/powers/modes/FireAndIceGameMode.h"
#include "game/powers/modes/FlightMode.h"
#include "game/powers/modes/SpeedPowerGameMode.h"
#include "game/powers/modes/StealthAndGiantsGameMode.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "engine/physics/SphereCollider.h"
#include "game/data/database/DataManager.h"
#include "game/powers/effects/FreezeSource.h"
#include "game/powers/effects/GiantSizePower.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class SuperheroGameModeTest : public PowerGameFixture {};

TEST_F(SuperheroGameModeTest, TheFactoryAttachesTheModeOfTheGoalsPowerAndRecordsThePower) {
    // A row gives the inputs of the factory and both of its results, the attached type and the
    // recorded power.
    struct Case {
        PowerupType power;
        PlayOptions play;
        std::type_index mode;  // typeid(void): none
        PowerupType state;
    };
    // Speed has no mode for kicking, so that row expects neither a mode nor a recorded power,
    // while Invisiblity is accepted for kicking. The last three powers have no mode of their own
    // here: they get the plain base class, yet the power is still recorded as given.
    const Case cases[] = {
        {PowerupType::Speed, PlayOptions::RUNNING, typeid(SpeedPowerGameMode), PowerupType::Speed},
        {PowerupType::Speed, PlayOptions::KICKING, typeid(void), PowerupType::NONE},
        {PowerupType::Flight, PlayOptions::THROWING, typeid(FlightMode), PowerupType::Flight},
        {PowerupType::Fireballs, PlayOptions::RUNNING, typeid(FireAndIceGameMode), PowerupType::Fireballs},
        {PowerupType::Invisiblity, PlayOptions::KICKING, typeid(StealthAndGiantsGameMode), PowerupType::Invisiblity},
        {PowerupType::Stealth, PlayOptions::RUNNING, typeid(SuperheroGameMode), PowerupType::Stealth},
        {PowerupType::NONE, PlayOptions::RUNNING, typeid(SuperheroGameMode), PowerupType::NONE},
        {PowerupType::InvisibleDefense, PlayOptions::RUNNING, typeid(SuperheroGameMode), PowerupType::InvisibleDefense},
    };
    EnterGame();
    for (const Case& c : cases) {
        // Preset to a value that differs from the result of every row but the Flight one, so a
        // factory that forgot to write the power would be noticed.
        SuperheroGameMode::superpowerState = PowerupType::Flight;
        SuperheroGameMode* mode = Attach(c.power, SuperheroModeDifficulty::Level2, c.play);
        const std::string what = "power " + std::to_string(static_cast<int>(c.power)) + ", play " +
                                 std::to_string(static_cast<int>(c.play));
        EXPECT_EQ(SuperheroGameMode::superpowerState, c.state) << what;
        // Nothing was attached, so there is nothing to inspect or clean up for this row.
        if (c.mode == typeid(void)) {
            EXPECT_EQ(mode, nullptr) << what;
            continue;
        }
        ASSERT_NE(mode, nullptr) << what;
        EXPECT_EQ(std::type_index(typeid(*mode)), c.mode) << what;
        EXPECT_EQ(&mode->GetSceneObject(), game.hud);
        EXPECT_EQ(mode->PlayType(), c.play);
        EXPECT_EQ(mode->GameField(), game.field);
        EXPECT_EQ(mode->Difficulty(), SuperheroModeDifficulty::Level2);
        // The mode sits on the shared HUD object, so it has to be gone before the next row
        // attaches its own there.
        mode->Cleanup();
        Scene().Destroy(*mode);
        Step();
    }
}

TEST_F(SuperheroGameModeTest, TheModeSortsThePlayersIntoOffenseAndDefenseAndNamesBothTeams) {
    EnterGame();
    SuperheroGameMode* mode = Attach(PowerupType::NONE);
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->OffensivePlayers().size(), 4u);
    ASSERT_EQ(mode->DefensivePlayers().size(), 6u);
    // The runner comes first and the last defender keeps index 5, so sorting into the two groups
    // preserves the order of the players.
    EXPECT_EQ(mode->OffensivePlayers()[0].Get(), game.runningback);
    EXPECT_EQ(mode->DefensivePlayers()[5].Get(), game.defenders[5]);
    EXPECT_EQ(mode->Runningback(), game.runningback);
    EXPECT_EQ(mode->Quarterback(), game.quarterback);
    EXPECT_EQ(mode->OffenseTeamAbbrev(), "KES");
    EXPECT_EQ(mode->DefenseTeamAbbrev(), "AMB");

    // The plain mode changes nothing in a play.
    mode->PopulatePlay({});
    mode->PlayStart();
    mode->PlayComplete();
    EXPECT_EQ(Count<Zorvex::Project::Superpower>(*game.runningback), 0);
    EXPECT_FLOAT_EQ(game.defenders[0]->speedModifier(), 1.0f);
}

TEST_F(SuperheroGameModeTest, WithoutPlayersBothTeamsStayTheLeaguesFirstClub) {
    EnterGame();
    // The factory is called directly instead of through the fixture's helper, so that an empty
    // player list can be passed.
    SuperheroGameMode* mode =
        SuperheroGameMode::InitializeOnSceneObject(*game.hud, PlayOptions::RUNNING, Goal(PowerupType::NONE, {}), {}, game.field);
    ASSERT_NE(mode, nullptr);
    // The offense is the telling half: with players it is KES, so AMB here can only be the
    // default.
    EXPECT_EQ(mode->OffenseTeamAbbrev(), UserDefines::TeamAbbreviation(UserDefines::Team::AMB));
    EXPECT_EQ(mode->DefenseTeamAbbrev(), UserDefines::TeamAbbreviation(UserDefines::Team::AMB));
    EXPECT_EQ(mode->Runningback(), nullptr);
}

// The drive makes a new mode for every play and cleans the old one up first: what a mode put on
// the players and changed in them goes with its cleanup, so nothing piles up from play to play.
TEST_F(SuperheroGameModeTest, AModeMadeAnewEveryPlayLeavesThePlayersAsTheyWereAfterItsCleanup) {
    EnterGame();
    std::vector<float> turnRates;
    // Taken before any mode exists, as the defenders' own rates are the baseline for all twelve
    // rounds below.
    for (const Player* defender : game.defenders) turnRates.push_back(defender->angularVelocity());
    // Looks for leftovers of every power at once: added components on all players, and turn rate,
    // range and size on the defenders. It must be called after a step, once destroyed components
    // are gone.
    const auto noneLeft = [this, &turnRates](const std::string& what) {
        for (const Player* player : game.players) {
            EXPECT_EQ(Count<Zorvex::Project::Superpower>(*player), 0) << what << ": " << player->GetSceneObject().Name();
            EXPECT_EQ(Count<FreezeSource>(*player), 0) << what << ": " << player->GetSceneObject().Name();
            EXPECT_EQ(Count<Engine::SphereCollider>(*player), 0) << what << ": " << player->GetSceneObject().Name();
        }
        for (size_t i = 0; i < game.defenders.size(); ++i) {
            const Player& defender = *game.defenders[i];
            EXPECT_FLOAT_EQ(defender.angularVelocity(), turnRates[i]) << what;
            EXPECT_FLOAT_EQ(defender.rangeModifier(), 1.0f) << what;
            EXPECT_NEAR(defender.GetTransform().GetChild(0)->LocalScale().x, 1.0f, 1e-4f) << what;
        }
    };
    for (const PowerupType power : {PowerupType::Speed, PowerupType::Flight, PowerupType::Fireballs, PowerupType::Invisiblity}) {
        // Repeating each power three times exposes effects that build up. If a giant's turn rate
        // weren't restored, a factor m would give m times the own rate in the first play and m * m
        // in the second.
        for (int play = 0; play < 3; ++play) {
            const std::string what = "power " + std::to_string(static_cast<int>(power)) + ", play " + std::to_string(play);
            SuperheroGameMode* mode = Attach(power, SuperheroModeDifficulty::Level3);
            ASSERT_NE(mode, nullptr) << what;
            mode->PopulatePlay({});
            mode->PlayStart();
            game.runningback->GiveBall(game.ball);
            // The ball passes from the runner to the receiver, so powers that move with the
            // carrier are exercised on two players.
            game.receiver->GiveBall(game.ball);
            StepSeconds(0.5);
            // The limit is one and not exactly one, because not every player needs to carry a
            // power.
            for (const Player* player : game.players)
                EXPECT_LE(Count<Zorvex::Project::Superpower>(*player), 1) << what << ": " << player->GetSceneObject().Name();
            if (power == PowerupType::Invisiblity) {
                // Level3 reads index 2 of the table. Comparing with the rate recorded at the start
                // catches a factor applied on top of an earlier giant's rate.
                EXPECT_FLOAT_EQ(game.defenders[0]->angularVelocity(), turnRates[0] * GiantSizePower::DIFFICULTY_RANGE_MODIFIERS[2])
                    << what << ": the turn rate of a giant is made from the defender's own";
            }
            // The play is ended first, then the mode takes back its changes while it still exists,
            // and only then is it destroyed. The step lets the removals take effect before the
            // check.
            mode->PlayComplete();
            mode->Cleanup();
            Scene().Destroy(*mode);
            Step();
            noneLeft(what);
            // The selected field is shared data outside the players, so it is checked separately
            // for having returned to its normal value.
            EXPECT_EQ(root->DataManager()->GetSelectedField(), "Normal") << what;
        }
        // The players no longer call on the mode that has gone.
        game.runningback->GiveBall(game.ball);
        Step();
        noneLeft("a catch after the last cleanup");
    }
}

} // namespace
