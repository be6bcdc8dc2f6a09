/*
 * Checks the meter that sets the success zone from distance and wind, swings an arrow across it
 * and turns the arrow's place into lateral aim points. Meter positions run from 0 to 1, while the
 * arrow's local x runs from -0.5 to 0.5 about the middle. The setters write the zone's bounds to a
 * material straight away, so the geometry tests need no frames; the swing is driven by stepping
 * the scene. The fixture builds a bare meter with its own material and arrow, and the last test
 * uses the real template.
 */
#include "game/core/props/EndzoneIndicator.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "game/core/props/templates/PropsTemplates.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Zorvex::Project {
namespace {

class EndzoneIndicatorTest : public ::testing::Test {
protected:
    EndzoneIndicatorTest() {
        Engine::SceneObject& object = scene->CreateObject("Meter");
        Engine::SceneObject& arrowObject = scene->CreateObject("Arrow", &object.GetTransform());
        material = std::make_shared<Engine::Material>("Zone");
        meter = object.AddComponent<EndzoneIndicator>();
        meter->SetZoneMaterial(material);
        meter->SetArrow(&arrowObject);
        arrow = &arrowObject.GetTransform();
    }
    // Turns a meter position into the arrow's local x: 0.4 on the meter is -0.1.
    void PutArrowAt(float meterPosition) { arrow->SetLocalPosition(glm::vec3(meterPosition - 0.5f, 0, 0)); }

