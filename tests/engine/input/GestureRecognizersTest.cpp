/*
 * Drives a RotationGestureRecognizer with two injected touches and checks the turns it reports.
 * The fixture registers one recognizer for the scene and appends its DeltaRotation to a list at
 * each event. A call of Fingers injects both touches and then steps the scene, so one call is one
 * frame. Finger angles grow counter-clockwise while reported turns are positive clockwise, hence
 * the opposite signs.
 */
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/GestureRecognizers.h"
#include "engine/input/Input.h"
#include "engine/input/RotationGestureRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr glm::vec2 Centre{1000, 700};
constexpr float Reach = 200;

// Two fingers on opposite sides of the centre, their line at `degrees` counter-clockwise.
glm::vec2 Finger(float degrees, int which) {
    // At 0 degrees the fingers stand at (800, 700) and (1200, 700).
    const float a = degrees * Math::Deg2Rad;
    const glm::vec2 d(std::cos(a) * Reach, std::sin(a) * Reach);
    return which == 0 ? Centre - d : Centre + d;
}

class RotationGesture : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<RotationGestureRecognizer>();
        // Ownership moves into Register, so the test keeps only a pointer to what it returns.
        recognizer = &gestures.Register(std::move(made));
        recognizer->Recognized() += [this](RotationGestureRecognizer& r) { deltas.push_back(r.DeltaRotation()); };
    }

    void Fingers(TouchPhase phase, float degrees) {
        input.InjectTouch(0, phase, Finger(degrees, 0));
        input.InjectTouch(1, phase, Finger(degrees, 1));
        scene.Step();
    }

    LogCapture log;
    // Members are initialised in the order declared, and the two references below are fetched from
    // the scene, so it must stay above them.
    Scene scene;
    Input& input = Input::Of(scene);
    GestureRecognizers& gestures = GestureRecognizers::Of(scene);
    RotationGestureRecognizer* recognizer = nullptr;
    std::vector<float> deltas;
};

} // namespace

TEST_F(RotationGesture, ReportsDegreesClockwiseSinceTheLastEventOncePastTheMinimum) {
    Fingers(TouchPhase::Began, 0);
    Fingers(TouchPhase::Moved, -1);   // under the 2 degree minimum: not yet
    EXPECT_TRUE(deltas.empty());
    Fingers(TouchPhase::Moved, -5);   // clockwise: positive, all 5 degrees at once
    Fingers(TouchPhase::Moved, -5);   // no turn: no event
    Fingers(TouchPhase::Moved, -2);   // 3 back the other way
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_NEAR(deltas[0], 5.0f, 1e-3f);
    EXPECT_NEAR(deltas[1], -3.0f, 1e-3f);
    EXPECT_TRUE(recognizer->IsRecognized());

    // A lifted finger ends the gesture; a new one starts from scratch (and the minimum again).
    Fingers(TouchPhase::Ended, -2);
    EXPECT_FALSE(recognizer->IsRecognized());
    // The second gesture is measured from its own start: 91 is 1 degree from 90 and stays silent,
    // then 100 reports the whole turn of 10, negative because it is counter-clockwise.
    Fingers(TouchPhase::Began, 90);
    Fingers(TouchPhase::Moved, 91);
    EXPECT_EQ(deltas.size(), 2u);
    Fingers(TouchPhase::Moved, 100);
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_NEAR(deltas[2], -10.0f, 1e-3f);
}

TEST_F(RotationGesture, TurnsAcrossTheHalfTurnTakeTheShortWay) {
    // The plain difference is -175 - 175 = -350 degrees; taken the short way it is 10
    // counter-clockwise, reported as -10.
    Fingers(TouchPhase::Began, 175);
    Fingers(TouchPhase::Moved, -175);  // 10 degrees counter-clockwise past 180
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_NEAR(deltas[0], -10.0f, 1e-3f);
}

TEST_F(RotationGesture, OneFingerIsNoGesture) {
    input.InjectTouch(0, TouchPhase::Began, {100, 100});
    scene.Step();
    input.InjectTouch(0, TouchPhase::Moved, {300, 500});
    scene.Step();
    EXPECT_TRUE(deltas.empty());
}

TEST_F(RotationGesture, RemoveAllFromItsOwnEventStopsItFromTheNextFrame) {
    // The recording handler from SetUp is subscribed as well, so the event that removes the
    // recognizer still leaves one delta.
    recognizer->Recognized() += [this](RotationGestureRecognizer&) { gestures.RemoveAll(); };
    Fingers(TouchPhase::Began, 0);
    Fingers(TouchPhase::Moved, 10);
    EXPECT_EQ(deltas.size(), 1u);
    EXPECT_EQ(gestures.Count(), 0);
    Fingers(TouchPhase::Moved, 30);
    EXPECT_EQ(deltas.size(), 1u);
}
