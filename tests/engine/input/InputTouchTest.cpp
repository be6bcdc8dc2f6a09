/*
 * Checks how Input turns injected touch events into what each frame reports for a finger.
 * RunFinger plays a table for one finger: it injects a row's events, begins a frame and compares
 * phase, position and delta, or expects no touch. A frame shows a single phase per finger, so a
 * begin and an end that arrive together are spread over successive frames. Further tests cover
 * several fingers at once, refused events, bad indexes and the counting of quick taps.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Injection {
    TouchPhase phase;
    glm::vec2 position;
};

// What one finger reads in a frame; none when it is not reported at all.
struct Expected {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

struct TouchFrame {
    std::vector<Injection> injected;
    std::optional<Expected> expected;
};

void RunFinger(Input& input, int finger, const std::vector<TouchFrame>& frames) {
    int frame = 0;
    for (const TouchFrame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        for (const Injection& i : f.injected) input.InjectTouch(finger, i.phase, i.position);
        input.BeginFrame();
        // No touch at all may be listed here, so the helper suits only tests with a single finger
        // in play.
        if (!f.expected) {
            EXPECT_EQ(input.TouchCount(), 0);
            continue;
        }
        // Stops before GetTouch, which throws for an index outside the list.
        ASSERT_EQ(input.TouchCount(), 1);
        const Touch& t = input.GetTouch(0);
        EXPECT_EQ(t.fingerId, finger);
        // One side is made a std::string so that the names are compared as text and not as
        // pointers.
        EXPECT_EQ(TouchPhaseName(t.phase), std::string(TouchPhaseName(f.expected->phase)));
        EXPECT_EQ(t.position, f.expected->position);
        EXPECT_EQ(t.deltaPosition, f.expected->delta);
    }
}

constexpr auto Began = TouchPhase::Began;
constexpr auto Moved = TouchPhase::Moved;
constexpr auto Stationary = TouchPhase::Stationary;
constexpr auto Ended = TouchPhase::Ended;
constexpr auto Canceled = TouchPhase::Canceled;

TEST(InputTouches, OneFingerThroughItsPhases) {
    Input input;
    // The end event may move the finger too: lifting at (26, 31) after (25, 30) gives Ended a
    // delta of (1, 1).
    RunFinger(input, 4,
              {
                  {{{Began, {10, 20}}}, Expected{Began, {10, 20}, {0, 0}}},
                  {{}, Expected{Stationary, {10, 20}, {0, 0}}},
                  {{{Moved, {15, 22}}}, Expected{Moved, {15, 22}, {5, 2}}},
                  // Several moves in one frame add up to one delta.
                  {{{Moved, {20, 20}}, {Moved, {25, 30}}}, Expected{Moved, {25, 30}, {10, 8}}},
                  {{}, Expected{Stationary, {25, 30}, {0, 0}}},
                  // Out and back within a frame did not move it.
                  {{{Moved, {40, 40}}, {Moved, {25, 30}}}, Expected{Stationary, {25, 30}, {0, 0}}},
                  {{{Stationary, {25, 30}}}, Expected{Stationary, {25, 30}, {0, 0}}},
                  {{{Ended, {26, 31}}}, Expected{Ended, {26, 31}, {1, 1}}},
                  {{}, std::nullopt},
                  {{}, std::nullopt},
              });
}

TEST(InputTouches, CanceledIsReportedForOneFrame) {
    Input input;
    RunFinger(input, 0,
              {
                  {{{Began, {1, 1}}}, Expected{Began, {1, 1}, {0, 0}}},
                  {{{Canceled, {1, 1}}}, Expected{Canceled, {1, 1}, {0, 0}}},
                  {{}, std::nullopt},
              });
}

TEST(InputTouches, BeganAndEndedBeforeOneFrameShowsBothEnds) {
    Input input;
    // Begin, move and end arrive together. The first frame reports Began at the moved position
    // (12, 10) with no delta, and the end waits for the next one, where its delta is 20 - 12 = 8.
    RunFinger(input, 1,
              {
                  {{{Began, {10, 10}}, {Moved, {12, 10}}, {Ended, {20, 10}}}, Expected{Began, {12, 10}, {0, 0}}},
                  {{}, Expected{Ended, {20, 10}, {8, 0}}},
                  {{}, std::nullopt},
              });
}

TEST(InputTouches, AFingerLiftedAndPutDownBeforeOneFrameIsTwoTouches) {
    Input input;
    // Ended takes up the frame, so the new touch waits for the next one. Its begin and its move
    // are then folded into one Began at (60, 50) without a delta.
    RunFinger(input, 2,
              {
                  {{{Began, {0, 0}}}, Expected{Began, {0, 0}, {0, 0}}},
                  {{{Ended, {0, 0}}, {Began, {50, 50}}, {Moved, {60, 50}}}, Expected{Ended, {0, 0}, {0, 0}}},
                  {{}, Expected{Began, {60, 50}, {0, 0}}},
                  {{}, Expected{Stationary, {60, 50}, {0, 0}}},
              });
}

TEST(InputTouches, FingersAreTrackedApart) {
    Input input;
    input.InjectTouch(3, Began, {100, 100});
    input.InjectTouch(7, Began, {500, 100});
    input.BeginFrame();
    input.InjectTouch(7, Moved, {510, 100});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    // Finger 3 had no event before this frame, yet it stays listed as long as it is down.
    EXPECT_EQ(input.GetTouch(0).phase, Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, Moved);
    EXPECT_EQ(input.GetTouch(1).deltaPosition, glm::vec2(10, 0));

    input.InjectTouch(3, Ended, {100, 100});
    input.BeginFrame();
    // The lifted finger still counts in the frame that reports its end.
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, Ended);
    EXPECT_EQ(input.GetTouch(1).phase, Stationary);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    // Finger 7 has moved from index 1 to index 0. An index holds only within a frame; to follow a
    // finger from one frame to the next, use fingerId.
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    EXPECT_EQ(input.Touches().size(), 1u);
}

TEST(InputTouches, EventsForAFingerThatIsNotDownAreRefused) {
    LogCapture log;
    Input input;
    input.InjectTouch(9, Moved, {1, 1});
    input.InjectTouch(9, Ended, {1, 1});
    // A begin with a position that is not a number is refused too, so finger 9 never goes down.
    input.InjectTouch(9, Began, {std::nanf(""), 1});
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("finger 9"));
}

TEST(InputTouches, GetTouchOutsideTheListThrows) {
    Input input;
    input.InjectTouch(0, Began, {1, 1});
    input.BeginFrame();
    EXPECT_NO_THROW(input.GetTouch(0));
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);
    // A negative index must throw as well, not wrap round to some large position.
    EXPECT_THROW(input.GetTouch(-1), std::out_of_range);
}

struct TapCase {
    const char* name;
    glm::vec2 second;
    int gapFrames;     // frames between the first tap's end and the second's start
    glm::vec2 firstEnd;  // where the first touch lifted (it went down at 100,100)
    int expected;
};

class TapCountTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapCountTest, CountsQuickNearbyTaps) {
    const TapCase& c = GetParam();
    Input input;
    input.InjectTouch(0, Began, {100, 100});
    input.BeginFrame();
    input.InjectTouch(0, Ended, c.firstEnd);
    input.BeginFrame();
    // Starts at 1 because the BeginFrame after the second Began counts as well: a gap of 1 adds no
    // empty frame, and the second touch begins in the frame right after the first one's end.
    for (int i = 1; i < c.gapFrames; ++i) input.BeginFrame();
    input.InjectTouch(0, Began, c.second);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).tapCount, c.expected);
}

// The window includes its edge: a gap of DefaultMultiTapFrames still counts 2, one frame more
// starts again at 1. In AfterADragNotATap the second touch lands exactly where the first lifted,
// at (400, 100), so neither time nor distance rules it out; the first had travelled 300 and so was
// no tap.
INSTANTIATE_TEST_SUITE_P(Input, TapCountTest,
                         ::testing::Values(TapCase{"QuickAndNear", {110, 95}, 1, {100, 100}, 2},
                                           TapCase{"AtTheEdgeOfTheWindow", {100, 100}, Input::DefaultMultiTapFrames, {100, 100}, 2},
                                           TapCase{"TooLate", {100, 100}, Input::DefaultMultiTapFrames + 1, {100, 100}, 1},
                                           TapCase{"TooFar", {300, 100}, 1, {100, 100}, 1},
                                           TapCase{"AfterADragNotATap", {400, 100}, 1, {400, 100}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputTouches, ThirdQuickTapCountsThree) {
    Input input;
    for (int tap = 1; tap <= 3; ++tap) {
        input.InjectTouch(0, Began, {50, 50});
        input.BeginFrame();
        // The count is there as soon as the touch begins and includes the tap now starting, before
        // it is known how that touch will end.
        EXPECT_EQ(input.GetTouch(0).tapCount, tap);
        input.InjectTouch(0, Ended, {50, 50});
        input.BeginFrame();
    }
}

} // namespace
