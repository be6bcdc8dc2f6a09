/*
 * Checks the frame rule of Input for keys, mouse buttons, named buttons and axes: what is injected
 * or set waits, and reads only after the next BeginFrame. The pressable kinds share one table of
 * press and release sequences, run for every pairing of channel and sequence. A press and a
 * release that fall into one frame must both show, while held gives the state after the last of
 * them. Separate tests cover forced releases, axis clamping, mouse position and scroll, refused
 * codes and releasing everything at once.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace Engine;

namespace {

// Down and up tell what happened within the frame, held how it ended: {false, true, true} is a
// press and a release in one frame, {true, true, true} ends pressed.
struct Reading {
    bool held, down, up;
    friend bool operator==(const Reading&, const Reading&) = default;
};

// GoogleTest finds PrintTo through the namespace of its argument, so this and the two overloads
// further down must stay in the namespace of their types. Without them a failure would print raw
// bytes.
void PrintTo(const Reading& r, std::ostream* os) {
    *os << "{held " << r.held << ", down " << r.down << ", up " << r.up << "}";
}

// One kind of pressable input, read and injected the same way for the table below.
struct Channel {
    // Becomes part of a test name, so it may hold only letters, digits and underscores, and must
    // be unique in the table.
    const char* name;
    std::function<void(Input&, bool)> inject;
    std::function<Reading(const Input&)> read;
};

// A channel added here runs through all sequences. Its read function must fill held, down and up
// in that order, since Reading is built by position.
std::vector<Channel> Channels() {
    return {
        {"KeySpace", [](Input& in, bool d) { in.InjectKey(KeyCode::Space, d); },
         [](const Input& in) { return Reading{in.GetKey(KeyCode::Space), in.GetKeyDown(KeyCode::Space), in.GetKeyUp(KeyCode::Space)}; }},
        {"KeyF12", [](Input& in, bool d) { in.InjectKey(KeyCode::F12, d); },
         [](const Input& in) { return Reading{in.GetKey(KeyCode::F12), in.GetKeyDown(KeyCode::F12), in.GetKeyUp(KeyCode::F12)}; }},
        {"MouseLeft", [](Input& in, bool d) { in.InjectMouseButton(0, d); },
         [](const Input& in) { return Reading{in.GetMouseButton(0), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0)}; }},
        {"MouseMiddle", [](Input& in, bool d) { in.InjectMouseButton(2, d); },
         [](const Input& in) { return Reading{in.GetMouseButton(2), in.GetMouseButtonDown(2), in.GetMouseButtonUp(2)}; }},
        {"ButtonFire1", [](Input& in, bool d) { in.SetButton("Fire1", d); },
         [](const Input& in) { return Reading{in.GetButton("Fire1"), in.GetButtonDown("Fire1"), in.GetButtonUp("Fire1")}; }},
    };
}

// What is injected before a frame, and what that frame then reads.
struct Step {
    // True presses and false releases, in this order. An empty list injects nothing, so that step
    // shows what carries over from the frame before.
    std::vector<bool> injected;
    Reading expected;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// In ReleaseAndPressAgainWhileHeld, frame 1 reads held and down. Frame 2 gets a release and then a
// press, so down and up both show while held stays true; frame 3 is a plain hold. In
// RepeatedPressIsOnePress the extra press in frame 2 gives no second down, because only a change
// of state counts.
std::vector<Sequence> Sequences() {
    return {
        {"PressHoldRelease",
         {{{true}, {true, true, false}}, {{}, {true, false, false}}, {{false}, {false, false, true}}, {{}, {false, false, false}}}},
        {"PressAndReleaseBeforeOneFrame", {{{true, false}, {false, true, true}}, {{}, {false, false, false}}}},
        {"ReleaseAndPressAgainWhileHeld",
         {{{true}, {true, true, false}}, {{false, true}, {true, true, true}}, {{}, {true, false, false}}}},
        {"PressReleasePressBeforeOneFrame", {{{true, false, true}, {true, true, true}}, {{}, {true, false, false}}}},
        {"RepeatedPressIsOnePress",
         {{{true, true}, {true, true, false}}, {{true}, {true, false, false}}, {{false, false}, {false, false, true}}}},
        {"ReleaseWhenNotHeldIsNothing", {{{false}, {false, false, false}}, {{}, {false, false, false}}}},
    };
}

void PrintTo(const Channel& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class ButtonSequenceTest : public ::testing::TestWithParam<std::tuple<Channel, Sequence>> {};

TEST_P(ButtonSequenceTest, ReadsAsTabled) {
    const auto& [channel, sequence] = GetParam();
    Input input;
    // Beginning a frame first puts the injections of step one between two frames, like those of
    // the later steps.
    input.BeginFrame();
    int frame = 0;
    for (const Step& step : sequence.steps) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        // Read before injecting and compared again after it, so an injection that took effect at
        // once fails here even where the final reading would be right.
        const Reading before = channel.read(input);
        for (bool down : step.injected) channel.inject(input, down);
        EXPECT_EQ(channel.read(input), before) << "injected input must wait for the next frame";
        input.BeginFrame();
        EXPECT_EQ(channel.read(input), step.expected);
    }
}

// Five channels times six sequences give 30 tests, with names such as KeySpace_PressHoldRelease.
INSTANTIATE_TEST_SUITE_P(Input, ButtonSequenceTest, ::testing::Combine(::testing::ValuesIn(Channels()), ::testing::ValuesIn(Sequences())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

Reading Fire1(const Input& in) { return {in.GetButton("Fire1"), in.GetButtonDown("Fire1"), in.GetButtonUp("Fire1")}; }

TEST(InputNamedButtons, ForceReleaseReportsUpInTheNextFrame) {
    Input input;
    input.SetButton("Fire1", true);
    input.BeginFrame();
    // The second frame lets the down edge pass, leaving a plain hold to release.
    input.BeginFrame();
    ASSERT_EQ(Fire1(input), (Reading{true, false, false}));

    input.ForceRelease("Fire1");
    EXPECT_TRUE(input.GetButton("Fire1")) << "the release waits for the next frame";
    input.BeginFrame();
    EXPECT_EQ(Fire1(input), (Reading{false, false, true}));
    input.BeginFrame();
    EXPECT_EQ(Fire1(input), (Reading{false, false, false}));

    // Already released: nothing more to report.
    input.ForceRelease("Fire1");
    input.BeginFrame();
    EXPECT_EQ(Fire1(input), (Reading{false, false, false}));
}

TEST(InputNamedButtons, ForceReleaseAfterAPressInTheSameFrameStillShowsThePress) {
    Input input;
    input.SetButton("Fire1", true);
    // The release queues behind the press instead of cancelling it, so one frame reads both edges
    // and ends released.
    input.ForceRelease("Fire1");
    input.BeginFrame();
    EXPECT_EQ(Fire1(input), (Reading{false, true, true}));
}

TEST(InputNamedButtons, UnknownNamesReadAsNothingAndAreNotErrors) {
    LogCapture log;
    Input input;
    input.ForceRelease("Jump");
    input.BeginFrame();
    EXPECT_FALSE(input.GetButton("Jump"));
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    EXPECT_FALSE(input.GetButtonUp("Jump"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(InputNamedButtons, ButtonsAreIndependentOfEachOther) {
    Input input;
    input.SetButton("Fire1", true);
    input.SetButton("Fire2", true);
    input.BeginFrame();
    // Only Fire2 changes before this frame; Fire1 must carry its hold over with no edge of its
    // own.
    input.SetButton("Fire2", false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButtonUp("Fire1"));
    EXPECT_TRUE(input.GetButtonUp("Fire2"));
}

struct AxisCase {
    const char* name;
    float set;
    float read;
    // Among the cases below only NotANumber warns; clamping is silent, even from infinity.
    bool warns;
};

class AxisClampTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisClampTest, ClampsToTheUnitRange) {
    const AxisCase& c = GetParam();
    LogCapture log;
    Input input;
    input.SetAxis("Horizontal", c.set);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f) << "the value waits for the next frame";
    input.BeginFrame();
    // Exact comparison works because 0.25, 1, -1 and 0 have exact float values.
    EXPECT_EQ(input.GetAxis("Horizontal"), c.read);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis("Horizontal"), c.read) << "an axis keeps its value until set again";
    // Counted after two frames, so a warning repeated in each frame would fail as well.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Input, AxisClampTest,
                         ::testing::Values(AxisCase{"Inside", 0.25f, 0.25f, false}, AxisCase{"FullLeft", -1.0f, -1.0f, false},
                                           AxisCase{"AboveOne", 1.5f, 1.0f, false}, AxisCase{"BelowMinusOne", -7.0f, -1.0f, false},
                                           AxisCase{"Infinity", std::numeric_limits<float>::infinity(), 1.0f, false},
                                           AxisCase{"NotANumber", std::nanf(""), 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputAxes, LastValueSetBeforeAFrameWins) {
    Input input;
    input.SetAxis("Vertical", 0.5f);
    // The later value replaces the earlier one; if they were added, the axis would read 0.
    input.SetAxis("Vertical", -0.5f);
    input.SetAxis("Horizontal", 1.0f);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis("Vertical"), -0.5f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

TEST(InputMouse, PositionPersistsAndScrollIsPerFrame) {
    Input input;
    input.InjectMouseMove({100, 50});
    input.InjectMouseMove({120, 60});
    // Scrolls within a frame add up, 1 + 2 = 3, whereas of the two mouse positions the last one
    // stands. With no new event the scroll falls back to 0 and the position stays.
    input.InjectScroll({0, 1});
    input.InjectScroll({0, 2});
    input.BeginFrame();
    EXPECT_EQ(input.MousePosition(), glm::vec2(120, 60));
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0, 3));
    input.BeginFrame();
    EXPECT_EQ(input.MousePosition(), glm::vec2(120, 60));
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0, 0));
}

TEST(InputMouse, ButtonsOutsideTheRangeAreRefused) {
    LogCapture log;
    Input input;
    input.InjectMouseButton(3, true);
    input.InjectMouseButton(-1, true);
    input.BeginFrame();
    // Counted before the reads below, so it covers just the two refused injections. Reading a
    // button outside 0 to 2 must still answer false.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    for (int b : {-1, 0, 1, 2, 3}) EXPECT_FALSE(input.GetMouseButton(b)) << b;
}

TEST(InputKeys, CodesThatAreNotKeysAreRefused) {
    LogCapture log;
    Input input;
    input.InjectKey(KeyCode::None, true);
    input.InjectKey(KeyCode::Count, true);
    // The cast puts a number that is no key into the enum, so the type alone cannot keep it out
    // and InjectKey has to check the range at run time.
    input.InjectKey(static_cast<KeyCode>(200), true);
    input.BeginFrame();
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_FALSE(input.GetKey(KeyCode::None));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Count));
}

TEST(InputKeys, ReleaseAllLetsGoOfEverythingInTheNextFrame) {
    Input input;
    input.InjectKey(KeyCode::LeftShift, true);
    input.InjectMouseButton(1, true);
    input.SetButton("Fire1", true);
    input.SetAxis("Horizontal", -1);
    input.InjectTouch(0, TouchPhase::Began, {5, 5});
    input.BeginFrame();
    // A second frame lets the down edges pass, so everything is simply held when ReleaseAll comes.
    input.BeginFrame();

    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(input.GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    // The touch ends as Canceled rather than Ended, and stays listed for one frame so that readers
    // can see it end; the next frame drops it.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetKeyUp(KeyCode::LeftShift));
}

} // namespace