    TestSupport::TestScene scene;
    std::shared_ptr<Engine::Material> material;
    EndzoneIndicator* meter = nullptr;
    Engine::Transform* arrow = nullptr;
};

TEST_F(EndzoneIndicatorTest, DistanceNarrowsAndWindMovesTheZone) {
    struct Case {
        float distance;
        float wind;
        float size;
        float centre;
        float left;
        float right;
    };
    // The size falls in a line from 0.24 at distance 0 to 0.04 at 70 and stays there. The centre
    // is 0.5 - 0.005 × wind, with the wind held within 40 either way. For distance 5 and wind 7:
    // size 0.24 - 0.2 × 5 / 70 = 0.2257, centre 0.5 - 0.035 = 0.465, bounds 0.465 ± 0.1129.
    const Case cases[] = {
        {35, 0, 0.14f, 0.5f, 0.43f, 0.57f},
        {0, 0, 0.24f, 0.5f, 0.38f, 0.62f},
        {90, -60, 0.04f, 0.7f, 0.68f, 0.72f},  // both clamped
        {70, 40, 0.04f, 0.3f, 0.28f, 0.32f},
        {5, 7, 0.2257f, 0.465f, 0.3521f, 0.5779f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        meter->SetDistanceToGoalLine(c.distance);
        meter->SetCrosswindEffect(c.wind);
        EXPECT_NEAR(meter->successZoneSizeRatio(), c.size, 1e-4f);
        EXPECT_NEAR(meter->successZoneCentrePosition(), c.centre, 1e-4f);
        EXPECT_NEAR(material->GetFloat("_LeftBound"), c.left, 1e-4f);
        EXPECT_NEAR(material->GetFloat("_RightBound"), c.right, 1e-4f);
    }
}

TEST_F(EndzoneIndicatorTest, BoundsAreClampedToTheMeter) {
    meter->SetSuccessZoneSizeRatio(0.24f);
    // The zone would reach from 0.83 to 1.07; only the right bound is cut, and the left one is not
    // shifted to keep the width.
    meter->SetSuccessZoneCentrePosition(0.95f);
    EXPECT_FLOAT_EQ(material->GetFloat("_RightBound"), 1.0f);
    EXPECT_NEAR(material->GetFloat("_LeftBound"), 0.83f, 1e-5f);
}

TEST_F(EndzoneIndicatorTest, AimAndFinalPointsFollowTheArrow) {
    meter->SetDistanceToGoalLine(35);  // size 0.14
    meter->SetCrosswindEffect(20);     // centre 0.4
    struct Case {
        float arrow;
        bool inside;
        float aim;
    };
    // Inside the zone the offset from the centre is stretched by this factor, so that a narrow
    // zone uses the full half-width of 0.12. Both rules meet at the edge: 0.47 gives 0.4 + 0.07 ×
    // k = 0.52 from inside and 0.47 + 0.05 = 0.52 from outside, so the aim does not jump there.
    const float k = 0.24f / 0.14f;
    const Case cases[] = {
        {0.4f, true, 0.4f},                        // at the centre
        {0.34f, true, 0.4f - 0.06f * k},
        {0.45f, true, 0.4f + 0.05f * k},
        {0.6f, false, 0.6f + (0.12f - 0.07f)},     // outside: moved away by 0.12 - size / 2
        {0.1f, false, 0.1f - (0.12f - 0.07f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        PutArrowAt(c.arrow);
        EXPECT_EQ(meter->isArrowInSuccessRange(), c.inside);
        EXPECT_NEAR(meter->arrowTargetIndicatorRelativeLateralPosition(), c.aim, 1e-4f);
        // The final position takes the zone's shift back out. With the centre at 0.4, 0.1 is
        // added, so an arrow at the centre ends at 0.5.
        EXPECT_NEAR(meter->arrowTargetFinalRelativeLateralPosition(), c.aim - (0.4f - 0.5f), 1e-4f);
    }
}

TEST_F(EndzoneIndicatorTest, AnArrowOnTheEdgeIsInside) {
    meter->SetSuccessZoneCentrePosition(0.5f);
    // A centre of 0.5 and a size of 0.25 put the edges at 0.375 and 0.625. Binary floats hold all
    // of these exactly, so the comparison on the edge does not hang on rounding.
    meter->SetSuccessZoneSizeRatio(0.25f);
    for (float edge : {0.375f, 0.625f}) {
        PutArrowAt(edge);
        EXPECT_TRUE(meter->isArrowInSuccessRange()) << edge;
    }
    PutArrowAt(0.6251f);
    EXPECT_FALSE(meter->isArrowInSuccessRange());
}

TEST_F(EndzoneIndicatorTest, AZoneOfNoSizeDoesNotDivideByZero) {
    // The stretch 0.24 / size has no finite value at size 0, and an offset of 0 times infinity
    // would be NaN, so both kinds of bad value are checked.
    meter->SetSuccessZoneSizeRatio(0.0f);
    for (float at : {0.2f, 0.5f, 0.8f}) {
        PutArrowAt(at);
        const float aim = meter->arrowTargetIndicatorRelativeLateralPosition();
        EXPECT_FALSE(std::isnan(aim) || std::isinf(aim)) << at;
        EXPECT_FALSE(std::isnan(meter->arrowTargetFinalRelativeLateralPosition())) << at;
    }
}

TEST_F(EndzoneIndicatorTest, TheFirstRunReplacesTheDefaultsAndStartsTheArrow) {
    // Before the first frame the meter still has its initial size; the first run replaces it with
    // the size for distance 0.
    EXPECT_FLOAT_EQ(meter->successZoneSizeRatio(), 0.1f);
    scene.Step();
    EXPECT_FLOAT_EQ(meter->successZoneSizeRatio(), 0.24f);
    EXPECT_FLOAT_EQ(meter->successZoneCentrePosition(), 0.5f);
    EXPECT_TRUE(meter->IsArrowMoving());
    const float x = arrow->LocalPosition().x;
    scene.Step(10);
    EXPECT_NE(arrow->LocalPosition().x, x);
    // The arrow swings as a cosine of real time: at the left end at 0 s, in the middle at 0.5 s,
    // at the right end at 1 s, and back after 2 s.
    EXPECT_NEAR(arrow->LocalPosition().x,
                -0.5f * std::cos(3.14159265f * Engine::Time::RealtimeSinceStartup()), 1e-3f);
}

TEST_F(EndzoneIndicatorTest, TheArrowHoldsWhileTheGameIsSlowedAndStartsOnce) {
    scene.Step();
    meter->StartArrow();  // already running: no second routine fighting the first
    // At a quarter of normal speed the arrow must stand still, not merely move more slowly.
    Engine::Time::SetTimeScale(0.25f);
    const float held = arrow->LocalPosition().x;
    scene.Step(20);
    EXPECT_FLOAT_EQ(arrow->LocalPosition().x, held);
    Engine::Time::SetTimeScale(1.0f);
    scene.Step();
    // Back at the phase of the real-time clock, not where it stopped.
    EXPECT_NEAR(arrow->LocalPosition().x,
                -0.5f * std::cos(3.14159265f * Engine::Time::RealtimeSinceStartup()), 1e-3f);
    meter->StopArrow();
    const float stopped = arrow->LocalPosition().x;
    scene.Step(10);
    EXPECT_FLOAT_EQ(arrow->LocalPosition().x, stopped);
    EXPECT_FALSE(meter->IsArrowMoving());
}

TEST(EndZoneIndicatorTemplate, TheMeterShowsItsZoneAndSwingsItsArrow) {
    TestSupport::TestScene scene;
    PropsTemplates::Register(scene->Service<Engine::ResourceStore>());
    Engine::SceneObject* object =
        scene->Instantiate(Engine::Resources::LoadTemplate(AssetPaths::Game::Kicking::EndZoneIndicator));
    auto* meter = object->GetComponent<EndzoneIndicator>();
    ASSERT_NE(meter, nullptr);
    ASSERT_NE(meter->arrowTransform(), nullptr);
    // The values are set before the first frame and must outlast it: the first run replaces only
    // the initial defaults.
    meter->SetDistanceToGoalLine(35);
    meter->SetCrosswindEffect(20);  // centre 0.4, size 0.14
    scene.Step(5);
    EXPECT_TRUE(meter->IsArrowMoving());
    EXPECT_NEAR(meter->ZoneMaterial()->GetFloat("_LeftBound"), 0.33f, 1e-4f);
    Engine::Transform& zone = *object->GetTransform().Find("SuccessZone");
    // The visible zone uses the same middle-based x as the arrow, 0.4 - 0.5 = -0.1, and its x
    // scale is the size itself.
    EXPECT_NEAR(zone.LocalPosition().x, -0.1f, 1e-4f);
    EXPECT_NEAR(zone.LocalScale().x, 0.14f, 1e-4f);
}

} // namespace
} // namespace Zorvex::Project
