/*
 * Fires fireballs in a running game and follows them from aiming through flight and impact back to
 * their pool. Most tests call FireProjectile, which takes position and direction as given and
 * skips the aiming; the tests of presses go through target choice, cooldown and the enabled flag.
 * Ice is put on defenders or on a block with its regeneration stopped, so its radius changes
 * through hits alone. Results are read from the pools' active objects, the ice radius and the
 * sound clips playing. A fireball covers about 40 units a second, which sets the distances and
 * waiting times.
 */
#include "game/powers/effects/Fireball.h"
#include "game/powers/effects/FireballPower.h"
#include "game/powers/effects/FreezeSource.h"

#include "engine/audio/AudioSource.h"
#include "framework/AudioGroupSourcePool.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PowerGameTesting;
using Zorvex::Project::Fireball;
using Zorvex::Project::FireballPower;
using Zorvex::Project::FreezeSource;

namespace {

class FireballTest : public PowerGameFixture {
protected:
    // EnterGame comes first because it supplies the players and the field used below. The field is
    // handed over before Init, and the power is enabled last.
    void SetUp() override {
        EnterGame();
        // Out of the runner's line of fire.
        game.quarterback->GetTransform().SetPosition({-30, 0, -30});
        power = game.runningback->GetSceneObject().AddComponent<FireballPower>();
        power->SetField(game.field);
        power->Init();
        power->SetPowerEnabled(true);
    }

    // Regeneration is stopped so that the radius holds still between hits and can be compared with
    // exact values.
    FreezeSource& IceOn(Player& player, float maxRadius = 12.0f) {
        auto* source = player.GetSceneObject().AddComponent<FreezeSource>();
        source->Init();
        source->SetMaxRadius(maxRadius);
        source->StopRegenerating();
        return *source;
    }

    // Pooled fireballs stay in the pool's list for good, so being active is what marks one in
    // flight. The result is in pool order, which need not be the order of firing.
    std::vector<Fireball*> Flying() const {
        std::vector<Fireball*> flying;
        for (const auto& ref : power->FireballPool()->Objects())
            if (ref && ref->IsActiveSelf()) flying.push_back(ref->GetComponent<Fireball>());
        return flying;
    }

    // Fires one fireball at `target` from `distance` in front of it and lets it fly `seconds`.
    void FireAt(const Player& target, float distance = 6.0f, double seconds = 0.4) {
        const glm::vec3 at = target.GetTransform().Position();
        power->FireProjectile(at - glm::vec3(0, 0, distance), {0, 0, 1});
        StepSeconds(seconds);
    }

    // Players of the "SFX" channel playing the clip now.
    int Playing(std::string_view clipName) const {
        const auto* channel = root->AudioManager()->FindChannel("SFX");
        // A missing channel counts as silence. A test that expects 1 would still fail on it.
        if (!channel) return 0;
        int playing = 0;
        for (const auto& source : channel->audioSources)
            if (source && source->IsPlaying() && source->Clip() && source->Clip()->Name() == clipName) ++playing;
        return playing;
    }

