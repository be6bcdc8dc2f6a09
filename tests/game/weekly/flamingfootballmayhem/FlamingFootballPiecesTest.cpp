/*
 * Tests one football unit, one runner and one coin on their own, without the weekly game's clock
 * or score. Initialize sets a unit off on a fixed course: it hangs, falls, lands with a blast,
 * leaves burning ground and at last switches itself off and reports OnFinished. Handlers attached
 * by MakeUnit and MakeRunner count these moments in the fixture, and the tests compare the counts
 * after stepping a number of seconds. The steps add up, so each check depends on the ones before
 * it in the same test.
 */
#include "game/weekly/flamingfootballmayhem/CoinPickup.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootball.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballController.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballExplosion.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballGround.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballIndicator.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/game/powers/modes/PowerGameFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PowerGameTesting;
using namespace Zorvex::Project;

namespace {

class FlamingFootballPiecesTest : public PowerGameFixture {
protected:
    void SetUp() override { EnterGame(); }

    FlamingFootballController& MakeUnit() {
        auto source = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::FlamingFootballMayhem::FlamingFootball);
        // The function returns a reference, which rules out a fatal ASSERT, so a missing template
        // is only recorded here.
        EXPECT_NE(source, nullptr);
        Engine::SceneObject* unit = Scene().Instantiate(source);
        // Off and on again, so that the unit begins with an activation, as a pooled one does
        // before its Initialize.
        unit->SetActive(false);
        unit->SetActive(true);
        auto* controller = unit->GetComponent<FlamingFootballController>();
        controller->OnFinished += [this](FlamingFootballController*) { ++finished; };
        // Attached before the caller runs Initialize, so no landing is missed. The position is
        // copied at that moment because the football is inactive afterwards.
        controller->Football()->OnExplode += [this](FlamingFootball* football) {
            ++landings;
            landedAt = football->GetTransform().LocalPosition();
        };
        return *controller;
    }

    FlamingFootballPlayer& MakeRunner(const glm::vec3& at) {
        auto& runner = Templates::BuildPlayerFigure<FlamingFootballPlayer>(Scene(), "Runner");
        runner.GetTransform().SetPosition(at);
        // The handler captures the fixture, so every runner made in a test adds to the same count.
        runner.OnPlayerHit += [this](FlamingFootballPlayer*) { ++hits; };
        return runner;
    }

    // gtest builds a new fixture for each test, so these start at zero every time.
    int finished = 0;
    int landings = 0;
    int hits = 0;
    glm::vec3 landedAt{0.0f};
};

