/*
 * Checks the line, trail and lightning renderers by reading back the points they hold. The line is
 * driven directly through its setters, while trail and lightning produce their points when the
 * scene steps, so those tests set up transforms first and then advance time. Frames last a fixed
 * 0.1 seconds, which makes the number of living trail points predictable. Several checks compare
 * buffer addresses to prove that storage is reused.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/LightningBeam.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Engine;

namespace {

constexpr double FRAME = 0.1;

class LineRendererTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }

    LogCapture log;
    Scene scene;
};

} // namespace

// Points set, appended and rewritten in place; the bounds follow them in the object's space.
TEST_F(LineRendererTest, PointsAreSetAppendedAndRewrittenInPlace) {
    auto& o = scene.CreateObject("aim line");
    o.GetTransform().SetPosition({10, 0, 0});
    auto* line = o.AddComponent<LineRenderer>();
    const std::array<glm::vec3, 2> points{glm::vec3(10, 0, 0), glm::vec3(10, 0, 20)};
    line->SetPositions(points);
    line->AddPosition({14, 2, 20});
    EXPECT_EQ(line->PositionCount(), 3);
    // Positions are given in world space but the bounds are local: with the object at x = 10, the
    // points from x = 10 to 14 span 0 to 4.
    EXPECT_EQ(line->LocalBounds().Min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(line->LocalBounds().Max(), glm::vec3(4, 2, 20));
    line->SetWidth(10);
    line->SetColor(Color(1, 1, 0, 0.5f));
    EXPECT_EQ(line->endColor, Color(1, 1, 0, 0.5f));

    // The line has held three points, so setting two again fits in the same storage. The address
    // would change if the setter built a new buffer.
    const glm::vec3* buffer = line->Positions().data();
    line->SetPositions(points);
    line->SetPosition(1, {10, 0, 5});
    EXPECT_EQ(line->Positions().data(), buffer);  // redrawn without a new buffer
    EXPECT_EQ(line->GetPosition(1), glm::vec3(10, 0, 5));
    // An index past the end changes nothing but logs a warning with the index and the count.
    line->SetPosition(5, {0, 0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "point 5 of 2"));
    // An empty line must give a zero-sized box and not one left over from earlier points.
    line->SetPositionCount(0);
    EXPECT_EQ(line->LocalBounds().Size(), glm::vec3(0.0f));
}

TEST_F(LineRendererTest, TrailKeepsRecentPointsWhileEmittingAndHidesAtNegativeTime) {
    auto& ball = scene.CreateObject("ball");
    auto* trail = ball.AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 3; ++i) {
        ball.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        scene.Step(FRAME);
    }
    // It is 0.2 from the point at z = 2, under the minimum of 0.5, so the frame adds nothing. The
    // first point is 0.3 seconds old by then and still alive, which keeps the count at 3.
    ball.GetTransform().SetPosition({0, 0, 2.2f});  // too close to the last point
    scene.Step(FRAME);
    EXPECT_EQ(trail->PositionCount(), 3);
    for (int i = 3; i < 8; ++i) {
        ball.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        scene.Step(FRAME);
    }
    // The points at z = 7, 6, 5 and 4 have ages 0, 0.1, 0.2 and 0.3; the one at z = 3 is 0.4 old
    // and gone. The oldest point is at the front.
    ASSERT_EQ(trail->PositionCount(), 4);  // 0.35 s of points at 0.1 s a frame
    EXPECT_EQ(trail->Points().front().position, glm::vec3(0, 0, 4));

    trail->emitting = false;
    // Half a second outlasts the 0.35 second lifetime, so the trail fades out although no points
    // are added.
    Frames(5);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->emitting = true;
    // The ball has not moved since, but an empty trail takes a point at once, with no minimum
    // distance to meet.
    scene.Step(FRAME);
    EXPECT_EQ(trail->PositionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->time = -1;
    scene.Step(FRAME);
    EXPECT_TRUE(trail->IsHidden());
    EXPECT_EQ(trail->PositionCount(), 0);
}

// A trail with room reserved for its points keeps them in the same storage while it plays, cleared
// and played again.
TEST_F(LineRendererTest, ATrailWithRoomReservedKeepsItsPointsInPlace) {
    auto& ball = scene.CreateObject("ball");
    auto* trail = ball.AddComponent<TrailRenderer>();
    trail->time = 0.55f;
    trail->minVertexDistance = 0.1f;
    trail->Reserve(8);
    // Held by reference, so the loop sees the live container and not a copy.
    const std::vector<TrailRenderer::Point>& points = trail->Points();
    const auto* storage = points.data();
    for (int flight = 0; flight < 2; ++flight) {
        for (int i = 0; i < 20; ++i) {
            ball.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
            scene.Step(FRAME);
            EXPECT_EQ(points.data(), storage);
        }
        // Ages 0 to 0.5 in steps of 0.1 fit within 0.55 seconds, which makes six points, below the
        // eight reserved. Clear must keep that room for the second flight.
        EXPECT_EQ(trail->PositionCount(), 6);
        trail->Clear();
    }
}

// The bolt's ends sit on its end points, the inner points stay within the amplitude of the line
// between them, and a scene seeded alike draws the same bolt.
TEST_F(LineRendererTest, LightningRunsBetweenItsEndsAndRepeatsWithTheSeed) {
    // Builds a separate scene on each call, so bolts share no random state. The step is needed for
    // the beam to lay out its points.
    const auto bolt = [](uint64_t seed) {
        Scene local;
        local.GetRandom().Reseed(seed);
        auto& a = local.CreateObject("pylon a");
        a.GetTransform().SetPosition({-5, 1, 0});
        auto* beam = local.CreateObject("beam").AddComponent<LightningBeam>();
        beam->SetStartTransform(&a.GetTransform());
        beam->endPoint = {5, 1, 0};
        beam->amplitude = 0.3f;
        local.Step(FRAME);
        return beam->Points();
    };
    const auto first = bolt(7);
    EXPECT_EQ(first.front(), glm::vec3(-5, 1, 0));
    EXPECT_EQ(first.back(), glm::vec3(5, 1, 0));
    bool bent = false;
    for (const glm::vec3& p : first) {
        // The bolt runs along x at y = 1 and z = 0, so y - 1 and z are its sideways offset.
        const float off = glm::length(glm::vec2(p.y - 1, p.z));
        // Offsets of up to 0.3 on both axes combine to 0.3 * sqrt(2), about 0.424; the factor is
        // rounded up to leave room for float error.
        EXPECT_LE(off, 0.3f * 1.4143f);
        bent = bent || off > 1e-4f;
    }
    // A straight line would also pass the amplitude check, so at least one point has to leave it.
    EXPECT_TRUE(bent);
    EXPECT_EQ(bolt(7), first);
    EXPECT_NE(bolt(8), first);
}
