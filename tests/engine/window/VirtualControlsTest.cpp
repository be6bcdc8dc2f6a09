/*
 * Checks how key, pad and stick state becomes two axes and a set of buttons. The table of cases
 * feeds a State straight to the two value functions, with no scene or Input. The last test goes
 * through Apply, which writes into an Input, and steps the scene before it reads the result.
 */
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/window/VirtualControls.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

struct AxisCase {
    std::string name;
    VirtualControls::State state;
    float horizontal;
    float vertical;
};

// Lets a table row build its State in one expression. The lambdas capture nothing, so even with an
// auto& parameter they convert to this plain function pointer; one with a capture would not
// compile.
VirtualControls::State With(void (*set)(VirtualControls::State&)) {
    VirtualControls::State s;
    set(s);
    return s;
}

class VirtualControlsAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(VirtualControlsAxes, MakeTheNamedAxes) {
    EXPECT_FLOAT_EQ(VirtualControls::HorizontalValue(GetParam().state), GetParam().horizontal);
    EXPECT_FLOAT_EQ(VirtualControls::VerticalValue(GetParam().state), GetParam().vertical);
}

// The 0.6 row fits a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, while full travel stays at
// -1. A held key replaces the stick instead of adding to it: right with the stick at -0.9 gives 1,
// not 0.1.
INSTANTIATE_TEST_SUITE_P(
    Window, VirtualControlsAxes,
    ::testing::Values(
        AxisCase{"Idle", {}, 0, 0},
        AxisCase{"LeftAndUpKeys", With([](auto& s) { s.left = true, s.up = true; }), -1, 1},
        AxisCase{"OppositeKeysCancel", With([](auto& s) { s.left = true, s.right = true; }), 0, 0},
        AxisCase{"StickInsideTheDeadZone", With([](auto& s) { s.stickX = 0.15f, s.stickY = -0.19f; }), 0, 0},
        AxisCase{"StickRescaledPastTheDeadZone", With([](auto& s) { s.stickX = 0.6f, s.stickY = -1.0f; }), 0.5f, -1},
        AxisCase{"KeysWinOverTheStick", With([](auto& s) { s.right = true, s.stickX = -0.9f; }), 1, 0},
        AxisCase{"PadWinsOverTheStick", With([](auto& s) { s.padDown = true, s.stickY = 0.9f; }), 0, -1}),
    [](const auto& info) { return info.param.name; });

// Idle devices write nothing, so what the on-screen joystick wrote stands; a device that moves
// writes, and letting go writes zero once.
TEST(VirtualControls, WritesOnlyChangesSoTheOnScreenJoystickKeepsItsAxes) {
    TestSupport::TestScene test;
    Input& input = test.Input();
    VirtualControls controls;
    input.SetAxis(VirtualControls::Horizontal, 0.7f);  // the on-screen joystick
    controls.Apply(input);
    test->Step();
    EXPECT_FLOAT_EQ(input.GetAxis(VirtualControls::Horizontal), 0.7f);

    controls.state.left = true;
    controls.state.fireKey = true;
    controls.Apply(input);
    test->Step();
    EXPECT_FLOAT_EQ(input.GetAxis(VirtualControls::Horizontal), -1.0f);
    EXPECT_TRUE(input.GetButton(VirtualControls::Fire));

    // Clearing the whole state lets go of left and the fire key in the same Apply that presses B.
    controls.state = {};
    controls.state.padB = true;
    controls.Apply(input);
    test->Step();
    EXPECT_FLOAT_EQ(input.GetAxis(VirtualControls::Horizontal), 0.0f);
    EXPECT_FALSE(input.GetButton(VirtualControls::Fire));
    EXPECT_TRUE(input.GetButton(VirtualControls::Cancel)) << "B is back";
}

} // namespace
