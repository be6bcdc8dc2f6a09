/*
 * Checks the mode in which the offense can fly and barriers on the field shock players. Every
 * attacker gets a flight power at the start, but only the carrier's is switched on, and only while
 * a play runs; giving the ball to someone else moves that right at once. The barriers follow the
 * same play calls: PlayStart arms them, PlayComplete disarms them and Cleanup removes them.
 */
#include "game/powers/FieldBarrier.h"
#include "game/powers/FieldBarrierSystem.h"
#include "game/powers/FlightPower.h"
#include "game/powers/modes/FlightMode.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class FlightModeTest : public PowerGameFixture {};

TEST_F(FlightModeTest, EveryAttackerCanFlyTheCarrierMayAndTheDefendersRunFaster) {
    EnterGame();
    auto* mode = Attach<FlightMode>(PowerupType::Flight, SuperheroModeDifficulty::Level2);
    ASSERT_NE(mode, nullptr);
    // The casts give the four different player types one common pointer type, which the braced
    // list needs.
    for (const Player* player : {static_cast<Player*>(game.runningback), static_cast<Player*>(game.quarterback),
                                 static_cast<Player*>(game.receiver), static_cast<Player*>(game.kicker)}) {
        ASSERT_EQ(Count<FlightPower>(*player), 1) << player->Name();
        // Having the power is not enough to fly: it stays off until its owner carries the ball in
        // a play.
        EXPECT_FALSE(player->GetSceneObject().GetComponent<FlightPower>()->PowerEnabled());
    }
    for (const Player* defender : game.defenders) EXPECT_FLOAT_EQ(defender->speedModifier(), FlightMode::DEFENDER_SPEED_MODIFIER);
    ASSERT_NE(mode->BarrierSystem(), nullptr);
    EXPECT_TRUE(mode->BarrierSystem()->GetTransform().IsChildOf(game.field->GetTransform()));

    game.quarterback->GiveBall(game.ball);
    mode->PlayStart();
    FlightPower* passer = mode->CurrentFlightPower();
    ASSERT_EQ(passer, game.quarterback->GetSceneObject().GetComponent<FlightPower>());
    ASSERT_TRUE(passer->PowerEnabled());
    passer->OnSpecialPowerPressed();
    // 42 frames must carry the passer above 10, so that the catch below happens while he is high
    // up.
    StepSeconds(0.7);
    ASSERT_GT(game.quarterback->GetTransform().Position().y, 10.0f) << "the passer flies";

    // The pass is caught in the air: the passer lands and can fly no more, the catcher can.
    game.receiver->GiveBall(game.ball);
    EXPECT_FALSE(passer->PowerEnabled());
    EXPECT_EQ(game.quarterback->animState(), Character::AnimState::Land);
    FlightPower* catcher = mode->CurrentFlightPower();
    ASSERT_EQ(catcher, game.receiver->GetSceneObject().GetComponent<FlightPower>());
    EXPECT_TRUE(catcher->PowerEnabled());
    StepSeconds(0.7);
    EXPECT_NEAR(game.quarterback->GetTransform().Position().y, 0.0f, 0.1f) << "back on the ground";

    // The receiver keeps the ball into the next play. His power goes off when the play is set up
    // and on again at PlayStart, with no new GiveBall.
    mode->PopulatePlay({{0, 0, -20}});
    EXPECT_FALSE(catcher->PowerEnabled());
    mode->PlayStart();
    EXPECT_TRUE(catcher->PowerEnabled());
    mode->PlayComplete();
    EXPECT_FALSE(catcher->PowerEnabled());
}

TEST_F(FlightModeTest, BarriersShockOnlyDuringAPlayAndGoWithTheModesCleanup) {
    EnterGame();
    auto* mode = Attach<FlightMode>(PowerupType::Flight, SuperheroModeDifficulty::Level1);
    ASSERT_NE(mode, nullptr);
    FieldBarrierSystem* barriers = mode->BarrierSystem();
    ASSERT_NE(barriers, nullptr);
    // An empty list would make the check below true without testing a barrier, so it is ruled out
    // first.
    ASSERT_FALSE(barriers->ActiveBarriers().empty()) << "the level's group is switched on";
    // True only if every active barrier still exists and is armed; the first that fails ends the
    // search. The captured pointer is used only before Cleanup.
    const auto shocking = [barriers] {
        for (const auto& barrier : barriers->ActiveBarriers())
            if (!barrier || !barrier->willShockPlayers) return false;
        return true;
    };
    EXPECT_FALSE(shocking());
    mode->PlayStart();
    EXPECT_TRUE(shocking());
    mode->PlayComplete();
    EXPECT_FALSE(shocking());
    mode->Cleanup();
    Step();
    EXPECT_EQ(mode->BarrierSystem(), nullptr);
    EXPECT_EQ(Scene().FindObjectOfType<FieldBarrierSystem>(true), nullptr);
}

} // namespace
