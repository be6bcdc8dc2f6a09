/*
 * Checks the distance, overlap and ray functions for segments, triangles, capsules and boxes in
 * two ways: against cases worked out by hand, and against brute-force sampling of random shapes.
 * The segment functions return squared distances, so the tests take the root before comparing.
 * SegmentSegment is checked by hand cases here and then serves as the measure in the marching test
 * for capsule rays. A ray hit is a fraction of the way from start to end plus a surface normal,
 * and a ray that starts inside a shape has no hit. The random generators have fixed seeds, so the
 * index printed with a failure finds the same case again.
 */
#include "engine/physics/ExactShapes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using namespace Engine;
using namespace Engine::ExactShapes;

namespace {

// Two segments, p0 to p1 and q0 to q1, with the plain distance between them, not its square. Equal
// ends make a segment a point.
struct SegmentCase {
    const char* name;
    glm::vec3 p0, p1, q0, q1;
    float distance;
};

class SegmentDistance : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentDistance, MatchesTheGeometry) {
    const SegmentCase& c = GetParam();
    // Filled by the call with the places of the nearest points as fractions of each segment. They
    // must stay within 0 and 1 even for parallel or zero-length segments, where the usual formula
    // would divide by zero.
    float s = 0, t = 0;
    EXPECT_NEAR(std::sqrt(SegmentSegment(c.p0, c.p1, c.q0, c.q1, s, t)), c.distance, 1e-5f);
    EXPECT_GE(s, 0.0f);
    EXPECT_LE(s, 1.0f);
    EXPECT_GE(t, 0.0f);
    EXPECT_LE(t, 1.0f);
}

// Two of them traced: the two points differ by (0, 3, 4), which gives 5; end to end, the gap runs
// from x = 1 to x = 3, which gives 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SegmentDistance,
    ::testing::Values(SegmentCase{"Crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, 2.0f},
                      SegmentCase{"ParallelOverlapping", {0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {2, 3, 0}, 3.0f},
                      SegmentCase{"ParallelEndToEnd", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, 2.0f},
                      SegmentCase{"EndpointToInterior", {0, 0, 0}, {0, 1, 0}, {-1, 3, 0}, {1, 3, 0}, 2.0f},
                      SegmentCase{"TwoPoints", {1, 1, 1}, {1, 1, 1}, {1, 4, 5}, {1, 4, 5}, 5.0f},
                      SegmentCase{"PointAndSegment", {0, 2, 0}, {0, 2, 0}, {-1, 0, 0}, {1, 0, 0}, 2.0f}),
    [](const auto& info) { return info.param.name; });

// Brute force: the nearest of many points along a segment to a triangle.
float SampledSegmentTriangle(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& a, const glm::vec3& b,
                             const glm::vec3& c) {
    // Both ends are among the 2001 samples, so a nearest point at an end of the segment is met
    // exactly.
    float best = 1e30f;
    for (int i = 0; i <= 2000; ++i) {
        const glm::vec3 p = glm::mix(p0, p1, static_cast<float>(i) / 2000.0f);
        best = std::min(best, glm::length(p - ClosestOnTriangle(p, a, b, c)));
    }
    return best;
}

TEST(ExactShapes, ClosestPointOnATriangleInEachRegion) {
    // A right triangle in the plane y = 0 whose long side runs along x + z = 4.
    const glm::vec3 a(0, 0, 0), b(4, 0, 0), c(0, 0, 4);
    struct Case {
        glm::vec3 p, nearest;
    };
    // In order: the face, the corners a, b and c, then the sides ab, bc and ca. For the side bc,
    // (3, 0, 3) exceeds x + z = 4 by 2, so one unit comes off each and the nearest point is (2, 0,
    // 2).
    for (const Case& k : {Case{{1, 5, 1}, {1, 0, 1}}, Case{{-2, 1, -2}, a}, Case{{6, 0, -1}, b}, Case{{-1, 3, 7}, c},
                          Case{{2, -1, -3}, {2, 0, 0}}, Case{{3, 0, 3}, {2, 0, 2}}, Case{{-5, 2, 1}, {0, 0, 1}}}) {
        const glm::vec3 got = ClosestOnTriangle(k.p, a, b, c);
        EXPECT_NEAR(glm::length(got - k.nearest), 0.0f, 1e-5f) << k.p.x << "," << k.p.y << "," << k.p.z;
    }
}

TEST(ExactShapes, SegmentTriangleDistanceAgreesWithSampling) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    auto point = [&] { return glm::vec3(coordinate(random), coordinate(random), coordinate(random)); };
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 p0 = point(), p1 = point(), a = point(), b = point(), c = point();
        const float exact = std::sqrt(SegmentTriangle(p0, p1, a, b, c));
        const float sampled = SampledSegmentTriangle(p0, p1, a, b, c);
        // Sampling can only overshoot, and by at most half a sample step.
        EXPECT_LE(exact, sampled + 1e-4f) << i;
        // The distance to the triangle changes no faster than the point moves. A segment 6 long
        // has samples 0.003 apart, so the overshoot is at most 0.0015; the check grants a whole
        // step, plus a little for rounding.
        EXPECT_GE(exact, sampled - glm::length(p1 - p0) / 2000.0f - 1e-4f) << i;
    }
}

