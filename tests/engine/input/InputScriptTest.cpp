/*
 * Checks InputScript, which schedules input by frame number and plays it when Input begins that
 * frame. A script is written as a chain: At and After set the current frame, and the actions that
 * follow are placed from there. On BeginFrame, input injected beforehand is applied first and the
 * frame's actions next, and both read in that same frame. The tests compare whole timelines, then
 * try callbacks, late or skipped actions and clean-up of played ones, and end with holds that
 * overlap.
 */
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct TouchReading {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

// Finger 0 as read in each frame from 1 to `frames`; none where it is not down.
std::vector<std::optional<TouchReading>> PlayFinger(Input& input, int frames) {
    // Index 0 stands for frame 1, so seen[7] in a test is frame 8.
    std::vector<std::optional<TouchReading>> seen;
    for (int f = 1; f <= frames; ++f) {
        input.BeginFrame(f);
        if (input.TouchCount() == 0) {
            seen.emplace_back();
            continue;
        }
        // The values are copied out because the next BeginFrame changes the touch list. Index 0 is
        // the first listed touch, which is finger 0 only while a test uses no other finger.
        const Touch& t = input.GetTouch(0);
        seen.push_back(TouchReading{t.phase, t.position, t.deltaPosition});
    }
    return seen;
}

void ExpectFrames(const std::vector<std::optional<TouchReading>>& seen, const std::vector<std::optional<TouchReading>>& expected) {
    // A failed ASSERT leaves only this helper: it guards the indexing below, but the calling test
    // goes on.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        ASSERT_EQ(seen[i].has_value(), expected[i].has_value());
        if (!seen[i]) continue;
        // Comparing names makes a failure print words instead of bare values.
        EXPECT_STREQ(TouchPhaseName(seen[i]->phase), TouchPhaseName(expected[i]->phase));
        EXPECT_EQ(seen[i]->position, expected[i]->position);
        EXPECT_EQ(seen[i]->delta, expected[i]->delta);
    }
}

TEST(InputScript, DragMovesInEqualStepsThenEnds) {
    Input input;
    // The touch goes down in frame 3, moves by (10, 20) in each of frames 4 to 6 and lifts in 3 +
    // 3 + 1 = 7. The last move has already reached the end, so Ended has no delta.
    input.Script().At(3).Drag({0, 0}, {30, 60}, 3);
    EXPECT_EQ(input.Script().LastFrame(), 7);
    ExpectFrames(PlayFinger(input, 8), {
                                           std::nullopt,
                                           std::nullopt,
                                           TouchReading{TouchPhase::Began, {0, 0}, {0, 0}},
                                           TouchReading{TouchPhase::Moved, {10, 20}, {10, 20}},
                                           TouchReading{TouchPhase::Moved, {20, 40}, {10, 20}},
                                           TouchReading{TouchPhase::Moved, {30, 60}, {10, 20}},
                                           TouchReading{TouchPhase::Ended, {30, 60}, {0, 0}},
                                           std::nullopt,
                                       });
}

TEST(InputScript, DragWithUnevenStepsLandsExactlyOnTheEnd) {
    Input input;
    // Steps of 1/7 have no exact float value and their sum may miss 1, yet the position is
    // compared exactly, so the last move has to use the end point itself. Began is frame 1, the
    // moves are frames 2 to 8, and Ended is frame 9.
    input.Script().At(1).Drag({0, 0}, {1, 1}, 7);
    const auto seen = PlayFinger(input, 9);
    ASSERT_TRUE(seen[7].has_value());
    EXPECT_EQ(seen[7]->phase, TouchPhase::Moved);
    EXPECT_EQ(seen[7]->position, glm::vec2(1, 1));
    EXPECT_EQ(seen[8]->phase, TouchPhase::Ended);
}

TEST(InputScript, TapSpansTwoFrames) {
    Input input;
    input.Script().At(2).Tap({64, 32});
    ExpectFrames(PlayFinger(input, 4), {
                                           std::nullopt,
                                           TouchReading{TouchPhase::Began, {64, 32}, {0, 0}},
                                           TouchReading{TouchPhase::Ended, {64, 32}, {0, 0}},
                                           std::nullopt,
                                       });
}