TEST_F(FlamingFootballPiecesTest, TheFootballLandsOnItsPointThreeSecondsAfterTheStartAndMarkerBlastAndFireAreAllTwiceItsRadius) {
    FlamingFootballController& unit = MakeUnit();
    // Only x and z decide where it lands; the 12 is the height it hangs at, while the marker sits
    // at 1 and the landing at FIELD_HEIGHT.
    unit.Initialize({10.0f, 12.0f, 20.0f});
    // The radius may lie anywhere between the two limits, so the expected sizes are derived from
    // the one in use: a radius of 8 asks for a scale of 16.
    const float r = unit.Football()->ExplosionRadius;
    EXPECT_GE(r, FlamingFootball::EXPLOSION_RADIUS_MIN);
    EXPECT_LE(r, FlamingFootball::EXPLOSION_RADIUS_MAX);
    ASSERT_TRUE(unit.Indicator()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(unit.Indicator()->GetTransform().LocalPosition(), glm::vec3(10.0f, 1.0f, 20.0f));
    EXPECT_NEAR(unit.Indicator()->IndicatorImage()->GetTransform().LocalScale().x, 2.0f * r, 1e-4f);

    // 2.95 s and then 3.05 s close in on the landing from both sides.
    StepSeconds(2.95);
    EXPECT_EQ(landings, 0) << "it hangs 2 s, then falls for 1 s";
    EXPECT_GT(unit.Football()->GetTransform().LocalPosition().y, FlamingFootball::FIELD_HEIGHT);
    StepSeconds(0.1);
    ASSERT_EQ(landings, 1);
    EXPECT_NEAR(landedAt.x, 10.0f, 1e-4f);
    EXPECT_NEAR(landedAt.y, FlamingFootball::FIELD_HEIGHT, 1e-4f);
    EXPECT_NEAR(landedAt.z, 20.0f, 1e-4f);
    EXPECT_FALSE(unit.Indicator()->GetSceneObject().IsActiveSelf()) << "the marker goes at the landing";
    EXPECT_FALSE(unit.Football()->GetSceneObject().IsActiveSelf());

    // About 0.3 s after the landing the blast, the hazard and the mark have all reached full
    // width.
    StepSeconds(0.25);
    for (const Engine::SceneObject* part :
         {unit.Explosion()->Sphere(), unit.Ground()->Sphere(), &unit.Ground()->GroundImage()->GetSceneObject()})
        EXPECT_NEAR(part->GetTransform().LocalScale().x, 2.0f * r, 1e-4f) << part->Name();
    // Now 4.4 s after the start, so 1.4 s after the landing and past the 1.2 s of the blast.
    StepSeconds(1.1);
    EXPECT_FALSE(unit.Explosion()->GetSceneObject().IsActiveSelf()) << "the blast clears 1.2 s after the landing";
}

TEST_F(FlamingFootballPiecesTest, TheGroundDiesDownWhenItsFireSinksAndFreesTheUnitWhenItHasBurntOut) {
    FlamingFootballController& unit = MakeUnit();
    unit.Initialize({0.0f, 12.0f, 0.0f});
    StepSeconds(3.05);
    ASSERT_EQ(landings, 1);
    FlamingFootballGround& ground = *unit.Ground();
    // The steps below are shares of this duration, so they follow the effect when its length
    // changes. With 10 s the checks would come at 8 s, 8.8 s, 9.15 s and 10.65 s of stepping after
    // the landing check.
    const float lifetime = ground.BurningParticles()->duration;
    StepSeconds(0.8 * lifetime);
    EXPECT_TRUE(ground.Sphere()->IsActiveSelf()) << "still burning";
    EXPECT_FLOAT_EQ(ground.GroundAlpha(), 1.0f);
    StepSeconds(0.08 * lifetime);
    EXPECT_TRUE(ground.HasDiedDown());
    EXPECT_FALSE(ground.Sphere()->IsActiveSelf()) << "the hazard goes when the fire sinks to 0.3 a second";
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(ground.GroundAlpha(), 0.0f) << "the mark has faded";
    // The unit stays out after the mark has faded; it is freed only when the particles have run
    // their full time.
    EXPECT_EQ(finished, 0);
    StepSeconds(0.15 * lifetime);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(unit.GetSceneObject().IsActiveSelf()) << "back in the pool";
    EXPECT_FLOAT_EQ(ground.GroundAlpha(), 1.0f) << "whole again for the next landing";
}

TEST_F(FlamingFootballPiecesTest, ADieDownOfNoLengthIsOverAtOnce) {
    FlamingFootballController& unit = MakeUnit();
    unit.Initialize({0.0f, 12.0f, 0.0f});
    StepSeconds(3.05);
    FlamingFootballGround& ground = *unit.Ground();
    // A fade that divided by its length would give infinity or NaN here, hence one zero and one
    // negative length. The extra Step lets the per-frame update run too before the alpha is
    // checked.
    for (const float length : {0.0f, -0.5f}) {
        ground.DieDown(length);
        EXPECT_FALSE(ground.Sphere()->IsActiveSelf());
        EXPECT_FLOAT_EQ(ground.GroundAlpha(), 0.0f) << "a fade of " << length << " s";
        Step();
        EXPECT_TRUE(std::isfinite(ground.GroundAlpha()));
    }
}

TEST_F(FlamingFootballPiecesTest, FireKnocksTheRunnerDownOnceAndAgainAtOnceWhenHisBlinkingEndsInsideIt) {
    FlamingFootballController& unit = MakeUnit();
    // Stands exactly on the landing point and is never moved, so the second hit has to come from
    // lasting contact and not from entering the fire again.
    FlamingFootballPlayer& runner = MakeRunner({0.0f, 0.0f, 0.0f});
    unit.Initialize({0.0f, 12.0f, 0.0f});
    // The hit comes at about 3 s. The later checks fall about 1.1, 2.1 and 3.15 s after it: up but
    // blinking, still blinking, and open to the fire again.
    StepSeconds(3.1);
    ASSERT_EQ(landings, 1);
    EXPECT_EQ(hits, 1) << "knocked down at the blast";
    EXPECT_TRUE(runner.IsStunned);
    EXPECT_EQ(runner.animState(), Character::AnimState::Fall);
    EXPECT_FALSE(runner.isIncapacitated()) << "a fall in the fire is no tackle";
    StepSeconds(1.0);
    EXPECT_FALSE(runner.IsStunned) << "he may move again after 1 s";
    EXPECT_FALSE(runner.CanBeStunned());
    StepSeconds(1.0);
    EXPECT_EQ(hits, 1) << "blinking: the fire cannot touch him";
    StepSeconds(1.05);
    EXPECT_EQ(hits, 2) << "3 s after the first, still in the fire";
}

TEST_F(FlamingFootballPiecesTest, TheBlinkingComesFasterAndFasterAndEndsInHisOwnLook) {
    FlamingFootballPlayer& runner = MakeRunner({60.0f, 0.0f, 0.0f});
    Step();
    const auto& model = *runner.VisualMesh()->GetComponent<Engine::Renderer>();
    // Kept to compare by identity: the blink swaps the material, and at the end this very one must
    // be back.
    const auto own = model.GetSharedMaterial();
    runner.Stunned();
    // Passes the second on the ground, so that the loop starts where the blinking does.
    StepSeconds(1.0);
    int toggles = 0;
    bool shown = runner.IsFlickerOn();
    int firstToggleFrame = -1;
    // 125 frames are just over the 2 s of blinking, so the end falls inside the loop.
    for (int frame = 0; frame < 125; ++frame) {
        Step();
        if (runner.IsFlickerOn() != shown) {
            shown = runner.IsFlickerOn();
            EXPECT_EQ(model.GetSharedMaterial() != own, shown) << "the see-through look while the blink is on";
            // Counts changes in both directions, so more than ten means at least five full blinks.
            ++toggles;
            if (firstToggleFrame < 0) firstToggleFrame = frame;
        }
    }
    EXPECT_GT(firstToggleFrame, 3) << "the first blink within the first 0.2 s";
    EXPECT_LE(firstToggleFrame, 12);
    EXPECT_GT(toggles, 10) << "faster and faster";
    EXPECT_FALSE(runner.IsFlickerOn());
    EXPECT_EQ(model.GetSharedMaterial(), own);
    EXPECT_TRUE(runner.CanBeStunned());
}

TEST_F(FlamingFootballPiecesTest, ACoinTurnsOnceEveryThreeSecondsAndAnyPlayerPicksItUp) {
    auto source = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::FlamingFootballMayhem::CoinPickup);
    Engine::SceneObject* object = Scene().Instantiate(source);
    object->GetTransform().SetPosition({20.0f, 1.5f, 40.0f});
    auto* coin = object->GetComponent<CoinPickup>();
    int picked = 0;
    coin->OnPickup += [&picked](CoinPickup*) { ++picked; };
    coin->Initialize();
    // A quarter of the 3 s turn is 90 degrees; the sign is dropped because the angle may be given
    // either way round.
    StepSeconds(0.75);
    EXPECT_NEAR(std::abs(coin->GetTransform().EulerAngles().y), 90.0f, 2.0f);
    Player& defender = *game.defenders[0];
    // Placed right under the coin, at the same x and z, then given a few frames for the contact to
    // be noticed.
    defender.GetTransform().SetPosition({20.0f, 0.0f, 40.0f});
    StepSeconds(0.1);
    EXPECT_EQ(picked, 1) << "not only the runner";
    EXPECT_FALSE(object->IsActiveSelf());
}

} // namespace