    FireballPower* power = nullptr;
};

TEST_F(FireballTest, AFireballFliesStraightForItsLifetimeAndGoesBackToItsPool) {
    ASSERT_NE(power->FireballPool(), nullptr);
    ASSERT_EQ(power->FireballPool()->Objects().size(), 25u);
    ASSERT_EQ(power->ExplosionPool()->Objects().size(), 25u);
    power->FireProjectile({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(Flying().size(), 1u);
    Fireball& fireball = *Flying().front();
    int deaths = 0;
    fireball.OnDeath += [&deaths](Fireball*) { ++deaths; };
    // Forward is +z at a yaw of 0, so flying along +x means a yaw of 90.
    EXPECT_NEAR(fireball.GetTransform().EulerAngles().y, 90.0f, 1e-3f) << "looks along its flight";
    StepSeconds(1.0);
    EXPECT_NEAR(fireball.GetTransform().Position().x, 40.0f, 1.0f);
    EXPECT_NEAR(fireball.GetTransform().Position().z, 0.0f, 1e-4f);
    // 2.1 s in all, just over the 2 s lifetime. The death is counted too, because going back to
    // the pool must raise it once and not again.
    StepSeconds(1.1);
    EXPECT_TRUE(Flying().empty()) << "back in the pool after 2 s";
    EXPECT_EQ(deaths, 1);
}

TEST_F(FireballTest, FourHitsEmptyTheIceAndKnockTheDefenderDownAndTheFifthFliesThroughWithOneImpact) {
    Player& defender = *game.defenders[0];
    FreezeSource& ice = IceOn(defender);
    // Each hit takes 3.3 off the radius: 12, 8.7, 5.4, 2.1. The fourth would lead to -1.2 and
    // stops at 0, and emptying the ice is what knocks the defender down.
    for (const float left : {8.7f, 5.4f, 2.1f}) {
        FireAt(defender);
        EXPECT_NEAR(ice.Radius(), left, 1e-3f) << "one hit per fireball";
        EXPECT_TRUE(Flying().empty()) << "a hit ends the fireball";
        EXPECT_NE(defender.animState(), Character::AnimState::Fall);
    }
    FireAt(defender);
    EXPECT_FLOAT_EQ(ice.Radius(), 0.0f);
    EXPECT_EQ(defender.animState(), Character::AnimState::Fall);
    // At most 0.4 s have passed since the hit, so at least 1.6 s of the 2 s remain.
    EXPECT_GT(defender.getUpTimer(), 1.5f) << "down for 2 s";

    StepSeconds(0.8);  // the earlier impacts have played out
    // The count has to start at 0, or the 1 expected below could be the sound of an earlier hit.
    ASSERT_EQ(Playing("DiceMissile_Impact_Player"), 0);
    power->FireProjectile(defender.GetTransform().Position() - glm::vec3(0, 0, 4), {0, 0, 1});
    // 0.25 s carry it about 10 units, from 4 in front of the defender to 6 behind.
    StepSeconds(0.25);  // through the whole ice field, a contact of many fixed steps
    EXPECT_EQ(Flying().size(), 1u) << "a downed defender lets the fireball fly on";
    EXPECT_EQ(Playing("DiceMissile_Impact_Player"), 1) << "one impact for the contact, not one per step";
}

TEST_F(FireballTest, AnEmptiedIceObstacleStopsFireballsButKnocksNobodyDown) {
    Engine::SceneObject& block = Scene().CreateObject("Block");
    block.GetTransform().SetPosition({20, 0, 40});
    auto* obstacle = block.AddComponent<FreezeSource>();
    // Set before Init, so the source is initialised as an obstacle.
    obstacle->SetIsObstacle(true);
    obstacle->Init();
    obstacle->SetMaxRadius(4.0f);
    obstacle->StopRegenerating();
    // Less than the 3.3 a hit takes, so one fireball empties it. Unlike the downed defender, the
    // block still ends the fireball's flight, and it has its own impact sound.
    obstacle->SetRadius(1.0f);
    power->FireProjectile({20, 0, 34}, {0, 0, 1});
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(obstacle->Radius(), 0.0f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Playing("DiceMissile_Impact_IceBlock"), 1);
    // Bursts are pooled like the fireballs, so the active ones are those still playing.
    const auto exploding = [this] {
        int active = 0;
        for (const auto& ref : power->ExplosionPool()->Objects()) active += ref && ref->IsActiveSelf() ? 1 : 0;
        return active;
    };
    EXPECT_EQ(exploding(), 1) << "the hit bursts where the fireball was";
    StepSeconds(2.0);
    EXPECT_EQ(exploding(), 0) << "a burst that has played out is back in its pool";
}

TEST_F(FireballTest, APowerMakesItsOwnPoolsOnceAndTakesThemAlong) {
    // SetUp has already called Init once. Running it again must leave one pool of each kind at its
    // usual size.
    power->Init();
    EXPECT_EQ(PoolSize("Fireball Pool"), 25);
    EXPECT_EQ(PoolSize("Explosion Pool"), 25);
    // Destroys the component while the runner stays, so the pools have to go with the power. After
    // the step, -1 stands for a pool that is no longer there.
    Scene().Destroy(*power);
    Step();
    EXPECT_EQ(PoolSize("Fireball Pool"), -1);
    EXPECT_EQ(PoolSize("Explosion Pool"), -1);
}

TEST_F(FireballTest, APressAimsAtTheIceTheSweepSeesAheadBeforeNearerIceBehind) {
    game.runningback->GetTransform().SetPosition({0, 0, -10});
    game.defenders[2]->GetTransform().SetPosition({1, 0, 20});   // ahead, 30 away
    game.defenders[3]->GetTransform().SetPosition({0, 0, -22});  // behind, 12 away
    // Both sources are listed as targets, so picking by distance alone would take the one behind,
    // 12 away against 30.
    power->SetPossibleTargets({&IceOn(*game.defenders[2]), &IceOn(*game.defenders[3])});
    Step();  // the sweep runs after the frame's updates
    ASSERT_EQ(power->SweepTargetsInFront().empty(), false) << "the ice fields are triggers: the casts must see them";
    power->OnSpecialPowerPressed();
    ASSERT_EQ(Flying().size(), 1u);
    const glm::vec3 direction = Flying().front()->Direction();
    // For a direction of length 1 this leaves a cone of about 8 degrees around +z, where the
    // defender ahead stands.
    EXPECT_GT(direction.z, 0.99f);
}

TEST_F(FireballTest, WithoutIceAheadAPressAimsAtTheNearestListedIceThatCanBeHit) {
    struct Case {
        const char* what;
        Character::AnimState nearerState;
        float otherDistance;  // from the runner, on the other side
        float expectedX;      // sign of the direction's x
    };
    // The left defender is always 10 away. At equal distance the later entry of the target list
    // wins, which is the right one; at 14 the left one is nearer, unless he is tackling and drops
    // out.
    const Case cases[] = {
        {"equal distances: the later one", Character::AnimState::Idle, 10.0f, 1.0f},
        {"the nearer one", Character::AnimState::Run, 14.0f, -1.0f},
        {"a tackling defender is skipped", Character::AnimState::Tackle, 14.0f, 1.0f},
    };
    game.runningback->GetTransform().SetPosition({0, 0, -10});
    Player& left = *game.defenders[0];
    Player& right = *game.defenders[5];
    FreezeSource& leftIce = IceOn(left);
    FreezeSource& rightIce = IceOn(right);
    power->SetPossibleTargets({&leftIce, &rightIce});
    for (const Case& c : cases) {
        left.GetTransform().SetPosition({-10, 0, -10});
        right.GetTransform().SetPosition({c.otherDistance, 0, -10});
        left.SetAnimState(c.nearerState);
        right.SetAnimState(Character::AnimState::Idle);
        // The press of the case before has started the cooldown, which would refuse this one.
        power->SetRemainingCooldown(0.0f);
        Step();
        power->OnSpecialPowerPressed();
        const auto flying = Flying();
        ASSERT_FALSE(flying.empty()) << c.what;
        // Multiplying by the expected sign lets one check serve both sides: a shot to the left has
        // x near -1, and times -1 that is near 1.
        EXPECT_GT(flying.back()->Direction().x * c.expectedX, 0.99f) << c.what;
        // Takes the fireball out of flight, so the next case finds just its own.
        power->FireballPool()->Reset();
    }
}

TEST_F(FireballTest, PressesFireOnlyOffCooldownWhileEnabledAndNeverMoreThanThePoolHolds) {
    power->OnSpecialPowerPressed();
    // No time has passed since the first press, so the cooldown refuses this one. The 0.4 s below
    // get past its 0.35 s.
    power->OnSpecialPowerPressed();
    EXPECT_EQ(Flying().size(), 1u) << "0.35 s between fireballs";
    StepSeconds(0.4);
    power->OnSpecialPowerPressed();
    EXPECT_EQ(Flying().size(), 2u);
    power->SetPowerEnabled(false);
    StepSeconds(0.4);
    power->OnSpecialPowerPressed();
    EXPECT_EQ(Flying().size(), 2u) << "a disabled power does not fire";

    // FireProjectile heeds neither the cooldown nor the enabled flag, which is still off here.
    // With 30 calls for 25 fireballs the pool runs empty, and the calls left over must do nothing.
    for (int i = 0; i < 30; ++i) power->FireProjectile({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Flying().size(), 25u) << "all 25 in flight: nothing more fires";
}

TEST_F(FireballTest, APowerWithoutAPlayerSwitchesItselfOff) {
    Engine::SceneObject& loose = Scene().CreateObject("Loose");
    auto* orphan = loose.AddComponent<FireballPower>();
    // The field is set as usual, so the missing player is what makes Init switch the power off.
    orphan->SetField(game.field);
    orphan->Init();
    EXPECT_FALSE(orphan->IsEnabled());
}

} // namespace
