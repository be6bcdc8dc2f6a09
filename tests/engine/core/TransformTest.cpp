/*
 * These tests check how a transform's local values, parent links and cached world values fit
 * together, and that the Math helpers agree on which way angles turn. The transform tests build
 * small hierarchies in a scene, change an ancestor or a link, then read world values back through
 * the child. The hand-worked positions rest on one convention: a yaw of 90 degrees takes +z to +x,
 * and a pitch of 90 takes +z to -y. The Math tests pin that convention directly, so when both
 * groups fail, look at the Math tests first.
 */
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Compares component by component with an absolute tolerance, so it suits the small coordinates
// used here. Checks in degrees pass a wider eps.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// GoogleTest builds a new fixture for each test, so no objects or log entries carry over. The log
// is declared before the scene, so it exists first and is destroyed last.
class TransformTest : public ::testing::Test {
protected:
    LogCapture log;
    Scene scene;
};

} // namespace

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    auto& parent = scene.CreateObject("p");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(Math::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});

    auto& kept = scene.CreateObject("kept");
    kept.GetTransform().SetPosition({10, 0, 5});
    // With true, the world placement stays and the local values are recomputed. The offset (0, 0,
    // 5) becomes local (-2.5, 0, 0): scaled by 2 that is -5 along x, which the parent's yaw turns
    // into +5 along z. The local scale must become 0.5 for the world scale to stay 1.
    kept.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(kept.GetTransform().Position(), {10, 0, 5});
    ExpectNear(kept.GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_TRUE(Math::ApproxEqual(kept.GetTransform().Rotation(), Math::Identity()));

    auto& local = scene.CreateObject("local");
    local.GetTransform().SetLocalPosition({0, 0, 1});
    // With false, the local values stay as they are and the world placement changes instead.
    local.GetTransform().SetParent(&parent.GetTransform(), false);
    ExpectNear(local.GetTransform().LocalPosition(), {0, 0, 1});
    // +z under a parent turned 90 degrees about y points along +x, scaled by 2.
    ExpectNear(local.GetTransform().Position(), {12, 0, 0});
}

// Cached world values follow every change above, and the world revision says when they moved.
TEST_F(TransformTest, WorldValuesFollowAncestorsAndTheWorldRevisionSaysWhenTheyMoved) {
    // These references are used after later CreateObject calls, so adding objects to the scene
    // must not move earlier ones in memory.
    Transform& a = scene.CreateObject("a").GetTransform();
    Transform& b = scene.CreateObject("b", &a).GetTransform();
    Transform& c = scene.CreateObject("c", &b).GetTransform();
    b.SetLocalPosition({0, 0, 1});
    c.SetLocalPosition({0, 0, 1});
    ExpectNear(c.Position(), {0, 0, 2});

    // Reading the revision must not itself count as movement, or a caller comparing revisions
    // would see a change each time it looked.
    const uint64_t still = c.WorldRevision();
    EXPECT_EQ(c.WorldRevision(), still) << "nothing moved";
    b.SetLocalPosition({0, 0, 1});
    a.SetRotation(Math::Euler(0, 90, 0));  // two changes above, read once
    ExpectNear(c.Position(), {2, 0, 0});
    // The tests ask that the revision differs, not by how much, so several changes before one read
    // may count as a single step.
    const uint64_t turned = c.WorldRevision();
    EXPECT_NE(turned, still);

    // Scaling the root stretches the whole chain: c lies two units out, so it moves from (2, 0, 0)
    // to (4, 0, 0) although its own local values did not change.
    a.SetLocalScale({2, 2, 2});
    EXPECT_NE(c.WorldRevision(), turned);
    ExpectNear(c.Position(), {4, 0, 0});
    ExpectNear(c.LossyScale(), {2, 2, 2});

    const uint64_t beforeMove = c.WorldRevision();
    Transform& d = scene.CreateObject("d").GetTransform();
    d.SetPosition({0, 5, 0});
    // Keeping the local position (0, 0, 1) while leaving a's yaw and scale behind puts c at d's
    // (0, 5, 0) plus (0, 0, 1).
    c.SetParent(&d, false);
    EXPECT_NE(c.WorldRevision(), beforeMove);
    ExpectNear(c.Position(), {0, 5, 1});
    a.SetPosition({9, 9, 9});  // no longer above c
    const uint64_t moved = c.WorldRevision();
    EXPECT_EQ(c.WorldRevision(), moved);
    ExpectNear(c.Position(), {0, 5, 1});
    ExpectNear(glm::eulerAngles(c.Rotation()), {0, 0, 0});
}

TEST_F(TransformTest, RefusesParentingUnderOwnDescendant) {
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b", &a.GetTransform());
    // b is already a child of a, so this link would close a loop and a walk up the parents would
    // not end. The refusal must leave a as a root and log an error.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));
}

