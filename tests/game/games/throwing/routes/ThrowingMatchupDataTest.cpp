/*
 * Puts a receiver and a cornerback into a ThrowingMatchupData and checks what a route does to
 * them. Initialize moves the pair to the route's first point, makes the remaining points the
 * way-points to walk and draws the line through them. CurrentPoint and NextPoint then step along
 * the way-points until they run out, and ResetRoute goes back to the first. The scene is stepped
 * before the checks on a replaced or cleared line.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Receiver.h"
#include "game/core/players/templates/Player.h"
#include "game/games/FieldLine.h"
#include "game/games/throwing/routes/ThrowingMatchupData.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

using namespace Zorvex::Project;

namespace {

class ThrowingMatchupDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene& s = scene.GetScene();
        receiver = &Templates::BuildPlayerFigure<Receiver>(s, "Receiver");
        cornerback = &Templates::BuildPlayerFigure<Cornerback>(s, "Cornerback");
        // Both figures start at x -3, away from the x of the routes used below, so a matchup that
        // failed to move them would show.
        receiver->GetTransform().SetPosition({-3.0f, 0.0f, -12.0f});
        cornerback->GetTransform().SetPosition({-3.0f, 0.0f, 2.0f});
        matchup._receiver = receiver;
        matchup._cornerback = cornerback;
        scene.Step();
    }

    // Members are destroyed in reverse order, so the matchup goes before the scene its players
    // were built in.
    TestSupport::TestScene scene;
    Receiver* receiver = nullptr;
    Cornerback* cornerback = nullptr;
    ThrowingMatchupData matchup;
};

TEST_F(ThrowingMatchupDataTest, APlayLinesThePairUpOnTheRouteAndWalksItsWayPoints) {
    matchup.Initialize({{5, 0, -12}, {5, 0, 3}, {14, 0, 20}});

    // Both take the route's lateral place; their depth is the formation's.
    EXPECT_EQ(receiver->GetTransform().Position(), glm::vec3(5, 0, -12));
    // Only x comes from the route: the cornerback moves from -3 to 5 but keeps his depth of 2 and
    // does not go to the line-up depth of -12.
    EXPECT_EQ(cornerback->GetTransform().Position(), glm::vec3(5, 0, 2));

    ASSERT_NE(matchup.CurrentPoint(), nullptr);
    EXPECT_EQ(*matchup.CurrentPoint(), glm::vec3(5, 0, 3)) << "the line-up point is not a way-point";
    // NextPoint moves the route on as well as returning the point, so the order of these calls
    // matters; CurrentPoint only looks.
    ASSERT_NE(matchup.NextPoint(), nullptr);
    EXPECT_EQ(*matchup.CurrentPoint(), glm::vec3(14, 0, 20));
    EXPECT_EQ(matchup.NextPoint(), nullptr) << "past the last way-point";
    EXPECT_EQ(matchup.CurrentPoint(), nullptr);
    EXPECT_EQ(matchup.NextPoint(), nullptr) << "and it stays run";
    matchup.ResetRoute();
    ASSERT_NE(matchup.CurrentPoint(), nullptr);
    EXPECT_EQ(*matchup.CurrentPoint(), glm::vec3(5, 0, 3));
}

TEST_F(ThrowingMatchupDataTest, TheRouteLineRunsFromTheReceiverThroughEveryWayPoint) {
    matchup.Initialize({{5, 0, -12}, {5, 0, 3}, {14, 0, 20}});
    // The Ref is kept beside the raw pointer because it can still be asked whether the line is
    // alive after a later Initialize has replaced it.
    const Engine::Ref<Engine::LineRenderer> first = matchup._routeLine;
    Engine::LineRenderer* line = first.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->PositionCount(), 3);
    // The line is drawn a little above the route's points, so each expected position carries the
    // same lift in y.
    const glm::vec3 lift{0.0f, FieldLine::LIFT, 0.0f};
    EXPECT_EQ(line->GetPosition(0), glm::vec3(5, 0, -12) + lift);
    EXPECT_EQ(line->GetPosition(1), glm::vec3(5, 0, 3) + lift);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(14, 0, 20) + lift);
    EXPECT_EQ(line->startColor, FieldLine::RouteColor);

    // A new play replaces the line: one line per matchup, never two.
    matchup.Initialize({{-5, 0, -12}, {-5, 0, 10}});
    scene.Step();
    EXPECT_FALSE(first.IsAlive()) << "the old line is gone";
    ASSERT_NE(matchup._routeLine.Get(), nullptr);
    EXPECT_EQ(matchup._routeLine->PositionCount(), 2);

    // A route without way-points draws nothing and keeps the line there is.
    Engine::LineRenderer* kept = matchup._routeLine.Get();
    // The single point is only the line-up point, which leaves nothing to walk or to draw a line
    // to.
    matchup.Initialize({{8, 0, -12}});
    EXPECT_EQ(matchup._routeLine.Get(), kept);
    EXPECT_EQ(matchup.CurrentPoint(), nullptr);

    matchup.SetRouteLineColor(Engine::Color(1, 1, 0, 0.25f));
    EXPECT_FLOAT_EQ(kept->startColor.a, 0.25f);
    matchup.ClearRouteLine();
    scene.Step();
    EXPECT_EQ(matchup._routeLine.Get(), nullptr);
    matchup.SetRouteLineColor(Engine::Color(1, 1, 0, 1));  // no line: nothing to colour, no crash
}

} // namespace
