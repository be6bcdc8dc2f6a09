/*
 * Tries the teammate, the fireball power and the pickup on their own, without the weekly game's
 * logic. The setup puts the power on the runner and counts its callbacks; Teammate() then places a
 * target and registers it with the power, Charge() arms the power and Press() fires. Tests step
 * the game by fractions of a second and look at which pooled fireballs and bursts are active. The
 * counters start at zero for each test and are raised only by callbacks.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammate.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireball.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPower.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPowerPickUp.h"

#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class FrozenTeammatePiecesTest : public PowerGameFixture {
protected:
    void SetUp() override {
        EnterGame();
        // Everyone else well away from the line of fire.
        for (Player* player : game.players)
            if (player != game.runningback) player->GetTransform().SetPosition(player->GetTransform().Position() + glm::vec3(0, 0, 200));
        // The power is added to the runner by hand, then given the field and initialised before
        // anything is fired. The listeners come last, so they count only what happens after Init.
        power = game.runningback->GetSceneObject().AddComponent<FrozenTeammateFireballPower>();
        power->SetField(game.field);
        power->Init();
        power->OnFireballPowerDeactivated += [this] { ++deactivations; };
        power->OnFireballPowerActivated += [this] { ++activations; };
    }

    FrozenTeammate& Teammate(const glm::vec3& at) {
        // Builds the teammate straight from its template, not from a pool. It is put in place
        // before Init, and AddPossibleTarget makes it known to the power as something to aim at.
        auto source = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::FrozenTeammateFireball::FrozenTeammate);
        Engine::SceneObject* object = Scene().Instantiate(source);
        object->GetTransform().SetPosition(at);
        auto* teammate = object->GetComponent<FrozenTeammate>();
        teammate->Init();
        teammate->OnFreedFromIceCallback += [this](FrozenTeammate*) { ++freed; };
        power->AddPossibleTarget(teammate);
        return *teammate;
    }

    int Flying() const {
        int flying = 0;
        // Finished fireballs are switched off and stay in the pool, so the active ones are those
        // still in flight. Bursts() counts explosions the same way.
        for (const auto& ref : power->FireballPool()->Objects()) flying += ref && ref->IsActiveSelf();
        return flying;
    }
    int Bursts() const {
        int shown = 0;
        for (const auto& ref : power->ExplosionPool()->Objects()) shown += ref && ref->IsActiveSelf();
        return shown;
    }
    void Charge() {
        power->SetPowerEnabled(true);
        // Null means that no pickup is behind this charge.
        power->Activate(nullptr);
    }
    void Press() { power->OnSpecialPowerPressed(); }

    FrozenTeammateFireballPower* power = nullptr;
    int freed = 0;
    int activations = 0;
    int deactivations = 0;
};

TEST_F(FrozenTeammatePiecesTest, FourHitsTakeTheIceDownStageByStageAndFreeTheTeammateOnce) {
    FrozenTeammate& teammate = Teammate({0.0f, 0.0f, 2.0f});
    ASSERT_EQ(teammate.ShownCube(), teammate.FrozenCube(3));
    Charge();
    // Cube 3 shows at the start and each hit shows the next lower one: 2, 1, 0. Only the fourth
    // hit, after cube 0, takes the last ice away and frees him.
    for (const int cube : {2, 1, 0}) {
        Press();
        // Long enough for the fireball to cover the short way, and longer than the tenth of a
        // second that must pass between two shots.
        StepSeconds(0.3);
        EXPECT_EQ(teammate.ShownCube(), teammate.FrozenCube(cube));
        EXPECT_EQ(freed, 0);
        EXPECT_EQ(Flying(), 0) << "a hit ends the fireball";
    }
    Press();
    StepSeconds(0.3);
    EXPECT_EQ(teammate.TeammateFreezeState, FrozenTeammate::FreezeState::Free);
    EXPECT_EQ(teammate.ShownCube(), nullptr);
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(teammate.IsBeingFreed);
    EXPECT_EQ(teammate.Figure()->animState(), Character::AnimState::Celebrate);
    EXPECT_EQ(Bursts(), 4) << "every fireball ends in a burst from the pool";
}

TEST_F(FrozenTeammatePiecesTest, AFireballThroughATeammateBeingFreedLeavesHisRunOffTheFieldAsItWas) {
    FrozenTeammate& teammate = Teammate({0.0f, 0.0f, 2.0f});
    int vanished = 0;
    teammate.OnVanishedCallback += [&vanished](FrozenTeammate*) { ++vanished; };
    Charge();
    for (int hit = 0; hit < 4; ++hit) {
        Press();
        StepSeconds(0.35);
    }
    ASSERT_EQ(freed, 1);
    // Taken right after he is freed, while he still celebrates on the spot, so any later change in
    // x is his run.
    const float startX = teammate.GetTransform().Position().x;
    StepSeconds(1.0);
    // A shot straight at him while he celebrates.
    power->FireProjectile(teammate.GetTransform().Position() - glm::vec3(0, 0, 3), {0, 0, 1});
    StepSeconds(0.2);
    EXPECT_EQ(Flying(), 0) << "he still stops it";
    EXPECT_EQ(freed, 1) << "and is not scored twice";
    // This brings the time since startX was taken to 1.0 + 0.2 + 1.3 = 2.5 seconds. A run due 2
    // seconds after the freeing has begun by now; one put off by the second shot would not start
    // before 3.0.
    StepSeconds(1.3);
    EXPECT_GT(std::abs(teammate.GetTransform().Position().x - startX), 1.0f)
        << "he set off 2 s after he was freed, not 2 s after the second shot";
    StepSeconds(8.0);
    EXPECT_EQ(vanished, 1) << "his figure's vanish at the end of the run reaches the game";
}

TEST_F(FrozenTeammatePiecesTest, AShotWithNobodyInReachFliesStraightOnForTwoSecondsAndBurstsAtTheEnd) {
    Teammate({0.0f, 0.0f, 40.0f});  // 50 units off: out of reach
    game.runningback->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // Turned a quarter, he faces along x while the teammate stands along z. A fireball that
    // steered for the teammate would not end up near x = 80.
    game.runningback->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Charge();
    Press();
    ASSERT_EQ(Flying(), 1);
    // The checks at 1.9 and 2.1 seconds close in on the 2 second flight from both sides.
    StepSeconds(1.9);
    EXPECT_EQ(Flying(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Bursts(), 1);
    const Engine::SceneObject* burst = nullptr;
    for (const auto& ref : power->ExplosionPool()->Objects())
        if (ref && ref->IsActiveSelf()) burst = ref.Get();
    ASSERT_NE(burst, nullptr);
    // 80 units in 2 seconds is 40 a second, or two thirds of a unit per frame, so the tolerance
    // allows for about two frames.
    EXPECT_NEAR(burst->GetTransform().Position().x, 80.0f, 1.5f) << "ahead, the way he faces";
}

TEST_F(FrozenTeammatePiecesTest, PressesFasterThanATenthOfASecondFireNoMoreAndNoneWithoutACharge) {
    Teammate({0.0f, 0.0f, 15.0f});
    Press();
    EXPECT_EQ(Flying(), 0) << "not charged";
    Charge();
    // Five frames last 5 / 60 or about 0.083 seconds, still short of a tenth, so only the first
    // press fires.
    for (int i = 0; i < 5; ++i) {
        Press();
        Step();
    }
    EXPECT_EQ(Flying(), 1) << "five presses in 5 frames";
    StepSeconds(0.1);
    Press();
    // At 40 units a second the first fireball needs over a third of a second for 15 units, so it
    // is still in the air and counts along with the second.
    EXPECT_EQ(Flying(), 2);
}

TEST_F(FrozenTeammatePiecesTest, APickupChargesTheFireballsForTenSecondsAndAnotherOneStartsThemAgain) {
    auto source = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::FrozenTeammateFireball::PowerUp);
    auto place = [&](const glm::vec3& at) {
        Engine::SceneObject* object = Scene().Instantiate(source);
        object->GetTransform().SetPosition(at);
        auto* pickup = object->GetComponent<FrozenTeammateFireballPowerPickUp>();
        // The pickup only announces that it was taken. Passing that on to the power is the
        // listener's job, done here by the test.
        pickup->OnPickup += [this](FrozenTeammateFireballPowerPickUp* p) { power->Activate(p); };
        return pickup;
    };
    auto* first = place({0.0f, 1.5f, 30.0f});
    const float startYaw = first->GetTransform().EulerAngles().y;
    Step(4);
    EXPECT_NEAR(first->GetTransform().EulerAngles().y - startYaw, 10.0f, 0.01f) << "2.5 degrees a frame";
    // Places him on the spot where the pickup hangs; the 1.5 units of height between them do not
    // keep him from taking it.
    game.runningback->GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    Step(2);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(power->PowerEnabled());
    StepSeconds(6.0);
    EXPECT_NEAR(power->FillAmount(), 0.4f, 0.01f);
    place({0.0f, 1.5f, 30.0f});
    Step(2);
    EXPECT_EQ(activations, 2);
    EXPECT_NEAR(power->FillAmount(), 1.0f, 0.01f) << "a second pickup starts the 10 s again";
    // Only deactivations from here on matter, whatever the restart of the charge may have added
    // before.
    const int before = deactivations;
    // 9.9 seconds and the 2 frames above stay just under 10, and the 0.2 that follows goes past
    // it.
    StepSeconds(9.9);
    EXPECT_EQ(deactivations, before);
    StepSeconds(0.2);
    EXPECT_EQ(deactivations, before + 1);
    EXPECT_FALSE(power->PowerEnabled());
}

} // namespace
