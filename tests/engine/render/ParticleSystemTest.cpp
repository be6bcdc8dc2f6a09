/*
 * Checks particle curves and the life of a particle system: playing, emitting, looping, stopping
 * and dying away. Systems come from Make with automatic play turned off, so a test decides when
 * they start, and time passes only when the scene steps by 0.1 seconds. Emitting and playing are
 * separate states: a system that no longer emits still plays while particles are alive.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleCurve.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr double FRAME = 0.1;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& Make(const char* name, Transform* parent = nullptr) {
        auto& o = scene.CreateObject(name);
        // Attached to the parent's transform, because calls on a system reach others through the
        // transform hierarchy.
        if (parent) o.GetTransform().SetParent(parent);
        auto* system = o.AddComponent<ParticleSystem>();
        // Has to be set before the first step, which would otherwise start the system.
        system->playOnAwake = false;
        return *system;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }

    LogCapture log;
    Scene scene;
};

} // namespace

TEST(ParticleCurve, EvaluatesConstantsAndKeysTimesTheMultiplier) {
    const ParticleCurve constant(12.0f);
    EXPECT_FLOAT_EQ(constant.Evaluate(0.7f), 12.0f);
    // Keys are time and value pairs that the curve must sort. At 0.25 the value is halfway between
    // 1 and 0.5, so 0.75 * 40 = 30; times before the first key or after the last take that key's
    // value.
    const ParticleCurve burst({{1.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}}, 40.0f);  // keys out of order
    const float cases[][2] = {{-1, 40}, {0, 40}, {0.25f, 30}, {0.5f, 20}, {0.75f, 10}, {1, 0}, {2, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(burst.Evaluate(c[0]), c[1]) << c[0];
}

// A burst that does not loop: emits for its duration, then plays on while particles are alive.
TEST_F(ParticleSystemTest, OneShotStopsEmittingAfterItsDurationAndDiesAway) {
    ParticleSystem& puff = Make("puff");
    puff.loop = false;
    puff.duration = 1.0f;
    puff.startLifetime = 0.5f;
    puff.rateOverTime = ParticleCurve(20.0f);
    EXPECT_FALSE(puff.IsPlaying());
    puff.Play();
    scene.Step(FRAME);
    EXPECT_TRUE(puff.IsEmitting());
    EXPECT_NEAR(puff.Time(), 0.1f, 1e-5f);
    EXPECT_GT(puff.ParticleCount(), 0);
    // Makes 1.1 seconds in all, just past the duration of 1, while particles born near the end
    // have up to 0.5 seconds to live.
    Frames(10);
    EXPECT_FALSE(puff.IsEmitting());
    EXPECT_TRUE(puff.IsPlaying());  // particles still alive
    // The limit of 200 frames turns a system that never ends into a failed check rather than a
    // hang.
    for (int i = 0; i < 200 && puff.IsPlaying(); ++i) scene.Step(FRAME);
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_EQ(puff.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingWrapsItsClockAndFollowsTheRateCurve) {
    ParticleSystem& fire = Make("fire");
    fire.duration = 1.0f;
    fire.rateOverTime = ParticleCurve({{0, 0}, {1, 1}}, 100.0f);
    fire.Play();
    Frames(5);
    // Halfway through the second the curve stands at 0.5, so the rate is 0.5 * 100 = 50.
    EXPECT_NEAR(fire.CurrentRate(), 50.0f, 0.1f);
    Frames(7);
    EXPECT_TRUE(fire.IsEmitting());
    // Twelve frames are 1.2 seconds, which wraps to 0.2 in a loop of 1 second.
    EXPECT_NEAR(fire.Time(), 0.2f, 1e-4f);
}

// Play, stop and clear reach the systems of children unless told not to; stop with clear empties them.
TEST_F(ParticleSystemTest, ChildrenFollowUnlessToldNot) {
    ParticleSystem& parent = Make("explosion");
    ParticleSystem& sparks = Make("sparks", &parent.GetTransform());
    // A grandchild of the explosion, so the checks on it show that calls go down more than one
    // level.
    ParticleSystem& smoke = Make("smoke", &sparks.GetTransform());
    parent.Play(false);
    EXPECT_TRUE(parent.IsEmitting());
    EXPECT_FALSE(sparks.IsEmitting());
    parent.Play();
    EXPECT_TRUE(smoke.IsEmitting());
    // The search starts at the object itself, so the parent's own system comes before its
    // children's.
    EXPECT_EQ(parent.GetSceneObject().GetComponentInChildren<ParticleSystem>(), &parent);
    Frames(3);
    ASSERT_GT(smoke.ParticleCount(), 0);

    parent.Stop(false);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_TRUE(sparks.IsEmitting());
    // The parent has already stopped, yet the call must still pass on to the children.
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(smoke.ParticleCount(), 0);

    parent.Play();
    Frames(3);
    // Clears only the sparks: the smoke is their child and keeps its particles.
    sparks.Clear(false);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_GT(smoke.ParticleCount(), 0);
    EXPECT_TRUE(sparks.IsEmitting());  // clearing does not stop it
}

TEST_F(ParticleSystemTest, PlaysOnStartWhenAskedTo) {
    // Bypasses Make so that playOnAwake keeps its default, and no call to Play follows.
    auto* dust = scene.CreateObject("dust").AddComponent<ParticleSystem>();
    scene.Step(FRAME);
    EXPECT_TRUE(dust->IsPlaying());
}
