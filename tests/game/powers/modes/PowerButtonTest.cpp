/*
 * Runs four powers through the whole path from input to effect: a scripted press of the HUD
 * button, the button's poll, the mode and the carrier's power. Each case supplies a check for its
 * visible effect and the time by which it must be over. The one test body asks that check three
 * times: before the press, just after it and after the wait.
 */
#include "engine/input/Input.h"
#include "game/powers/FlightPower.h"
#include "game/powers/SpeedBoost.h"
#include "game/powers/StealthPower.h"
#include "game/powers/effects/FireballPower.h"
#include "game/powers/modes/FireAndIceGameMode.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

// Each mode's power, pressed through the HUD's power button while the runner has the ball.
struct PowerCase {
    const char* name;
    PowerupType power;
    // True while the power shows on the runner.
    std::function<bool(const PowerGameScene&, const SuperheroGameMode&)> effect;
    double lasts;  // seconds from the press until the effect is over
};

// GoogleTest finds this by its name and argument types and prints the case's name in messages
// instead of the bytes of the struct.
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

class PowerButtonTest : public PowerGameFixture, public ::testing::WithParamInterface<PowerCase> {
protected:
    // A script entry must lie ahead of the frame already read, so the press is set for the next
    // one.
    int64_t NextFrame() { return testScene->Input().FrameNumber() + 1; }
};

TEST_P(PowerButtonTest, HoldingTheButtonFiresTheCarriersPowerWhichThenEnds) {
    const PowerCase& c = GetParam();
    EnterGame();
    SuperheroGameMode* mode = Attach(c.power, SuperheroModeDifficulty::Level1);
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(game.button, nullptr);
    mode->PopulatePlay({{0, 0, -10}});
    game.runningback->GiveBall(game.ball);
    mode->PlayStart();
    // These frames run with the play already started, so a power that fires without a press is
    // caught.
    Step(3);
    ASSERT_FALSE(c.effect(game, *mode)) << "nothing before the press";
    ASSERT_TRUE(game.button->IsPolling()) << "the mode starts the button's poll";

    testScene->Script().At(NextFrame()).Hold("Fire1", 3);  // seen by at least one 30 Hz poll
    // Four frames cover the three held ones and one more for the effect to show.
    Step(4);
    EXPECT_TRUE(c.effect(game, *mode)) << "after the press";
    // The wait starts after those four frames, so the check falls slightly later than the stated
    // time after the press.
    StepSeconds(c.lasts);
    EXPECT_FALSE(c.effect(game, *mode)) << "after " << c.lasts << " s";
}

// Each check reads state that the power changes on the runner or in the mode, so it needs no
// access to the power itself.
const PowerCase CASES[] = {
    {"Speed", PowerupType::Speed,
     [](const PowerGameScene& g, const SuperheroGameMode&) {
         return g.runningback->speedModifier() > 2.0f;
     },
     1.3},
    {"Fireballs", PowerupType::Fireballs,
     [](const PowerGameScene&, const SuperheroGameMode& mode) {
         // The reference cast throws if the mode is of another type, so this check fits only the
         // Fireballs case.
         const auto& fire = dynamic_cast<const FireAndIceGameMode&>(mode);
         // The effect is one active object in the pool; it is over when all of them are inactive
         // again.
         for (const auto& ref : fire.FireballPool()->Objects())
             if (ref && ref->IsActiveSelf()) return true;
         return false;
     },
     2.1},
    {"Flight", PowerupType::Flight,
     [](const PowerGameScene& g, const SuperheroGameMode&) {
         return g.runningback->GetTransform().Position().y > 1.0f;
     },
     3.0 + 0.65 + 0.2},
    {"Stealth", PowerupType::Invisiblity,
     [](const PowerGameScene& g, const SuperheroGameMode&) {
         return g.runningback->tackleDodgeChance() >= 1.0f;
     },
     2.1},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Powers, PowerButtonTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<PowerCase>& info) { return std::string(info.param.name); });

} // namespace
