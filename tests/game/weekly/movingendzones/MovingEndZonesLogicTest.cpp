/*
 * Checks where the moving end zone is placed, how it travels and how positions are judged against
 * it. Each test gives the zone its paths if it needs any, then calls SetField, GenerateEndZone and
 * StartMovement in that order. GenerateEndZone(false) makes the running square, which follows a
 * path; true makes the passing band, which slides along z without one. Movement happens only as
 * the scene is stepped, 60 frames to a second.
 */
#include "game/weekly/movingendzones/MovingEndZonesLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/field/Field.h"
#include "game/core/field/templates/Field.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

using Path = MovingEndZonesLogic::MovingEndZonePath;

class MovingEndZonesLogicTest : public ::testing::Test {
protected:
    // Builds the field and a bare zone but doesn't join them: SetField is left to the tests,
    // because paths have to be in place before it. The scene owns both objects, so the pointers
    // are good only while it lives.
    MovingEndZonesLogicTest() {
        field = FieldTemplateBuilders::BuildField(scene.GetScene()).GetComponent<Field>();
        zone = scene->CreateObject("MovingEndZone").AddComponent<MovingEndZonesLogic>();
    }
    glm::vec3 At() const { return zone->GetTransform().Position(); }

    TestSupport::TestScene scene;
    Field* field = nullptr;
    MovingEndZonesLogic* zone = nullptr;
};

TEST_F(MovingEndZonesLogicTest, APathIsWalkedToAndFroAndAShortPathDoesNotReadOutOfRange) {
    Path three{{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}};
    std::vector<float> walked;
    for (int i = 0; i < 7; ++i) walked.push_back(three.GetNextPathLocation().x);
    // The walk turns at each end without giving the end point twice: after 3 comes 2, and after 1
    // comes 2.
    EXPECT_EQ(walked, (std::vector<float>{1, 2, 3, 2, 1, 2, 3}));

    Path one{{{5, 0, 60}}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one.GetNextPathLocation(), glm::vec3(5, 0, 60));
    Path none;
    EXPECT_EQ(none.GetNextPathLocation(), glm::vec3(0.0f));
}

TEST_F(MovingEndZonesLogicTest, TheRunningSquareShuttlesAlongATwoPointPathThreeSecondsALeg) {
    zone->movingEndZonePaths = {Path{{{-10, 0, 50}, {10, 0, 70}}}};
    zone->SetField(field);
    zone->GenerateEndZone(false);
    EXPECT_EQ(At().x, 0.0f);
    // The zone's centre may start from 46 to 72.5, which is 41 to 77.5 drawn in by 5, half the
    // square's depth.
    EXPECT_GE(At().z, 46.0f);
    EXPECT_LE(At().z, 72.5f);
    EXPECT_EQ(zone->Size(), glm::vec2(10.0f, 10.0f));
    zone->StartMovement();
    // The first leg also takes 180 frames, from wherever the square was made to the path's first
    // point.
    scene.Step(180);
    EXPECT_NEAR(At().x, -10.0f, 0.05f);
    EXPECT_NEAR(At().z, 50.0f, 0.05f);
    scene.Step(90);
    EXPECT_NEAR(At().x, 0.0f, 0.2f) << "half way along the second leg";
    scene.Step(90);
    EXPECT_NEAR(At().x, 10.0f, 0.05f);
    scene.Step(180);
    EXPECT_NEAR(At().x, -10.0f, 0.05f);

    // Stopped half way to the far point, it stays; the next play's square starts at x 0 and walks
    // on from the point after the one it was going to.
    scene.Step(90);
    zone->StopMovement();
    const glm::vec3 stopped = At();
    EXPECT_NEAR(stopped.x, 0.0f, 0.2f);
    scene.Step(60);
    EXPECT_EQ(At(), stopped);
    zone->GenerateEndZone(false);
    EXPECT_EQ(At().x, 0.0f);
    zone->StartMovement();
    scene.Step(180);
    // The leg cut short was heading for x 10, so that point counts as used and the next is -10.
    // The path's place outlasts both StopMovement and GenerateEndZone.
    EXPECT_NEAR(At().x, -10.0f, 0.05f);
}