// A short scripted player written out of order, read back as a per-frame timeline.
TEST(InputScript, ScriptedPlayerPlaysItsTimeline) {
    Input input;
    // After(2) counts from the At(2) before it, so the arrow goes down in frame 4 and, held for 2
    // frames, comes up in 6. Press and Axis leave the current frame where it is, which lets
    // several actions share one. A Press lasts one frame: Space goes down in 2 and up in 3.
    input.Script()
        .At(6).Press("Fire1")
        .At(2).Axis("Horizontal", 1).Press(KeyCode::Space)
        .After(2).Hold(KeyCode::RightArrow, 2).Axis("Horizontal", 0)
        .At(7).Click({300, 200});

    struct Row {
        bool spaceDown, spaceUp, right, rightUp, fireDown, fireUp, mouseDown, mouseUp;
        float horizontal;
    };
    // The axis still reads 1 in frame 3, because it keeps its value until the action in frame 4
    // sets it to 0.
    const std::vector<Row> expected = {
        /* 1 */ {false, false, false, false, false, false, false, false, 0},
        /* 2 */ {true, false, false, false, false, false, false, false, 1},
        /* 3 */ {false, true, false, false, false, false, false, false, 1},
        /* 4 */ {false, false, true, false, false, false, false, false, 0},
        /* 5 */ {false, false, true, false, false, false, false, false, 0},
        /* 6 */ {false, false, false, true, true, false, false, false, 0},
        /* 7 */ {false, false, false, false, false, true, true, false, 0},
        /* 8 */ {false, false, false, false, false, false, false, true, 0},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        SCOPED_TRACE("frame " + std::to_string(frame));
        input.BeginFrame(frame);
        const Row& r = expected[i];
        EXPECT_EQ(input.GetKeyDown(KeyCode::Space), r.spaceDown);
        EXPECT_EQ(input.GetKeyUp(KeyCode::Space), r.spaceUp);
        EXPECT_EQ(input.GetKey(KeyCode::RightArrow), r.right);
        EXPECT_EQ(input.GetKeyUp(KeyCode::RightArrow), r.rightUp);
        EXPECT_EQ(input.GetButtonDown("Fire1"), r.fireDown);
        EXPECT_EQ(input.GetButtonUp("Fire1"), r.fireUp);
        EXPECT_EQ(input.GetMouseButtonDown(0), r.mouseDown);
        EXPECT_EQ(input.GetMouseButtonUp(0), r.mouseUp);
        EXPECT_EQ(input.GetAxis("Horizontal"), r.horizontal);
    }
    EXPECT_EQ(input.MousePosition(), glm::vec2(300, 200));
}

TEST(InputScript, ActionsRunAfterInputQueuedBeforeTheFrame) {
    Input input;
    input.Script().At(1).Key(KeyCode::Return, false);
    // Although scripted first, the release plays after this queued press. In the other order it
    // would find nothing held, so no up edge would show and the key would stay down.
    input.InjectKey(KeyCode::Return, true);
    input.BeginFrame(1);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(input.GetKey(KeyCode::Return));
}

TEST(InputScript, DoRunsAtItsFrameAndMayScriptLaterFrames) {
    Input input;
    int calls = 0;
    input.Script().At(4).Do([&](Input& in) {
        ++calls;
        in.InjectKey(KeyCode::A, true);
        // Inside Do, FrameNumber is already the frame being begun, 4 here, so the release lands in
        // frame 6.
        in.Script().At(in.FrameNumber() + 2).Key(KeyCode::A, false);
    });
    for (int f = 1; f <= 3; ++f) input.BeginFrame(f);
    EXPECT_EQ(calls, 0);
    input.BeginFrame(4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A)) << "what Do injects takes effect in its own frame";
    input.BeginFrame(5);
    EXPECT_TRUE(input.GetKey(KeyCode::A));
    input.BeginFrame(6);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_EQ(calls, 1);
}

