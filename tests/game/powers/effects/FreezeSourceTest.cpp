/*
 * Checks a patch of ice carried by a player: its indicator and trigger, the loss and regrowth of
 * its radius, and the slowing of players near it. Each test enters the fixture's small game, puts
 * one source on the first defender through IceOn, changes it and reads the result back, stepping
 * frames where the result depends on time. Where the radius must hold still, regrowth is stopped
 * first, because passing frames would otherwise move it.
 */
#include "game/powers/effects/FreezeSource.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

using namespace PowerGameTesting;
using Zorvex::Project::FreezeSource;

namespace {

class FreezeSourceTest : public PowerGameFixture {
protected:
    // Init runs before SetMaxRadius, and the source is then expected to be full without a step: a
    // maximum of 12 gives a radius of 12. The component belongs to the player's object, so the
    // reference is good only while that object keeps it.
    FreezeSource& IceOn(Player& player, float maxRadius) {
        auto* source = player.GetSceneObject().AddComponent<FreezeSource>();
        source->Init();
        source->SetMaxRadius(maxRadius);
        return *source;
    }
};

TEST_F(FreezeSourceTest, InitLaysTheIndicatorUnderTheSourceAndMakesATriggerForFireballs) {
    EnterGame();
    FreezeSource& ice = IceOn(*game.defenders[0], 12.0f);
    Engine::SceneObject* indicator = ice.FreezeIndicator();
    ASSERT_NE(indicator, nullptr) << "the indicator template ships with the game";
    EXPECT_EQ(indicator->GetTransform().Parent(), &ice.GetTransform());
    EXPECT_EQ(indicator->GetTransform().LocalPosition(), glm::vec3(0.0f));
    ASSERT_NE(ice.Collider(), nullptr);
    EXPECT_TRUE(ice.Collider()->IsTrigger());
    EXPECT_FLOAT_EQ(ice.Collider()->Radius(), ice.CollisionRadius());
    EXPECT_FLOAT_EQ(ice.Radius(), 12.0f);
    // Only x and y follow the radius; the z scale stays at 1.
    EXPECT_EQ(indicator->GetTransform().LocalScale(), glm::vec3(12.0f, 12.0f, 1.0f));
    const auto* particles = indicator->GetComponentInChildren<Engine::ParticleSystem>(true);
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->startLifetime, 12.0f * FreezeSource::PARTICLE_LIFE_SCALAR);

    // The indicator lies flat and spins a little every frame.
    const float before = ice.ZRotation();
    Step(10);
    // The rate counts per frame, not per second, so ten frames add ten times the rate.
    EXPECT_NEAR(ice.ZRotation(), before + 10 * FreezeSource::ROTATION_RATE, 1e-3f);
    EXPECT_NEAR(indicator->GetTransform().LocalEulerAngles().x, 90.0f, 1e-2f);
}

TEST_F(FreezeSourceTest, DamageTakesAShareOfTheMaximumAndTheRadiusStaysWithinItsBounds) {
    EnterGame();
    FreezeSource& ice = IceOn(*game.defenders[0], 12.0f);
    ice.StopRegenerating();
    struct Case {
        float damage;
        float radius;
    };
    // Damage is a share of the maximum, not of what is left: 0.275 of 12 is 3.3, so 12 falls to
    // 8.7, 5.4 and 2.1. The fourth hit would give -1.2 and stops at 0. Negative damage adds ice:
    // -5 would add 60 and stops at 12. The cases build on each other, so their order matters.
    for (const Case& c : {Case{0.275f, 8.7f}, Case{0.275f, 5.4f}, Case{0.275f, 2.1f}, Case{0.275f, 0.0f}, Case{-5.0f, 12.0f}}) {
        ice.TakeDamage(c.damage);
        EXPECT_NEAR(ice.Radius(), c.radius, 1e-4f) << "after damage " << c.damage;
        EXPECT_NEAR(ice.FreezeIndicator()->GetTransform().LocalScale().x, c.radius, 1e-4f);
    }
}

TEST_F(FreezeSourceTest, AnEmptiedSourceRegrowsOnlyWhileAllowed) {
    EnterGame();
    FreezeSource& ice = IceOn(*game.defenders[0], 10.0f);
    ice.SetRadius(0.0f);
    ice.StopRegenerating();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ice.Radius(), 0.0f);
    ice.StartRegenerating();
    // A full regrowth takes 5 s, so 150 frames bring back half of 10. The tolerance of 0.05 leaves
    // room for one frame's growth, about 0.033.
    StepSeconds(2.5);
    EXPECT_NEAR(ice.Radius(), 5.0f, 0.05f);
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(ice.Radius(), 10.0f) << "full after 5 s, and no further";
    ice.SetRadius(3.0f);
    // Reset fills the ice at once, with no frame in between, and leaves regrowth allowed.
    ice.Reset();
    EXPECT_FLOAT_EQ(ice.Radius(), 10.0f);
    EXPECT_TRUE(ice.CanRegenerate());
}

TEST_F(FreezeSourceTest, OnlyListedPlayersWithinHalfTheRadiusAreSlowed) {
    EnterGame();
    Player& defender = *game.defenders[0];
    FreezeSource& ice = IceOn(defender, 12.0f);
    ice.StopRegenerating();
    const glm::vec3 at = defender.GetTransform().Position();
    game.runningback->GetTransform().SetPosition(at + glm::vec3(5.5f, 0, 0));  // inside 6
    game.receiver->GetTransform().SetPosition(at + glm::vec3(0, 0, 5.5f));     // inside, not listed
    game.quarterback->GetTransform().SetPosition(at + glm::vec3(0, 0, -6.5f)); // listed, outside
    // The receiver is near but not listed, the quarterback listed but too far: each fails just one
    // of the two conditions.
    ice.SetPlayersAffectedBySlowdown({game.runningback, game.quarterback});
    Step();
    EXPECT_FLOAT_EQ(game.runningback->speedModifier(), FreezeSource::SLOWDOWN_MODIFIER);
    EXPECT_FLOAT_EQ(game.receiver->speedModifier(), 1.0f);
    EXPECT_FLOAT_EQ(game.quarterback->speedModifier(), 1.0f);

    // The ice melts to 10: its reach of 5 no longer takes the runner in.
    ice.SetRadius(10.0f);
    // The runner has not moved from 5.5 away, so the smaller reach alone must lift his slowdown by
    // the next frame.
    Step();
    EXPECT_FLOAT_EQ(game.runningback->speedModifier(), 1.0f);
}

} // namespace