TEST_F(TransformTest, SiblingOrder) {
    auto& parent = scene.CreateObject("p");
    auto& a = scene.CreateObject("a", &parent.GetTransform());
    auto& b = scene.CreateObject("b", &parent.GetTransform());
    auto& c = scene.CreateObject("c", &parent.GetTransform());
    // The order runs a, b, c, then c, a, b after this call, then c, b, a once a is sent last.
    // Index 99 is past the end, so b lands in the last slot, 2, instead of being refused.
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent.GetTransform().GetChild(0), &c.GetTransform());
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1);
    b.GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 2);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
    auto& inactive = scene.CreateObject("inactive");
    inactive.SetActive(false);
    auto& o = scene.CreateObject("o");
    // Attaching to an inactive parent changes the effective state but not the object's own flag,
    // so the two queries must differ.
    o.GetTransform().SetParent(&inactive.GetTransform());
    EXPECT_TRUE(o.IsActiveSelf());
    EXPECT_FALSE(o.IsActiveInHierarchy());
}

TEST_F(TransformTest, LookAtAndRotations) {
    auto& o = scene.CreateObject("o");
    o.GetTransform().LookAt(glm::vec3(5, 0, 0));
    ExpectNear(o.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(o.GetTransform().Up(), {0, 1, 0});

    // Start again from identity, so that the expected directions do not depend on the LookAt
    // result.
    o.GetTransform().SetRotation(Math::Identity());
    o.GetTransform().Rotate(Math::Up, 90, Space::World);
    ExpectNear(o.GetTransform().Forward(), {1, 0, 0});
    // Pitching about its own right axis (now world -z) turns forward downwards.
    o.GetTransform().Rotate(Math::Right, 90, Space::Self);
    ExpectNear(o.GetTransform().Forward(), {0, -1, 0});

    o.GetTransform().SetRotation(Math::Identity());
    o.GetTransform().SetPosition({1, 0, 0});
    // Orbiting the origin by a yaw of 90 degrees carries +x to -z, so the position itself moves
    // from (1, 0, 0) to (0, 0, -1).
    o.GetTransform().RotateAround(glm::vec3(0), Math::Up, 90);
    ExpectNear(o.GetTransform().Position(), {0, 0, -1});
}

struct EulerCase {
    glm::vec3 degrees;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Compares rotations and not angles, because different angle triples can describe the same
// rotation: -45 degrees of pitch may come back as 315. The returned angles must still lie in [0,
// 360).
TEST_P(EulerRoundTrip, ToEulerInvertsEuler) {
    const glm::quat q = Math::Euler(GetParam().degrees);
    const glm::vec3 back = Math::ToEuler(q);
    EXPECT_TRUE(Math::ApproxEqual(Math::Euler(back), q)) << back.x << "," << back.y << "," << back.z;
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f);
        EXPECT_LT(back[i], 360.0f);
    }
}

// The pitches of 90 and 270 point straight down and up, where yaw and roll turn about the same
// axis and the split between them is not unique. The case with -45 shows that a negative input
// still comes back in range.
INSTANTIATE_TEST_SUITE_P(Core, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}}, EulerCase{{0, 90, 0}},
                                           EulerCase{{10, 20, 30}}, EulerCase{{-45, 200, 10}},
                                           EulerCase{{90, 30, 0}}, EulerCase{{270, 0, 0}}));

TEST(MathTest, EulerAppliesPitchDownAndYawRight) {
    // Positive pitch looks down, positive yaw turns from +z towards +x.
    ExpectNear(Math::Euler(90, 0, 0) * Math::Forward, {0, -1, 0});
    ExpectNear(Math::Euler(0, 90, 0) * Math::Forward, {1, 0, 0});
    ExpectNear(Math::ToEuler(Math::Euler(0, 90, 0)), {0, 90, 0}, 1e-3f);
}

TEST(MathTest, VectorSlerpRotatesDirectionAndInterpolatesLength) {
    // The inputs are 90 degrees apart with lengths 2 and 4, so halfway means 45 degrees and length
    // 3.
    const glm::vec3 mid = Math::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    EXPECT_NEAR(glm::length(mid), 3.0f, 1e-4f);
    EXPECT_NEAR(Math::Angle(mid, {1, 0, 0}), 45.0f, 1e-3f);
    ExpectNear(Math::Slerp({1, 0, 0}, {0, 1, 0}, 0), {1, 0, 0});
    ExpectNear(Math::Slerp({1, 0, 0}, {0, 1, 0}, 1), {0, 1, 0});
    // Opposite vectors have no single plane to turn in, so just the length is checked. A plain
    // linear blend would collapse to zero here.
    EXPECT_NEAR(glm::length(Math::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f)), 1.0f, 1e-4f);
}

TEST(MathTest, ApproximateEquality) {
    EXPECT_TRUE(Math::ApproxEqual(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(Math::ApproxEqual(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.001f)));
    // The tolerance must grow with the values: a gap of 0.5 passes at a million while 0.001 fails
    // at 1. Near zero a purely relative tolerance would shrink to nothing, so 1e-7 against 0
    // checks that a small absolute one remains.
    EXPECT_TRUE(Math::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Math::Approximately(0.0f, 1e-7f));
    // The result is the short way round with its sign: from 350 to 10 is +20 across the wrap, not
    // -340.
    EXPECT_NEAR(Math::DeltaAngle(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(Math::DeltaAngle(10, 350), -20.0f, 1e-4f);
}