TEST_F(MovingEndZonesLogicTest, WithoutPathsOrWithOnePointTheRunningSquareHolds) {
    zone->SetField(field);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "No paths"));
    zone->GenerateEndZone(false);
    const glm::vec3 made = At();
    zone->StartMovement();
    // 400 frames are longer than two legs of 180, enough for any movement to show.
    scene.Step(400);
    EXPECT_EQ(At(), made) << "no path: where it was made";

    zone->movingEndZonePaths = {Path{{{8, 0, 60}}}};
    // SetField is called again after the paths change, and the one-point warning is looked for
    // straight after it.
    zone->SetField(field);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "one point"));
    zone->GenerateEndZone(false);
    zone->StartMovement();
    scene.Step(400);
    EXPECT_NEAR(At().x, 8.0f, 0.05f);
    EXPECT_NEAR(At().z, 60.0f, 0.05f);
    EXPECT_FALSE(zone->IsMoving()) << "one point: it holds there";
}

TEST_F(MovingEndZonesLogicTest, ThePassingBandAlwaysSlidesBetweenFortyOneAndSeventySevenAndAHalf) {
    zone->SetField(field);
    for (int play = 0; play < 5; ++play) {
        zone->GenerateEndZone(true);
        EXPECT_EQ(zone->Size(), glm::vec2(104.0f, 20.0f));
        // Here the start range is 41 to 77.5 drawn in by 10, half the band's depth of 20; once
        // moving, the centre uses the whole range.
        EXPECT_GE(At().z, 51.0f);
        EXPECT_LE(At().z, 67.5f);
        zone->StartMovement();
        float low = At().z, high = At().z;
        // 840 frames make three and a half full legs of 240, enough to meet both ends.
        for (int frame = 0; frame < 60 * 14; ++frame) {
            scene.Step();
            low = std::min(low, At().z);
            high = std::max(high, At().z);
        }
        EXPECT_GE(low, 41.0f - 1e-3f);
        EXPECT_LE(high, 77.5f + 1e-3f);
        // The checks above forbid passing the ends; these two demand that the ends are reached.
        EXPECT_NEAR(low, 41.0f, 0.01f);
        EXPECT_NEAR(high, 77.5f, 0.01f);
        zone->StopMovement();
    }
    // A full leg from the top to the bottom takes 4 s.
    zone->GenerateEndZone(true);
    zone->StartMovement();
    // Waiting for the top first makes the timed leg a whole one, 36.5 units in 240 frames.
    ASSERT_TRUE(scene.RunUntil([this] { return At().z >= 77.5f; }, 60 * 5, "the top"));
    scene.Step(240);
    EXPECT_NEAR(At().z, 41.0f, 0.05f);
}

TEST_F(MovingEndZonesLogicTest, EdgesAreInsideAndTacklesAreToldFromTheZone) {
    zone->SetField(field);
    zone->GenerateEndZone(false);
    // The z from GenerateEndZone varies, so the zone is placed by hand. With a size of 10 by 10 it
    // covers x -5 to 5 and z 55 to 65.
    zone->GetTransform().SetPosition({0, 0, 60});
    struct Case {
        glm::vec3 at;
        bool inside;
        const char* location;
    };
    // Height is ignored, as the corner at y 3 shows. Depth is judged before width: x 6, z 40 is
    // off to one side too, yet it is "front". "side" needs a z within the zone's depth.
    const Case cases[] = {
        {{0, 0, 60}, true, "end"},   {{5, 3, 65}, true, "end"},     {{-5, 0, 55}, true, "end"},
        {{0, 0, 54.9f}, false, "front"}, {{6, 0, 40}, false, "front"}, {{0, 0, 65.1f}, false, "behind"},
        {{5.1f, 0, 60}, false, "side"},  {{-20, 0, 56}, false, "side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z);
        EXPECT_EQ(zone->IsPositionInTouchdownArea(c.at), c.inside);
        EXPECT_EQ(zone->GetLocationFromPosition_Analytics(c.at), c.location);
    }
    EXPECT_FLOAT_EQ(zone->GetBottomLineOfEndZoneZPosition(), 55.0f);
}

} // namespace
} // namespace Zorvex::Project