TEST(ExactShapes, SegmentThroughATriangleTouchesIt) {
    // Both ends are one unit from the plane, so the zero can come only from the crossing in the
    // middle.
    EXPECT_FLOAT_EQ(SegmentTriangle({1, -1, 1}, {1, 1, 1}, {0, 0, 0}, {4, 0, 0}, {0, 0, 4}), 0.0f);
    // The lower end is 0.5 above the face and the radius is 0.5, so they just touch, which counts
    // as overlap; at 0.6 there is a gap of 0.1.
    EXPECT_TRUE(Overlap(Capsule{{1, 5, 1}, {1, 0.5f, 1}, 0.5f}, {0, 0, 0}, {4, 0, 0}, {0, 0, 4}));
    EXPECT_FALSE(Overlap(Capsule{{1, 5, 1}, {1, 0.6f, 1}, 0.5f}, {0, 0, 0}, {4, 0, 0}, {0, 0, 4}));
}

TEST(ExactShapes, CapsulesAndSpheresOverlapUpToTouching) {
    // The other capsules have equal ends, which makes them spheres. Overlap means a distance to
    // this axis of at most 0.5 + 0.5 = 1.
    const Capsule upright{{0, 0, 0}, {0, 2, 0}, 0.5f};
    EXPECT_TRUE(Overlap(upright, Capsule{{1, 1, 0}, {1, 1, 0}, 0.5f}));     // touching the side
    EXPECT_FALSE(Overlap(upright, Capsule{{1.01f, 1, 0}, {1.01f, 1, 0}, 0.5f}));
    EXPECT_TRUE(Overlap(upright, Capsule{{0, 2.9f, 0}, {0, 2.9f, 0}, 0.5f}));  // over the top cap
    // The distance from the axis end is the root of 0.75² + 0.75², about 1.06, so they are apart,
    // although each coordinate alone is within 1.
    EXPECT_FALSE(Overlap(upright, Capsule{{0.75f, 2.75f, 0}, {0.75f, 2.75f, 0}, 0.5f}));  // beside the cap's corner
}

// An empty t stands for an expected miss, and the normal is then not looked at.
struct CapsuleRayCase {
    const char* name;
    glm::vec3 from, to;
    std::optional<float> t;
    glm::vec3 normal;
};

class CapsuleRay : public ::testing::TestWithParam<CapsuleRayCase> {};

// An upright capsule from y = 0 to y = 2, radius 1.
TEST_P(CapsuleRay, EntersAtTheFirstSurfacePoint) {
    const CapsuleRayCase& c = GetParam();
    const auto hit = Raycast(c.from, c.to, Capsule{{0, 0, 0}, {0, 2, 0}, 1.0f});
    // Fatal on a mismatch, since the lines below read both optionals.
    ASSERT_EQ(hit.has_value(), c.t.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->t, *c.t, 1e-5f);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-4f);
}

