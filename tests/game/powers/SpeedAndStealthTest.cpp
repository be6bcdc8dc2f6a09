/*
 * Plays the speed burst and the stealth power on real player figures and checks what each changes
 * on its player and what it gives back. Both fixtures add the power to the player's own object,
 * initialise it and enable it; a press then starts it and stepped frames run it out. Expected
 * times are counted in frames at 60 a second from that press. Stealth saves the player's values
 * and materials when it is used, so several tests change them between adding the power and
 * pressing. Its activation and deactivation events are collected in lists.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "game/powers/SpeedBoost.h"
#include "game/powers/StealthPower.h"
#include "tests/game/powers/PowerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zorvex::Project::Character;
using Zorvex::Project::Player;
using Zorvex::Project::SpeedBoost;
using Zorvex::Project::StealthPower;

namespace {

class SpeedBoostTest : public PowerTesting::PowerFixture {
protected:
    // The component goes on the player's own object because Init needs a player there and switches
    // the boost off without one. Enabling comes last, as a disabled power refuses a press.
    SpeedBoost& AddBoost(Player& player) {
        auto* boost = player.GetSceneObject().AddComponent<SpeedBoost>();
        boost->Init();
        boost->SetPowerEnabled(true);
        return *boost;
    }
};

TEST_F(SpeedBoostTest, BurstMultipliesTheSpeedForItsDurationThenLetsGo) {
    Player& runner = MakePlayer("Runner");
    runner.SetBaseSpeed(10.0f);
    SpeedBoost& boost = AddBoost(runner);
    test.Step(2);
    EXPECT_FLOAT_EQ(runner.speedModifier(), 1.0f);

    boost.OnSpecialPowerPressed();
    ASSERT_TRUE(boost.PowerActive());
    test.Step(1);
    EXPECT_FLOAT_EQ(runner.speedModifier(), SpeedBoost::BURST_SPEED);
    // Base speed 10 times a burst factor of 2.5. The agent gets the product, while the base speed
    // itself is left alone.
    EXPECT_FLOAT_EQ(runner.Agent()->Speed(), 25.0f);
    EXPECT_FALSE(boost.Trail()->IsEnabled()) << "standing still: no trail";

    // 71 frames after the press, or 1.18 s. The 5 frames that follow bring it to 76, or 1.27 s,
    // just past the end of the burst.
    test.Step(70);  // 1.2 s: the burst ends at 1.25 s
    EXPECT_TRUE(boost.PowerActive());
    test.Step(5);
    EXPECT_FALSE(boost.PowerActive());
    EXPECT_FLOAT_EQ(runner.speedModifier(), 1.0f);
    EXPECT_FLOAT_EQ(runner.Agent()->Speed(), 10.0f);

    boost.OnSpecialPowerPressed();  // 1.3 s: the cooldown runs to 1.5 s
    EXPECT_FALSE(boost.PowerActive()) << "a press during the cooldown does nothing";
    // 91 frames or 1.52 s after the first press. The cooldown counts from that press, not from the
    // end of the burst.
    test.Step(15);
    boost.OnSpecialPowerPressed();
    EXPECT_TRUE(boost.PowerActive());
}

TEST_F(SpeedBoostTest, TrailAndSparksShowOnlyWhileTheBurstRunsAndHeMoves) {
    BakeField();
    Player& runner = MakePlayer("Runner");
    SpeedBoost& boost = AddBoost(runner);
    test.Step(2);
    boost.OnSpecialPowerPressed();
    // Well within the 1.25 s of the burst, so standing still is the one reason for the missing
    // trail.
    test.Step(10);
    EXPECT_FALSE(boost.Trail()->IsEnabled()) << "boosted but standing";
    EXPECT_FALSE(boost.Particles()->IsEmitting());

    runner.SetFixedDestination({0.0f, 0.0f, 60.0f});
    // The run does not begin in the frame the destination is set, so the test waits up to 30
    // frames for it. One more step then lets the boost react to the movement.
    ASSERT_TRUE(test.RunUntil([&] { return runner.IsMoving(); }, 30, "the run"));
    test.Step(1);
    EXPECT_TRUE(boost.Trail()->IsEnabled());
    EXPECT_TRUE(boost.Particles()->IsEmitting());

    // 75 frames are 1.25 s by themselves, so the burst is over however soon the run began. The
    // check that he is still moving rules out a trail that went off because he arrived.
    test.Step(75);  // the burst is over, he still runs
    ASSERT_TRUE(runner.IsMoving());
    EXPECT_FALSE(boost.Trail()->IsEnabled());
    EXPECT_FALSE(boost.Particles()->IsEmitting());
}

TEST_F(SpeedBoostTest, EachBoostTakesItsEffectAwayWithIt) {
    Player& runner = MakePlayer("Runner");
    // Counts the trail objects hanging on the runner. One already marked for destruction is left
    // out, since it may still be among the children.
    const auto effects = [&] {
        int n = 0;
        for (const Engine::Transform* child : runner.GetTransform().Children())
            n += child->GetSceneObject().Name() == "SpeedTrail" && !child->GetSceneObject().IsDestroyRequested();
        return n;
    };
    // The rounds share one runner, so an effect left behind by an earlier boost would make the
    // count inside the loop 2 instead of 1.
    for (int play = 0; play < 5; ++play) {  // the speed mode makes a boost for every carrier
        SpeedBoost& boost = AddBoost(runner);
        boost.Init();  // a second Init makes no second effect
        EXPECT_EQ(effects(), 1);
        // Destroys the component, not the runner's object, so the boost itself has to remove its
        // effect. The step lets the destruction take place.
        test->Destroy(&boost);
        test.Step(1);
    }
    EXPECT_EQ(effects(), 0);
}

TEST_F(SpeedBoostTest, WithoutAPlayerTheBoostSwitchesItselfOff) {
    Engine::SceneObject& empty = test->CreateObject("Nobody");
    auto* boost = empty.AddComponent<SpeedBoost>();
    boost->Init();
    EXPECT_FALSE(boost->IsEnabled());
}

class StealthPowerTest : public PowerTesting::PowerFixture {
protected:
    // Hooks the event lists up and keeps a reference to the power so that TearDown can unhook them
    // again.
    StealthPower& AddStealth(Player& player) {
        auto* stealth = player.GetSceneObject().AddComponent<StealthPower>();
        stealth->Init();
        stealth->SetPowerEnabled(true);
        stealth->OnStealthActivated += [this](Player* p) { activated.push_back(p); };
        stealth->OnStealthDeactivated += [this](Player* p) { deactivated.push_back(p); };
        powers.emplace_back(stealth);
        return *stealth;
    }
    // The scene outlives the lists: a power still stealthed when it goes gives back and tells.
    void TearDown() override {
        for (const auto& power : powers)
            if (StealthPower* p = power.Get()) {
                p->OnStealthActivated.Clear();
                p->OnStealthDeactivated.Clear();
            }
    }

    std::vector<Engine::Ref<StealthPower>> powers;
    std::vector<Player*> activated;
    std::vector<Player*> deactivated;
};

TEST_F(StealthPowerTest, GhostGivesBackTheSpeedDodgeAndRadiusItFoundAtActivation) {
    Player& runner = MakePlayer("Runner");
    StealthPower& stealth = AddStealth(runner);
    test.Step(3);
    // Changed after the power started and before it is used: a tackle lowers the dodge chance, a
    // logic sets the runner's speed.
    runner.SetBaseSpeed(12.0f);
    runner.SetTackleDodgeChance(0.1f);
    // Read before the press, because stealth sets the radius to 0.
    const float radius = runner.Agent()->Radius();

    stealth.OnSpecialPowerPressed();
    ASSERT_TRUE(stealth.PowerActive());
    EXPECT_FLOAT_EQ(runner.baseSpeed(), 12.0f * StealthPower::STEALTH_SPEED_MOD);
    EXPECT_FLOAT_EQ(runner.tackleDodgeChance(), 1.0f) << "cannot be tackled";
    EXPECT_FLOAT_EQ(runner.Agent()->Radius(), 0.0f);
    EXPECT_TRUE(stealth.ShowsGhost());
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0], &runner);

    // 125 frames are 2.08 s, just over the 2 s that stealth lasts. Other tests here use the same
    // step to run it out.
    test.Step(125);
    EXPECT_FALSE(stealth.PowerActive());
    // 12 and 0.1 are the values set after the power was added. Had they been saved in Init, the
    // runner would get his older ones back.
    EXPECT_FLOAT_EQ(runner.baseSpeed(), 12.0f);
    EXPECT_FLOAT_EQ(runner.tackleDodgeChance(), 0.1f);
    EXPECT_FLOAT_EQ(runner.Agent()->Radius(), radius);
    EXPECT_FALSE(stealth.ShowsGhost());
    ASSERT_EQ(deactivated.size(), 1u);
    EXPECT_EQ(deactivated[0], &runner);
}

TEST_F(StealthPowerTest, DefendersOutOfRangeDoNotTakeTheGhostAsATarget) {
    BakeField();
    Player& ghost = MakePlayer("Ghost", {0.0f, 0.0f, 0.0f});
    // Far stands 20 away and Near 3, one on each side of the range within which a defender notices
    // the ghost.
    Player& far = MakePlayer("Far", {0.0f, 0.0f, 20.0f});
    Player& near = MakePlayer("Near", {3.0f, 0.0f, 0.0f});
    StealthPower& stealth = AddStealth(ghost);
    test.Step(2);
    stealth.OnSpecialPowerPressed();
    // Taken before a target is set, so the test can tell that the far defender's animation did not
    // change, whatever it was.
    const Character::AnimState standing = far.animState();
    ASSERT_NE(standing, Character::AnimState::Run);
    far.SetTackleTarget(&ghost);
    far.SetImpedeTarget(&ghost);
    near.SetTackleTarget(&ghost);
    test.Step(1);
    EXPECT_EQ(far.animState(), standing) << "beyond his detection range: ignored";
    EXPECT_EQ(far.ImpedeTarget(), nullptr);
    EXPECT_EQ(near.animState(), Character::AnimState::Run) << "close enough to see him";

    test.Step(125);
    // The target is set anew, since the one given during stealth was ignored.
    far.SetTackleTarget(&ghost);
    test.Step(1);
    EXPECT_EQ(far.animState(), Character::AnimState::Run) << "seen again once stealth is over";
}

TEST_F(StealthPowerTest, TheBodyWearsTheXRayLookAndGetsItsOwnMaterialsBack) {
    Player& runner = MakePlayer("Runner");
    StealthPower& stealth = AddStealth(runner);
    Engine::SkinnedMeshRenderer* body = stealth.BodyRenderer();
    ASSERT_NE(body, nullptr);
    // Dressed after the power was added, as the logics dress their players.
    runner.SetupCharacter("PRO_Ulmar", true, false);
    const std::vector<std::shared_ptr<Engine::Material>> dressed = body->GetSharedMaterials();
    // Compared by pointer below: the body has to share the loaded material, not wear a copy of it.
    // The null check keeps a failed load from matching empty material slots.
    const auto xray = Engine::Resources::Load<Engine::Material>(StealthPower::GhostMaterial);
    ASSERT_NE(xray, nullptr);

    stealth.OnSpecialPowerPressed();
    for (const auto& material : body->GetSharedMaterials()) EXPECT_EQ(material, xray);
    test.Step(125);
    EXPECT_EQ(body->GetSharedMaterials(), dressed) << "the team's look, not the one before dressing";
}

TEST_F(StealthPowerTest, WarningFlickersBeforeTheEndAndRestartsWithEachUse) {
    Player& runner = MakePlayer("Runner");
    StealthPower& stealth = AddStealth(runner);
    test.Step(2);
    stealth.OnSpecialPowerPressed();
    // The warning must start between this point and 3 frames later, with 1.23 s to 1.18 s left.
    test.Step(46);  // 0.77 s: 1.23 s left
    EXPECT_FALSE(stealth.WarningStarted());
    EXPECT_TRUE(stealth.ShowsGhost());
    test.Step(3);
    ASSERT_TRUE(stealth.WarningStarted());
    int firstFlip = -1;
    // Steps frame by frame and stops at the first one without the ghost look. If none comes within
    // 12 frames, firstFlip stays -1 and the assertion after the loop fails.
    for (int frame = 1; frame <= 12 && firstFlip < 0; ++frame) {
        test.Step(1);
        if (!stealth.ShowsGhost()) firstFlip = frame;
    }
    ASSERT_GT(firstFlip, 0);
    EXPECT_LT(firstFlip, 12) << "the first flip comes before 0.2 s: every step takes the increment too";
    int flips = 0;
    bool shown = stealth.ShowsGhost();
    // Counts each change of look until the power ends, at most 60 frames on. The starting look is
    // read first, so the flip already found is not counted again.
    for (int frame = 0; frame < 60 && stealth.PowerActive(); ++frame) {
        test.Step(1);
        flips += stealth.ShowsGhost() != shown;
        shown = stealth.ShowsGhost();
    }
    EXPECT_GE(flips, 6) << "ever faster";
    EXPECT_FALSE(stealth.ShowsGhost());

    test.Step(125);  // over 4 s after the first use
    stealth.OnSpecialPowerPressed();
    // A count of 2 shows that the second press was accepted. The warning flag must be clear by
    // then, or the new use would start out flickering.
    EXPECT_EQ(stealth.StealthsUsed, 2);
    EXPECT_FALSE(stealth.WarningStarted());
}

TEST_F(StealthPowerTest, AnActivationThatNeverTurnedGhostGivesNothingBack) {
    Player& runner = MakePlayer("Runner");
    StealthPower& stealth = AddStealth(runner);
    runner.SetBaseSpeed(11.0f);
    // Starts the timers without the ghost change that a press brings, so no speed, dodge chance or
    // radius has been saved.
    ASSERT_TRUE(stealth.ActivatePower());  // a caller that forgets ActivateStealth
    // 130 frames are 2.17 s, so the power has ended. Giving back values that were never saved
    // would overwrite the speed of 11, and a deactivation event would announce an end without a
    // beginning.
    test.Step(130);
    EXPECT_FLOAT_EQ(runner.baseSpeed(), 11.0f);
    EXPECT_TRUE(deactivated.empty());
}

} // namespace