TEST(InputScript, AFailingStepIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Input input;
    // The exception has to be caught around the single action, since Key is chained behind it at
    // the same frame and must still run.
    input.Script().At(1).Do([](Input&) { throw std::runtime_error("lost the ball"); }).Key(KeyCode::B, true);
    input.BeginFrame(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lost the ball"));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::B));
}

TEST(InputScript, ActionsForAFrameAlreadyBegunAreReported) {
    LogCapture log;
    Input input;
    input.Script().At(5).Key(KeyCode::C, true);
    input.BeginFrame(5);
    // The report comes at once, when the action is scheduled, and not at a later BeginFrame. Frame
    // 5 counts as past as soon as its BeginFrame has returned, just like frame 3.
    input.Script().At(5).Key(KeyCode::D, true);
    input.Script().At(3).Key(KeyCode::D, true);
    EXPECT_EQ(log.Count("will not run"), 2);
    input.BeginFrame(6);
    EXPECT_FALSE(input.GetKey(KeyCode::D));
}

TEST(InputScript, BeginFrameWithoutANumberCountsOnFromTheLast) {
    Input input;
    input.Script().At(11).Press(KeyCode::Tab);
    // Play may start above frame 1; nothing is scheduled before 11, so no action is skipped.
    input.BeginFrame(10);
    input.BeginFrame();
    EXPECT_EQ(input.FrameNumber(), 11);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Tab));
}

TEST(InputScript, ReplacingTheScriptDropsTheOldOne) {
    Input input;
    input.Script().At(1).Press(KeyCode::Q);
    InputScript next;
    // Both scripts act in frame 1, so merging them instead of replacing the first would show Q as
    // well.
    next.At(1).Press(KeyCode::W);
    input.SetScript(std::move(next));
    input.BeginFrame(1);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::W));
}

TEST(InputScript, NonPositiveFrameCountsAreReportedAndTakenAsOne) {
    LogCapture log;
    Input input;
    input.Script().At(1).Drag({0, 0}, {8, 0}, 0).Hold("Fire1", -3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // Taken as one step, the drag begins in frame 1, moves in 2 and ends in 3; the hold, taken as
    // one frame, is already over in 2.
    EXPECT_EQ(input.Script().LastFrame(), 3);
}

// A player that schedules its next move every frame, as the app's script player does, for a long
// time: only what is still to come is kept.
TEST(InputScript, ALongScriptKeepsOnlyWhatIsStillToCome) {
    Input input;
    int64_t ticks = 0;
    // The queued callbacks refer to tick by reference, and tick refers to itself, so it must be a
    // named object that lives as long as frames are played.
    std::function<void(Input&)> tick = [&](Input& in) {
        ++ticks;
        // The hold starts in the frame being played and ends 20 frames later, well before the next
        // one starts after 50. So no more than one hold's end is ever pending beside the next
        // tick.
        if (in.FrameNumber() % 50 == 0) in.Script().At(in.FrameNumber()).Hold("Fire1", 20);
        in.Script().At(in.FrameNumber() + 1).Do([&](Input& next) { tick(next); });
    };
    input.Script().At(1).Do([&](Input& in) { tick(in); });
    size_t mostPending = 0;
    for (int f = 1; f <= 100000; ++f) {
        input.BeginFrame(f);
        mostPending = std::max(mostPending, input.Script().PendingCount());
    }
    EXPECT_EQ(ticks, 100000);
    EXPECT_LE(mostPending, 2u) << "the next tick and the end of the hold under way";
}

TEST(InputScript, ADoMayScriptItsOwnFrame) {
    Input input;
    // While the actions of frame 3 are running, frame 3 can still be added to; once BeginFrame has
    // returned, the same call would only be reported. The release that belongs to Press follows in
    // frame 4.
    input.Script().At(3).Do([](Input& in) { in.Script().At(3).Press(KeyCode::K).Axis("Vertical", 0.5f); });
    for (int f = 1; f <= 3; ++f) input.BeginFrame(f);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::K));
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.5f);
    input.BeginFrame(4);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::K));
}