// The side ray meets the surface at x = -1 after 4 of its 10 units, so t = 0.4; from above, the
// cap's top is at y = 3, so t = 0.7. The last ray passes at y = 3.9, above the cap.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CapsuleRay,
    ::testing::Values(CapsuleRayCase{"Side", {-5, 1, 0}, {5, 1, 0}, 0.4f, {-1, 0, 0}},
                      CapsuleRayCase{"TopCap", {0, 10, 0}, {0, 0, 0}, 0.7f, {0, 1, 0}},
                      CapsuleRayCase{"BottomCapFromBelow", {0, -6, 0}, {0, 4, 0}, 0.5f, {0, -1, 0}},
                      CapsuleRayCase{"ShortOfIt", {-5, 1, 0}, {-2, 1, 0}, std::nullopt, {}},
                      CapsuleRayCase{"Past", {-5, 1, 2}, {5, 1, 2}, std::nullopt, {}},
                      CapsuleRayCase{"StartsInside", {0, 1, 0}, {5, 1, 0}, std::nullopt, {}},
                      CapsuleRayCase{"PastTheCapCorner", {-5, 3.9f, 0}, {5, 3.9f, 0}, std::nullopt, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ExactShapes, CapsuleRayAgreesWithMarching) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
    auto point = [&] { return glm::vec3(coordinate(random), coordinate(random), coordinate(random)); };
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        // Ends within 1.2 of the origin on each axis and a radius from 0.5 to 1.5, so rays through
        // the middle mostly hit.
        const Capsule capsule{point() * 0.3f, point() * 0.3f, 0.5f + std::abs(coordinate(random)) * 0.25f};
        // Rays across the middle, most of them through the capsule.
        const glm::vec3 from = point() * 2.0f, to = -from + point() * 0.3f;
        // Treats the point as a zero-length segment and compares its squared distance from the
        // axis with the squared radius.
        auto inside = [&](float t) {
            float s = 0, u = 0;
            const glm::vec3 p = glm::mix(from, to, t);
            return SegmentSegment(p, p, capsule.a, capsule.b, s, u) <= capsule.radius * capsule.radius;
        };
        // Raycast reports no hit from inside, while the march would find one at its first steps,
        // so such cases are left out.
        if (inside(0.0f)) continue;
        std::optional<float> marched;
        for (int k = 1; k <= 4000 && !marched; ++k)
            if (inside(static_cast<float>(k) / 4000.0f)) marched = static_cast<float>(k) / 4000.0f;
        const auto hit = Raycast(from, to, capsule);
        // Grazing hits may fall between samples; the rest agree to a sample step.
        if (marched) {
            ASSERT_TRUE(hit) << i;
            // The march finds the first sample inside, so the true entry lies up to one step of
            // 0.00025 before it.
            EXPECT_NEAR(hit->t, *marched, 1.0f / 4000.0f + 1e-4f) << i;
            ++hits;
        } else if (hit) {
            // Here no sample was inside but the ray reports a hit, so its point is checked by
            // itself: it must lie one radius from the axis.
            float s = 0, u = 0;
            const glm::vec3 p = glm::mix(from, to, hit->t);
            EXPECT_NEAR(std::sqrt(SegmentSegment(p, p, capsule.a, capsule.b, s, u)), capsule.radius, 1e-3f) << i;
        }
    }
    // Keeps the test from passing with nearly all cases skipped or missed: over half of the 300
    // must be compared hits.
    EXPECT_GT(hits, 150);
}

// As for the capsule, an empty t means that the ray must miss.
struct BoxRayCase {
    const char* name;
    glm::vec3 from, to;
    std::optional<float> t;
    glm::vec3 normal;
};

class BoxRay : public ::testing::TestWithParam<BoxRayCase> {};

// A box 2 x 4 x 6 at (1, 0, 0), turned 90 degrees about y (so 6 along x, 4 along y, 2 along z).
TEST_P(BoxRay, EntersThroughTheNearestFace) {
    const BoxRayCase& c = GetParam();
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Centre, axes and half sizes. The turn carries the local z axis onto world x, so the box
    // covers x from -2 to 4, y from -2 to 2 and z from -1 to 1.
    const Box box{{1, 0, 0}, {turn * glm::vec3(1, 0, 0), turn * glm::vec3(0, 1, 0), turn * glm::vec3(0, 0, 1)}, {1, 2, 3}};
    const auto hit = Raycast(c.from, c.to, box);
    ASSERT_EQ(hit.has_value(), c.t.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->t, *c.t, 1e-5f);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-5f);
}

// The diagonal ray is inside the x range from t = 1/3 and inside the y range from t = 0.5. It
// enters the box at the later of the two, through the top, so the normal points up.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoxRay,
    ::testing::Values(BoxRayCase{"FromTheLeft", {-12, 0, 0}, {8, 0, 0}, 0.5f, {-1, 0, 0}},
                      BoxRayCase{"FromAbove", {1, 10, 0}, {1, 0, 0}, 0.8f, {0, 1, 0}},
                      BoxRayCase{"FromTheFront", {0, 0, 5}, {0, 0, -5}, 0.4f, {0, 0, 1}},
                      BoxRayCase{"Beside", {-12, 0, 1.5f}, {8, 0, 1.5f}, std::nullopt, {}},
                      BoxRayCase{"ShortOfIt", {-12, 0, 0}, {-3, 0, 0}, std::nullopt, {}},
                      BoxRayCase{"StartsInside", {1, 0, 0}, {10, 0, 0}, std::nullopt, {}},
                      BoxRayCase{"Diagonal", {-4, 5, 0}, {2, -1, 0}, 0.5f, {0, 1, 0}}),
    [](const auto& info) { return info.param.name; });

} // namespace
