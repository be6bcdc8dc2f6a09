/*
 * Runs one parameterised test over four powers to prove that a goal's power reaches the runner in
 * a real running game. Each case pairs a power with the mode type it must bring and a predicate
 * that reads its visible effect. The test starts the game, waits for the snap, checks that the
 * effect is absent, then scripts a button press and expects the effect.
 */
#include "engine/input/Input.h"
#include "game/core/players/Runningback.h"
#include "game/games/running/RunningController.h"
#include "game/games/running/RunningLogic.h"
#include "game/powers/modes/FireAndIceGameMode.h"
#include "game/powers/modes/FlightMode.h"
#include "game/powers/modes/SpeedPowerGameMode.h"
#include "game/powers/modes/StealthAndGiantsGameMode.h"
#include "framework/PoolManager.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

using namespace GameTesting;

namespace {

using PowerupType = UserDefines::PowerupType;

// One row of the table below. The mode is kept as a std::type_index because std::type_info can't
// be copied into a struct.
struct RunningPowerCase {
    const char* name;
    PowerupType power;
    std::type_index mode;
    // True while the power shows on the runner.
    std::function<bool(const Runningback&, const SuperheroGameMode&)> effect;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const RunningPowerCase& c, std::ostream* os) { *os << c.name; }

class PowerGameInRunningTest : public GameFixture, public ::testing::WithParamInterface<RunningPowerCase> {
protected:
    RunningController* Game() const { return Controller<RunningController>(); }
    // Null until the controller exists, so it can be polled from the first frame of the game.
    RunningLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
};

// The arcade's running game with the goal's power: the game attaches the power's mode, the runner
// holds the power from the snap, and holding "Fire1" sets it off through the HUD's power button.
TEST_P(PowerGameInRunningTest, TheRunnerSetsOffTheGoalsPowerWithThePowerButton) {
    const RunningPowerCase& c = GetParam();
    auto goal = Goal(ChallengeType::Running, GoalType::Score, 3, 1000);
    goal->userTeamPowerup = c.power;
    goal->superpowerModeDifficulty = SuperheroModeDifficulty::Level1;
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic() && Logic()->state() == GameState::Ready; }, 1200, "the snap can come"));
    SuperheroGameMode* mode = Game()->superheroGameMode();
    ASSERT_NE(mode, nullptr);
    // The typeid of the dereferenced pointer gives the dynamic type, so a plain base mode would
    // fail here.
    EXPECT_EQ(std::type_index(typeid(*mode)), c.mode);
    EXPECT_EQ(SuperheroGameMode::superpowerState, c.power);

    SetAxes(0.0f, 1.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->state() == GameState::InProgress; }, 600, "the snap"));
    testScene->Step(2);
    const Runningback* runner = Logic()->GetRunningback();
    ASSERT_NE(runner, nullptr);
    // An effect that already showed would make the check after the press meaningless, so the test
    // stops here if it does.
    ASSERT_FALSE(c.effect(*runner, *mode)) << "nothing before the press";

    // The hold is scripted for the next frame because the current one has already begun. Eight
    // steps leave room for the three held frames and a few more for the power to answer.
    testScene->Script().At(testScene->Input().FrameNumber() + 1).Hold("Fire1", 3);
    testScene->Step(8);
    EXPECT_TRUE(c.effect(*runner, *mode)) << "the press reached the runner's power";
}

const RunningPowerCase CASES[] = {
    {"Speed", PowerupType::Speed, typeid(SpeedPowerGameMode),
     [](const Runningback& runner, const SuperheroGameMode&) { return runner.speedModifier() > 2.0f; }},
    {"Fireballs", PowerupType::Fireballs, typeid(FireAndIceGameMode),
     [](const Runningback&, const SuperheroGameMode& mode) {
         // The cast is to a reference, so a mode of the wrong type throws std::bad_cast. The pool
         // also holds idle fireballs, so only an active one counts as thrown.
         const auto* pool = dynamic_cast<const FireAndIceGameMode&>(mode).FireballPool();
         for (const auto& ref : pool->Objects())
             if (ref && ref->IsActiveSelf()) return true;
         return false;
     }},
    {"Flight", PowerupType::Flight, typeid(FlightMode),
     [](const Runningback& runner, const SuperheroGameMode&) { return runner.GetTransform().Position().y > 1.0f; }},
    {"Stealth", PowerupType::Invisiblity, typeid(StealthAndGiantsGameMode),
     [](const Runningback& runner, const SuperheroGameMode&) { return runner.tackleDodgeChance() >= 1.0f; }},
};

INSTANTIATE_TEST_SUITE_P(Powers, PowerGameInRunningTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<RunningPowerCase>& info) { return std::string(info.param.name); });

} // namespace