TEST(InputScript, ActionsOfFramesNeverPlayedAreReportedAndDropped) {
    LogCapture log;
    Input input;
    input.Script().At(3).Press(KeyCode::Q).At(20).Press(KeyCode::E);
    input.BeginFrame(1);
    // The jump from 1 to 10 passes both the press of Q in frame 3 and its release in frame 4. The
    // two are dropped under a single report, and Q is never pressed.
    input.BeginFrame(10);
    EXPECT_EQ(log.Count("never ran"), 1);
    EXPECT_FALSE(input.GetKey(KeyCode::Q));
    EXPECT_EQ(input.Script().PendingCount(), 2u) << "frame 20's press and release";
}

// Holds of one key, button or axis that overlap: each end lets go only of what its hold set.
struct OverlapCase {
    const char* name;
    std::function<void(InputScript&)> script;
    // Keys and buttons read as 1 or 0, so one table of floats serves them and the axes alike.
    std::function<float(const Input&)> read;
    std::vector<float> expected;  // frames 1..
};

class InputScriptHolds : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(InputScriptHolds, EachEndLetsGoOnlyOfItsOwnHold) {
    Input input;
    GetParam().script(input.Script());
    const std::vector<float>& expected = GetParam().expected;
    for (size_t i = 0; i < expected.size(); ++i) {
        input.BeginFrame(static_cast<int64_t>(i) + 1);
        EXPECT_FLOAT_EQ(GetParam().read(input), expected[i]) << "frame " << i + 1;
    }
}

float Fire(const Input& input) { return input.GetButton("Fire1") ? 1.0f : 0.0f; }
float Space(const Input& input) { return input.GetKey(KeyCode::Space) ? 1.0f : 0.0f; }
float Vertical(const Input& input) { return input.GetAxis("Vertical"); }

// LaterButtonHold covers frames 1 to 4 and 3 to 6. The first hold ends in frame 5, but the second
// is still on, so the button stays down until frame 7. In LaterAxisHold the newer value wins: 1
// gives way to -0.5 in frame 2, the older hold's end in frame 4 changes nothing, and 0 comes in
// frame 6. ReleaseAll in frame 3 closes both holds, so their own ends, due in frames 4 and 7, have
// nothing left to do.
INSTANTIATE_TEST_SUITE_P(
    Engine, InputScriptHolds,
    ::testing::Values(
        OverlapCase{"LaterButtonHold", [](InputScript& s) { s.At(1).Hold("Fire1", 4).At(3).Hold("Fire1", 4); }, Fire,
                    {1, 1, 1, 1, 1, 1, 0, 0}},
        OverlapCase{"ButtonHoldInsideAnother", [](InputScript& s) { s.At(1).Hold("Fire1", 6).At(2).Hold("Fire1", 2); }, Fire,
                    {1, 1, 1, 1, 1, 1, 0}},
        OverlapCase{"KeyPressedDuringItsHold", [](InputScript& s) { s.At(1).Hold(KeyCode::Space, 5).At(2).Press(KeyCode::Space); },
                    Space, {1, 1, 1, 1, 1, 0}},
        OverlapCase{"LaterAxisHold", [](InputScript& s) { s.At(1).HoldAxis("Vertical", 1, 3).At(2).HoldAxis("Vertical", -0.5f, 4); },
                    Vertical, {1, -0.5f, -0.5f, -0.5f, -0.5f, 0}},
        // When the later hold ends first, the earlier one, still on, has its value back.
        OverlapCase{"AxisHoldInsideAnother",
                    [](InputScript& s) { s.At(1).HoldAxis("Vertical", 1, 6).At(2).HoldAxis("Vertical", -1, 2); }, Vertical,
                    {1, -1, -1, 1, 1, 1, 0}},
        OverlapCase{"HoldsOfOtherAxesAreApart",
                    [](InputScript& s) { s.At(1).HoldAxis("Vertical", 1, 4).At(2).HoldAxis("Horizontal", 1, 1); }, Vertical,
                    {1, 1, 1, 1, 0}},
        OverlapCase{"ReleaseAllEndsEveryHold",
                    [](InputScript& s) { s.At(1).Hold("Fire1", 6).At(2).Hold("Fire1", 2).At(3).ReleaseAll(); }, Fire,
                    {1, 1, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

} // namespace
