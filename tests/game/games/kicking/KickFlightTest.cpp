/*
 * Checks how a kick's aim, apexes and flight time follow from the meter, the field and the ball,
 * and how the meter is laid over the end zone. The fixture builds a field and a meter in a test
 * scene and halts the arrow. The flight tests then set distance and crosswind, put the arrow in
 * place and compare the flight with points taken from the field. The last test needs no flight and
 * works on the meter's placing alone.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/field/Field.h"
#include "game/core/field/templates/Field.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/games/kicking/KickFlight.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace Zorvex::Project;

namespace {

class KickFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        field = FieldTemplateBuilders::BuildField(scene.GetScene()).GetComponent<Field>();
        ASSERT_NE(field, nullptr);
        meter = PropsBuilders::EndZoneIndicator(scene.GetScene()).GetComponent<EndzoneIndicator>();
        ASSERT_NE(meter, nullptr);
        scene.Step();
        meter->StopArrow();
    }
    // Takes a position on the meter's 0 to 1 scale. The arrow's local x is measured from the
    // middle, so 0.5 becomes 0 and 0.4 becomes -0.1.
    void PutArrowAt(float meterPosition) { meter->arrowTransform()->SetLocalPosition({meterPosition - 0.5f, 0, 0}); }

    TestSupport::TestScene scene;
    Field* field = nullptr;
    EndzoneIndicator* meter = nullptr;
};

TEST_F(KickFlightTest, AStillAirKickInTheZoneFliesStraightAtTheMiddleOfTheFarEndLine) {
    meter->SetDistanceToGoalLine(20);
    meter->SetCrosswindEffect(0);
    PutArrowAt(0.5f);
    // The extra 10 sets the ball apart from the meter's own distance, so the expected time below
    // holds only if the flight is measured from the ball.
    const glm::vec3 ball(field->fullFieldMiddle().x, 0.0f, field->InnerFieldToWorldLongitudePosition(20.0f) + 10.0f);
    const KickFlight flight = KickFlight::Toward(*field, *meter, ball);

    const glm::vec3 endLine = field->FullFieldRelativeToWorldPosition(0.5f, 1.0f);
    EXPECT_NEAR(glm::length(flight.aimPoint - endLine), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(flight.windPoint - endLine), 0.0f, 1e-4f);
    const float distance = glm::length(endLine - ball);
    EXPECT_NEAR(flight.flightTime, 40.0f * distance / 750.0f, 1e-4f);
    // No wind: the apex does not drift; it stands over the end line, 20 up.
    EXPECT_NEAR(glm::length(flight.initialApex - flight.finalApex), 0.0f, 1e-4f);
    EXPECT_NEAR(flight.initialApex.x, endLine.x, 1e-4f);
    EXPECT_NEAR(flight.initialApex.z, endLine.z, 1e-4f);
    EXPECT_FLOAT_EQ(flight.initialApex.y, KickFlight::APEX_HEIGHT);
}

TEST_F(KickFlightTest, TheWindBendsTheFlightFromTheAimedPointToTheCorrectedOne) {
    meter->SetDistanceToGoalLine(30);
    meter->SetCrosswindEffect(20);  // the zone's centre moves to 0.4
    PutArrowAt(0.4f);
    const glm::vec3 ball(field->fullFieldMiddle().x, 0.0f, field->InnerFieldToWorldLongitudePosition(30.0f));
    const KickFlight flight = KickFlight::Toward(*field, *meter, ball);

    const glm::vec3 aim = field->FullFieldRelativeToWorldPosition(meter->arrowTargetIndicatorRelativeLateralPosition(), 1.0f);
    const glm::vec3 wind = field->FullFieldRelativeToWorldPosition(meter->arrowTargetFinalRelativeLateralPosition(), 1.0f);
    // Without a gap between the two points, the mirror checks below would also pass for a flight
    // that ignores the wind.
    ASSERT_GT(glm::length(aim - wind), 1.0f) << "the wind moves the landing";
    // The first apex is on the way to the aimed point, as far out as the corrected point; the
    // drift mirrors it about the corrected point.
    const float toWind = glm::length(wind - ball);
    const glm::vec3 apex = ball + (aim - ball) * (toWind / glm::length(aim - ball));
    EXPECT_NEAR(flight.initialApex.x, apex.x, 1e-3f);
    EXPECT_NEAR(flight.initialApex.z, apex.z, 1e-3f);
    // The corrected point is midway between the two apexes: with wind.x at 4 and the first apex at
    // 1, the last is at 2 x 4 - 1 = 7.
    EXPECT_NEAR(flight.finalApex.x, 2.0f * wind.x - apex.x, 1e-3f);
    EXPECT_NEAR(flight.finalApex.z, 2.0f * wind.z - apex.z, 1e-3f);
    EXPECT_NEAR(flight.flightTime, 2.0f * 20.0f * toWind / 750.0f, 1e-4f);

    Engine::SceneObject& ballObject = scene->CreateObject("Ball");
    const auto path = flight.Trajectory(&ballObject);
    EXPECT_EQ(path->MovingObject(), &ballObject);
    EXPECT_FLOAT_EQ(path->ApexHeight(), KickFlight::APEX_HEIGHT);
    EXPECT_FLOAT_EQ(path->FlightTime(), flight.flightTime);
}

TEST_F(KickFlightTest, TheMeterLiesOverTheTopEndZoneAndKeepsItsArrowSizeWhenPlacedAgain) {
    const glm::vec3 arrowScale = meter->arrowTransform()->LocalScale();
    const auto [width, depth] = field->TopEndzoneWorldDimensions();
    // Placing must not build on the scale left by the previous placing. If an arrow of 2 over a
    // width of 50 were divided again on the second round, it would go from 0.04 to 0.0008 and the
    // product below would no longer give 2.
    for (int placing = 0; placing < 3; ++placing) {
        SCOPED_TRACE(placing);
        meter->PlaceOverTopEndzone(*field);
        const glm::vec3 at = meter->GetTransform().Position();
        EXPECT_NEAR(at.x, field->InnerFieldRelativeToWorldPosition(0.5f, 1.0f).x, 1e-4f);
        EXPECT_NEAR(at.z, field->innerFieldTopEndzoneLinePosition() + depth / 2.0f, 1e-3f);
        EXPECT_NEAR(meter->GetTransform().LocalScale().x, width, 1e-4f);
        EXPECT_NEAR(meter->GetTransform().LocalScale().y, depth, 1e-4f);
        const glm::vec3 arrow = meter->arrowTransform()->LocalScale();
        EXPECT_NEAR(arrow.x * width, arrowScale.x, 1e-4f);
        EXPECT_NEAR(arrow.y * depth, arrowScale.y, 1e-4f);
    }
}

} // namespace
