/*
 * Checks both halves of the stealth mode: attackers who can turn into ghosts and defenders
 * enlarged according to the level. Activating the carrier's power makes the defenders scatter, and
 * its end makes them charge. The tests drive the power directly or through a catch and read the
 * orders from each defender's speed factor, impede target and navigation destination.
 */
#include "engine/nav/NavAgent.h"
#include "game/powers/StealthPower.h"
#include "game/powers/effects/GiantSizePower.h"
#include "game/powers/modes/StealthAndGiantsGameMode.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class StealthAndGiantsGameModeTest : public PowerGameFixture {};

TEST_F(StealthAndGiantsGameModeTest, AttackersCarryStealthAndDefendersAreGiantsOfTheLevel) {
    EnterGame();
    auto* mode = Attach<StealthAndGiantsGameMode>(PowerupType::Invisiblity, SuperheroModeDifficulty::Level3);
    ASSERT_NE(mode, nullptr);
    // Sizes are read after half a second, not in the frame of the attachment.
    StepSeconds(0.5);
    for (const Player* attacker : {static_cast<Player*>(game.runningback), static_cast<Player*>(game.receiver)})
        EXPECT_EQ(Count<StealthPower>(*attacker), 1);
    for (const Player* defender : game.defenders) {
        ASSERT_EQ(Count<GiantSizePower>(*defender), 1);
        // The difficulty tables start at 0, so Level3 reads index 2. The size is applied to the
        // defender's first child, and the range modifier to the player.
        EXPECT_NEAR(defender->GetTransform().GetChild(0)->LocalScale().x, GiantSizePower::DIFFICULTY_SIZES[2], 1e-4f);
        EXPECT_FLOAT_EQ(defender->rangeModifier(), GiantSizePower::DIFFICULTY_RANGE_MODIFIERS[2]);
    }
    // Turning the giants off also takes time, so the scale is read after 1.1 s, when it must be
    // back at 1.
    mode->SupersizeDefense(false);
    StepSeconds(1.1);
    for (const Player* defender : game.defenders) EXPECT_NEAR(defender->GetTransform().GetChild(0)->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(StealthAndGiantsGameModeTest, WhileTheCarrierIsAGhostTheDefendersScatterAndThenTheyChargeHim) {
    EnterGame();
    auto* mode = Attach<StealthAndGiantsGameMode>(PowerupType::Invisiblity, SuperheroModeDifficulty::Level2);
    ASSERT_NE(mode, nullptr);
    game.runningback->GiveBall(game.ball);
    mode->PlayStart();
    StealthPower* stealth = mode->CurrentStealthPower();
    ASSERT_NE(stealth, nullptr);
    ASSERT_TRUE(stealth->PowerEnabled());

    stealth->OnSpecialPowerPressed();
    ASSERT_TRUE(stealth->PowerActive());
    const glm::vec3 top = game.field->fullFieldTopMiddle();
    for (size_t i = 0; i < game.defenders.size(); ++i) {
        const Player& defender = *game.defenders[i];
        EXPECT_FLOAT_EQ(defender.speedModifier(), StealthAndGiantsGameMode::SCATTER_SPEED_MODIFIER) << i;
        // Every third defender is given himself as impede target, which stands for running
        // straight on. With six defenders these are 0 and 3, while 1, 2, 4 and 5 get a destination
        // 5 short of the end line, from 8 left to 7 right of its middle.
        if (i % 3 == 0) {
            EXPECT_EQ(defender.ImpedeTarget(), &defender) << "defender " << i << " runs straight on";
        } else {
            ASSERT_NE(defender.Agent(), nullptr);
            const glm::vec3 to = defender.Agent()->Destination();
            EXPECT_NEAR(to.z, top.z - 5.0f, 1e-3f) << "defender " << i << " heads for the far end line";
            EXPECT_GE(to.x, top.x - 8.0f);
            EXPECT_LE(to.x, top.x + 7.0f);
        }
    }

    // What the defenders were told when stealth ended (their own step rewrites the factor later).
    std::vector<float> charge;
    // The factors are copied inside the event, since reading them after the steps below would be
    // too late. This handler is added after the mode was set up.
    stealth->OnStealthDeactivated += [&charge, this](Player*) {
        for (const Player* defender : game.defenders) charge.push_back(defender->speedModifier());
    };
    // Long enough to outlast the ghost time at Level2.
    StepSeconds(2.1);
    EXPECT_FALSE(stealth->PowerActive());
    // Equal sizes also show that the event fired exactly once: a second firing would double the
    // list.
    ASSERT_EQ(charge.size(), game.defenders.size());
    for (const float modifier : charge) EXPECT_FLOAT_EQ(modifier, StealthAndGiantsGameMode::CHARGE_SPEED_MODIFIER);

    mode->PlayComplete();
    EXPECT_FALSE(stealth->PowerEnabled());
}

TEST_F(StealthAndGiantsGameModeTest, AReceiverTurnsGhostAsHeCatches) {
    EnterGame();
    auto* mode = Attach<StealthAndGiantsGameMode>(PowerupType::Invisiblity, SuperheroModeDifficulty::Level1);
    ASSERT_NE(mode, nullptr);
    game.quarterback->GiveBall(game.ball);
    // The passer's power is kept so that it can be checked after the catch has replaced it as the
    // current one.
    StealthPower* passer = mode->CurrentStealthPower();
    game.receiver->GiveBall(game.ball);
    StealthPower* catcher = mode->CurrentStealthPower();
    ASSERT_NE(catcher, nullptr);
    EXPECT_NE(catcher, passer);
    EXPECT_FALSE(passer->PowerEnabled());
    // The catch activates the power without a press, and it still counts as one use.
    EXPECT_TRUE(catcher->PowerActive());
    EXPECT_EQ(catcher->StealthsUsed, 1);
    // Index 1 is telling, because 1 % 3 isn't 0: at Level2 this defender would have been sent to
    // the end line instead.
    EXPECT_EQ(game.defenders[1]->ImpedeTarget(), game.defenders[1]) << "at level 1 every defender runs straight on";
}

} // namespace
