/*
 * Checks how ThrowingRoutes turns its route book, written in yards, into world positions on a real
 * field. The line of scrimmage comes from the start yard, each route point is laid out downfield
 * from it, and points beyond the field are held at its edge. FullFieldYards is tested on its own
 * with plain numbers, since it needs no field.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/field/Field.h"
#include "game/core/field/templates/Field.h"
#include "game/games/throwing/routes/ThrowingRoutes.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

using namespace Zorvex::Project;

namespace {

class ThrowingRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        field = FieldTemplateBuilders::BuildField(scene.GetScene()).GetComponent<Field>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // field without checking it again.
        ASSERT_NE(field, nullptr);
        scene.Step();
    }

    TestSupport::TestScene scene;
    Field* field = nullptr;
};

TEST_F(ThrowingRoutesTest, WithoutAFieldThereAreNoRoutes) {
    // A missing field gives an empty result, not a set of empty routes, so callers have to check
    // before they read it.
    EXPECT_FALSE(ThrowingRoutes::GenerateRoutes(nullptr, ThrowingRoutes::Play::LongPlay_1, 75).has_value());
}

TEST_F(ThrowingRoutesTest, EveryPlayLinesUpOnTheLineOfScrimmageAndRunsDownfieldInYards) {
    constexpr int start = 50;
    const float scrimmage = field->InnerFieldToWorldLongitudePosition(static_cast<float>(start));
    const float left = field->fullFieldTopLeft().x;
    const float right = field->fullFieldBottomRight().x;
    for (int p = 0; p < ThrowingRoutes::PLAY_COUNT; ++p) {
        // The cast counts on the plays being numbered from 0 to PLAY_COUNT - 1 without gaps.
        const auto play = static_cast<ThrowingRoutes::Play>(p);
        const auto world = ThrowingRoutes::GenerateRoutes(field, play, start);
        ASSERT_TRUE(world.has_value());
        const ThrowingRoutes book = ThrowingRoutes::RouteBook(play);
        ASSERT_EQ(world->routes.size(), 3u) << "play " << p;
        for (size_t r = 0; r < 3; ++r) {
            const auto& route = world->routes[r];
            ASSERT_EQ(route.size(), book.routes[r].size());
            ASSERT_GE(route.size(), 2u) << "every receiver has somewhere to run";
            // Together with the check at i = 0 below, this means that each route in the book
            // begins at a y of 0.
            EXPECT_NEAR(route.front().z, scrimmage, 1e-3f) << "play " << p << " receiver " << r + 1;
            for (size_t i = 0; i < route.size(); ++i) {
                // A yard downfield is 1.5 units toward the goal being attacked; no point reaches a
                // sideline.
                EXPECT_NEAR(route[i].z - route.front().z, book.routes[r][i].y * 1.5f, 1e-3f);
                EXPECT_GT(route[i].x, left);
                EXPECT_LT(route[i].x, right);
            }
        }
    }
}

TEST_F(ThrowingRoutesTest, ARouteDrawnPastTheEndZoneStopsOnItsBackLine) {
    // The third receiver of LongPlay_7 runs 30 yards downfield; from the 10 that is 20 yards past
    // the goal line, 10 past the back line of the end zone.
    const auto world = ThrowingRoutes::GenerateRoutes(field, ThrowingRoutes::Play::LongPlay_7, 10);
    ASSERT_TRUE(world.has_value());
    // From the 10 the back line is 20 yards away, so the route ends 30 units downfield instead of
    // 45.
    EXPECT_NEAR(world->routes[2].back().z, field->fullFieldTopLeft().z, 1e-3f);
    // Only the far end is pulled in; the line-up point stays on the 10.
    EXPECT_NEAR(world->routes[2].front().z, field->InnerFieldToWorldLongitudePosition(10.0f), 1e-3f);
}

TEST(ThrowingRouteYardsTest, YardsAreClampedToTheFullField) {
    struct Case {
        glm::vec3 point;
        int start;
        glm::vec2 yards;
    };
    // Across, 22.5 is added to x and the result held within 0 and 45: -8 gives 14.5, and -30 gives
    // -7.5, held at 0. Downfield, it is 110 minus the start plus y, at most 120: from 75 with y 5
    // that is 40, and from 10 with y 30 it would be 130, held at 120.
    const Case cases[] = {
        {{-8, 0, 0}, 75, {14.5f, 35}},
        {{0, 30, 0}, 10, {22.5f, 120}},
        {{-30, 0, 0}, 100, {0, 10}},
        {{30, 5, 0}, 75, {45, 40}},
    };
    for (const Case& c : cases) {
        const glm::vec2 yards = ThrowingRoutes::FullFieldYards(c.point, c.start);
        EXPECT_FLOAT_EQ(yards.x, c.yards.x);
        EXPECT_FLOAT_EQ(yards.y, c.yards.y);
    }
}

} // namespace
