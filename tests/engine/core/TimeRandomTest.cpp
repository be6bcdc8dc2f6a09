/*
 * Checks how a scene's clock values react to the time scale, and that seeded random numbers stay
 * in range and replay. Each Step moves a default scene on by 1/60 second, which makes the expected
 * times exact multiples. The static Time readers answer for the active scene.
 */
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

TEST(TimeTest, ScaledAndUnscaledTime) {
    Scene scene;
    Time& time = scene.GetTime();
    scene.Step();
    EXPECT_FLOAT_EQ(time.deltaTime(), 1.0f / 60.0f);
    time.setTimeScale(0);
    scene.Step();
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 1.0f / 60.0f);
    time.setTimeScale(2);
    scene.Step();
    EXPECT_FLOAT_EQ(time.deltaTime(), 2.0f / 60.0f);
    EXPECT_EQ(time.frameCount(), 3);
    // Scaled time is 1/60 + 0 + 2/60 and unscaled time is three times 1/60, so both come to 3/60.
    EXPECT_NEAR(time.time(), 3.0 / 60.0, 1e-9);
    EXPECT_NEAR(time.unscaledTime(), 3.0 / 60.0, 1e-9);
    EXPECT_NEAR(time.realtimeSinceStartup(), 3.0 / 60.0, 1e-9);
    // A negative scale is refused and the previous 2 stays.
    time.setTimeScale(-1);
    EXPECT_FLOAT_EQ(time.timeScale(), 2.0f);
}

TEST(TimeTest, FixedStepsFollowScaledTime) {
    struct FixedCounter : Component {
        int steps = 0;
        float seen = 0;
        void OnFixedUpdate() override {
            ++steps;
            seen = Time::DeltaTime();
        }
    };
    Scene scene;
    scene.GetTime().setFixedDeltaTime(1.0f / 60.0f);
    auto* c = scene.CreateObject("a").AddComponent<FixedCounter>();
    // The frame and the fixed step are equally long, so 60 frames give 60 steps. At scale 0 no
    // scaled time builds up, and ten more frames add none.
    scene.RunFrames(60);
    EXPECT_EQ(c->steps, 60);
    EXPECT_FLOAT_EQ(c->seen, 1.0f / 60.0f);
    scene.GetTime().setTimeScale(0);
    scene.RunFrames(10);
    EXPECT_EQ(c->steps, 60);
}

TEST(TimeTest, StaticReadersFollowTheActiveScene) {
    Scene outer;
    outer.Step();
    {
        Scene inner;
        inner.RunFrames(3);
        EXPECT_EQ(Time::FrameCount(), 3);
    }
    // The inner scene took over the static readers while it lived. Once it is destroyed they
    // answer for the outer one again, which ran a single frame.
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(RandomTest, RangesRespectTheirEnds) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, so only 3 to 6 turn up, while the float
        // range below may include it.
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const glm::vec3 p = r.InsideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(r.Range(5, 5), 5);
    // A reversed range gives its first argument, just as an empty one does.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SeededStreamsReplayAndDiffer) {
    RandomSource a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Default().NextUInt(), b.Default().NextUInt());
    // A stream's numbers follow from the seed and its name: equal for both sources here, different
    // between two names below.
    EXPECT_EQ(a.Stream("ai").Range(0, 1000000), b.Stream("ai").Range(0, 1000000));
    RandomSource c(7);
    EXPECT_NE(c.Stream("ai").NextUInt(), c.Stream("crowd").NextUInt());
    // Drawing from one stream leaves another untouched.
    RandomSource d(7), e(7);
    for (int i = 0; i < 5; ++i) d.Stream("noise").NextUInt();
    EXPECT_EQ(d.Stream("ai").NextUInt(), e.Stream("ai").NextUInt());
}
