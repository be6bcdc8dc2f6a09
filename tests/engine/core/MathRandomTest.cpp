/*
 * Checks the rotation that turns one direction onto another, and random draws whose upper end must
 * stay out of reach. The rotation cases cover unequal lengths, opposite directions and zero
 * vectors. The random tests use fixed seeds, so each run sees the same numbers and a failure can
 * be repeated.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

TEST(FromToRotationTest, TurnsTheFirstDirectionOntoTheSecond) {
    struct Case {
        glm::vec3 from, to;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},    // quarter turn about up
        {{3, 0, 0}, {0, 0, 0.5f}}, // lengths do not matter
        {{1, 2, 3}, {-2, 0.5f, 1}},
        {{0, 0, 1}, {0, 0, -4}},   // opposite: half a turn
        {{0, 1, 0}, {0, -1, 0}},   // opposite along up
        {{1, 1, 0}, {2, 2, 0}},    // same direction
    };
    for (const Case& c : cases) {
        // For opposite directions the cross product is zero and gives no axis, so one has to be
        // chosen. Turning about up works for the z case but leaves the up case where it was, hence
        // both are listed.
        const glm::quat q = Math::FromToRotation(c.from, c.to);
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        const glm::vec3 turned = q * glm::normalize(c.from);
        EXPECT_TRUE(Math::ApproxEqual(turned, glm::normalize(c.to)));
        // Shortest: the rotation's angle is the angle between the two directions.
        EXPECT_NEAR(Math::Angle(Math::Identity(), q), Math::Angle(c.from, c.to), 1e-2f);
    }
}

TEST(FromToRotationTest, ZeroVectorGivesIdentity) {
    // A zero vector has no direction to turn from or to, so either position must give the identity
    // and not NaN.
    EXPECT_TRUE(Math::ApproxEqual(Math::FromToRotation({0, 0, 0}, {1, 0, 0}), Math::Identity()));
    EXPECT_TRUE(Math::ApproxEqual(Math::FromToRotation({1, 0, 0}, {0, 0, 0}), Math::Identity()));
}

TEST(RandomTest, HalfOpenDrawsNeverReachTheTop) {
    Random random(42);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = random.Value01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // With 200000 draws, missing the lowest or highest thousandth is practically impossible for an
    // even spread.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, RangeExclusiveStaysBelowMaxEvenWhereFloatsRound) {
    struct Case {
        float min, max;
    };
    // The last span is one float step wide: a rounded draw would land on max.
    const Case cases[] = {{0.3f, 0.7f}, {-5.0f, 5.0f}, {1e7f, 1e7f + 1.0f},
                          {1.0f, std::nextafter(1.0f, 2.0f)}};
    Random random(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 20000; ++i) {
            // Near 1e7 neighbouring floats are 1 apart, so that span, like the last one, leaves
            // min as the only valid result.
            const float v = random.RangeExclusive(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
        }
    }
    // An empty or reversed range answers min, so (3, 1) gives 3.
    EXPECT_EQ(random.RangeExclusive(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.RangeExclusive(3.0f, 1.0f), 3.0f);
}

TEST(RandomTest, SeededHalfOpenDrawsReplay) {
    Random a(99);
    Random b(99);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Value01(), b.Value01());
        ASSERT_EQ(a.RangeExclusive(-1.0f, 1.0f), b.RangeExclusive(-1.0f, 1.0f));
    }
}
