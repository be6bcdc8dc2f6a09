#include "game/powers/modes/FireAndIceGameMode.h"
#include "game/powers/modes/FlightMode.h"
#include "game/powers/modes/SpeedPowerGameMode.h"
#include "game/powers/modes/StealthAndGiantsGameMode.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class SuperheroGameModeTest : public PowerGameFixture {};

TEST_F(SuperheroGameModeTest, TheFactoryAttachesTheModeOfTheGoalsPowerAndRecordsThePower) {
    struct Case {
        PowerupType power;
        PlayOptions play;
        std::type_index mode;  // typeid(void): none
        PowerupType state;
    };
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
        SuperheroGameMode::superpowerState = PowerupType::Flight;
        SuperheroGameMode* mode = Attach(c.power, SuperheroModeDifficulty::Level2, c.play);
        const std::string what = "power " + std::to_string(static_cast<int>(c.power)) + ", play " +
                                 std::to_string(static_cast<int>(c.play));
        EXPECT_EQ(SuperheroGameMode::superpowerState, c.state) << what;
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
    SuperheroGameMode* mode =
        SuperheroGameMode::InitializeOnSceneObject(*game.hud, PlayOptions::RUNNING, Goal(PowerupType::NONE, {}), {}, game.field);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->OffenseTeamAbbrev(), UserDefines::TeamAbbreviation(UserDefines::Team::AMB));
    EXPECT_EQ(mode->DefenseTeamAbbrev(), UserDefines::TeamAbbreviation(UserDefines::Team::AMB));
    EXPECT_EQ(mode->Runningback(), nullptr);
}

} // namespace
