/*
 * Checks that a giant power scales a defender up by its level and later puts back the exact
 * starting values. The same test runs once for each of the four levels; it enlarges the defender,
 * waits, compares size, turning, range and navigation radius with the power's tables, then shrinks
 * him and compares again.
 */
#include "game/powers/effects/GiantSizePower.h"

#include "engine/nav/NavAgent.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

using namespace PowerGameTesting;
using Zorvex::Project::GiantSizePower;

namespace {

class GiantSizePowerTest : public PowerGameFixture, public ::testing::WithParamInterface<SuperheroModeDifficulty> {};

TEST_P(GiantSizePowerTest, AGiantGrowsByLevelAndShrinksBackToTheExactFigure) {
    EnterGame();
    const SuperheroModeDifficulty level = GetParam();
    // The level's numeric value is used directly as the index into the size, range and radius
    // tables.
    const auto i = static_cast<size_t>(level);
    Player& defender = *game.defenders[0];
    auto* giant = defender.GetSceneObject().AddComponent<GiantSizePower>();
    giant->Init();
    ASSERT_EQ(giant->Target(), &defender);
    const float turn = defender.angularVelocity();
    // The scale is read from the player's first child, not from the player's own transform, so the
    // figure has to stay child 0.
    Engine::SceneObject& figure = defender.GetTransform().GetChild(0)->GetSceneObject();

    giant->SupersizeTarget(level);
    StepSeconds(0.4);
    EXPECT_NEAR(figure.GetTransform().LocalScale().x, GiantSizePower::DIFFICULTY_SIZES[i], 1e-4f);
    EXPECT_NEAR(figure.GetTransform().LocalScale().y, GiantSizePower::DIFFICULTY_SIZES[i], 1e-4f);
    // Turning speed is multiplied by the range table's entry; it has no table of its own here.
    EXPECT_FLOAT_EQ(defender.angularVelocity(), turn * GiantSizePower::DIFFICULTY_RANGE_MODIFIERS[i]);
    EXPECT_FLOAT_EQ(defender.rangeModifier(), GiantSizePower::DIFFICULTY_RANGE_MODIFIERS[i]);
    ASSERT_NE(defender.Agent(), nullptr);
    EXPECT_FLOAT_EQ(defender.Agent()->Radius(), GiantSizePower::DIFFICULTY_RADII_MODIFIERS[i]);
    EXPECT_FLOAT_EQ(defender.Agent()->AngularSpeed(), defender.angularVelocity() * defender.angularVelocitynModifier())
        << "the quicker turn lasts past the player's own step";

    giant->ShrinkTarget(level);
    // 66 frames are enough for the shrink to finish. The turn must equal the value saved before
    // growing, without a rounding remainder.
    StepSeconds(1.1);
    EXPECT_NEAR(figure.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(defender.angularVelocity(), turn);
    EXPECT_FLOAT_EQ(defender.rangeModifier(), 1.0f);
    EXPECT_FLOAT_EQ(defender.Agent()->Radius(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, GiantSizePowerTest,
                         ::testing::Values(SuperheroModeDifficulty::Level1, SuperheroModeDifficulty::Level2,
                                           SuperheroModeDifficulty::Level3, SuperheroModeDifficulty::Level4));

} // namespace
