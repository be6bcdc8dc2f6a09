#include "engine/core/Math.h"
#include "engine/tween/BezierPath.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

TEST(BezierPathTest, PointCountMustBeOnePlusThreePerSegment) {
    BezierPath path;
    for (size_t count : {0u, 1u, 2u, 3u, 5u, 6u, 8u}) {
        const std::vector<glm::vec3> points(count, glm::vec3(0.0f));
        EXPECT_FALSE(path.Assign(points)) << count;
        EXPECT_TRUE(path.Empty());
    }
    for (size_t count : {4u, 7u, 10u}) {
        const std::vector<glm::vec3> points(count, glm::vec3(1.0f));
        EXPECT_TRUE(path.Assign(points)) << count;
        EXPECT_EQ(path.SegmentCount(), static_cast<int>((count - 1) / 3));
    }
}

TEST(BezierPathTest, PassesThroughTheJoinsAndSpreadsTimeByLength) {
    // A straight line: a short segment 0..1 then a long one 1..4, control points evenly spaced.
    const std::vector<glm::vec3> points{{0, 0, 0}, {1 / 3.0f, 0, 0}, {2 / 3.0f, 0, 0}, {1, 0, 0},
                                        {2, 0, 0}, {3, 0, 0},        {4, 0, 0}};
    BezierPath path;
    ASSERT_TRUE(path.Assign(points));
    EXPECT_TRUE(Math::ApproxEqual(path.Evaluate(0.0f), glm::vec3(0, 0, 0)));
    EXPECT_TRUE(Math::ApproxEqual(path.Evaluate(0.25f), glm::vec3(1, 0, 0)));  // the join, a quarter of the length in
    EXPECT_NEAR(path.Evaluate(0.5f).x, 2.0f, 1e-4f);
    EXPECT_EQ(path.Evaluate(1.0f), glm::vec3(4, 0, 0));
}

TEST(BezierPathTest, CurvesTowardsItsControlPoints) {
    // An arch: the middle of a symmetric segment sits at 3/4 of the control points' height.
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}};
    BezierPath path;
    ASSERT_TRUE(path.Assign(points));
    EXPECT_TRUE(Math::ApproxEqual(path.Evaluate(0.5f), glm::vec3(1, 3, 0)));
}
