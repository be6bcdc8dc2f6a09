/*
 * Checks the model of a screen: its size, safe area, density, frame rate and orientation, with no
 * real display behind it. Setters are given good and absurd values, and the tests watch the stored
 * state, the Resized event and the number of warnings. Orientation has three inputs, the requested
 * mode, the device's position and the flags that allow each direction, and the tests check how
 * these combine into the orientation shown. Turning between landscape and portrait feeds back into
 * the size.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {


// These are the values a screen has before anything is set; several tests below start from 2048 by
// 1536 without setting it. A frame rate of -1 is what an unset or refused rate reads as.
TEST(Screen, HeadlessDefaults) {
    const Screen screen;
    EXPECT_EQ(screen.Width(), 2048);
    EXPECT_EQ(screen.Height(), 1536);
    EXPECT_EQ(screen.Dpi(), 264.0f);
    EXPECT_EQ(screen.SafeArea(), Rect(0, 0, 2048, 1536));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen.TargetFrameRate(), -1);
}

struct ResizeCase {
    const char* name;
    Rect safeBefore;
    int width, height;
    Rect safeAfter;
    bool warns;
};

class ScreenResizeTest : public ::testing::TestWithParam<ResizeCase> {};

// Sets a safe area on the default screen and then resizes it. The event has to come once with the
// new size, and only a safe area that falls wholly outside the new screen is worth a warning.
TEST_P(ScreenResizeTest, KeepsTheSafeAreaSensible) {
    const ResizeCase& c = GetParam();
    LogCapture log;
    Screen screen;
    screen.SetSafeArea(c.safeBefore);
    std::vector<std::pair<int, int>> resized;
    screen.Resized += [&](int w, int h) { resized.emplace_back(w, h); };

    screen.SetSize(c.width, c.height);
    EXPECT_EQ(screen.Width(), c.width);
    EXPECT_EQ(screen.Height(), c.height);
    EXPECT_EQ(screen.SafeArea(), c.safeAfter);
    EXPECT_EQ(resized, (std::vector<std::pair<int, int>>{{c.width, c.height}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);
}

// An area that covered the whole old screen grows or shrinks with it, while an inset is only cut
// to fit: from x = 88 on a screen 1600 wide, 1600 - 88 = 1512 remains. An inset starting at x =
// 1800 has nothing left on a screen 1280 wide, so the full screen is used.
INSTANTIATE_TEST_SUITE_P(
    Screen, ScreenResizeTest,
    ::testing::Values(ResizeCase{"FullStaysFull", {0, 0, 2048, 1536}, 1920, 1080, {0, 0, 1920, 1080}, false},
                      ResizeCase{"FullStaysFullWhenGrowing", {0, 0, 2048, 1536}, 2732, 2048, {0, 0, 2732, 2048}, false},
                      ResizeCase{"InsetIsKept", {88, 0, 1872, 1500}, 2400, 1600, {88, 0, 1872, 1500}, false},
                      ResizeCase{"InsetIsClipped", {88, 0, 1872, 1500}, 1600, 1200, {88, 0, 1512, 1200}, false},
                      ResizeCase{"InsetOffTheNewScreenBecomesFull", {1800, 0, 248, 1536}, 1280, 720, {0, 0, 1280, 720}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Screen, NoEventForTheSameSizeAndNoneForNonsense) {
    LogCapture log;
    Screen screen;
    int raised = 0;
    screen.Resized += [&](int, int) { ++raised; };
    // Setting the size it already has is silent. The three sizes after it are refused with a
    // warning each: a zero, a negative and one far too large.
    screen.SetSize(2048, 1536);
    screen.SetSize(0, 1536);
    screen.SetSize(2048, -4);
    screen.SetSize(100000, 100);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(screen.Width(), 2048);
    EXPECT_EQ(screen.Height(), 1536);
}

TEST(Screen, SafeAreaIsClippedOrRefused) {
    LogCapture log;
    Screen screen;
    // The area runs from x = -10 to 1990, so cutting it at the left edge leaves a width of 1990,
    // not 2000.
    screen.SetSafeArea({-10, 0, 2000, 1536});
    EXPECT_EQ(screen.SafeArea(), Rect(0, 0, 1990, 1536));
    screen.SetSafeArea({3000, 0, 10, 10});
    screen.SetSafeArea({0, 0, -5, 10});
    screen.SetSafeArea({0, 0, std::nanf(""), 10});
    EXPECT_EQ(screen.SafeArea(), Rect(0, 0, 1990, 1536));
    // One warning for the clipped area and one for each of the three refused ones. Clipping here
    // warns, unlike the clipping that a resize does.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

TEST(Screen, DpiAndFrameRateRefuseNonsense) {
    LogCapture log;
    Screen screen;
    screen.SetDpi(326);
    screen.SetDpi(0);
    screen.SetDpi(std::nanf(""));
    EXPECT_EQ(screen.Dpi(), 326.0f);
    screen.SetTargetFrameRate(30);
    EXPECT_EQ(screen.TargetFrameRate(), 30);
    // A refused density keeps the last good value, but a refused frame rate does not keep 30: it
    // goes back to the default of -1.
    screen.SetTargetFrameRate(0);
    EXPECT_EQ(screen.TargetFrameRate(), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// The boot sequence: landscape only, then auto-rotation.
void LandscapeOnly(Screen& screen) {
    screen.autorotateToPortrait = false;
    screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = true;
    screen.autorotateToLandscapeRight = true;
}

TEST(Screen, AutoRotationWithLandscapeFlagsStaysLandscape) {
    Screen screen;
    LandscapeOnly(screen);
    screen.SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::LandscapeLeft);

    // Each entry is a device position and the orientation then shown. A position the flags forbid
    // keeps what was shown last, so Portrait gives LandscapeLeft while PortraitUpsideDown, coming
    // after LandscapeRight, gives LandscapeRight.
    const std::vector<std::pair<ScreenOrientation, ScreenOrientation>> turns = {
        {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft},
        {ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
        {ScreenOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeRight},
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
    };
    for (const auto& [device, shown] : turns) {
        screen.SetDeviceOrientation(device);
        EXPECT_EQ(screen.CurrentOrientation(), shown) << ScreenOrientationName(device);
    }
}

TEST(Screen, FlagsSetAfterAutoRotationStillKeepItLandscape) {
    Screen screen;
    screen.SetDeviceOrientation(ScreenOrientation::Portrait);
    screen.SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::Portrait) << "all flags allow it by default";
    // Only the flags change here, with no new device position or mode, yet the next query already
    // has to leave portrait.
    LandscapeOnly(screen);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::LandscapeLeft);
}

TEST(Screen, AFixedOrientationIgnoresTheDevice) {
    LogCapture log;
    Screen screen;
    screen.SetOrientation(ScreenOrientation::LandscapeRight);
    screen.SetDeviceOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::LandscapeRight);
    // AutoRotation is a mode and not a position a device can be held in, so it is refused with a
    // warning and the last position stays.
    screen.SetDeviceOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(screen.DeviceOrientation(), ScreenOrientation::Portrait);
}

} // namespace

namespace {

TEST(ScreenPortrait, TurningToPortraitSwapsWidthAndHeight) {
    Screen screen;
    std::vector<std::pair<int, int>> resized;
    screen.Resized += [&](int width, int height) { resized.emplace_back(width, height); };

    screen.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.Width(), 1536);
    EXPECT_EQ(screen.Height(), 2048);
    screen.SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(screen.Width(), 1536) << "portrait to portrait keeps the size";
    screen.SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(screen.Width(), 2048);
    EXPECT_EQ(screen.Height(), 1536);
    // Three turns but two events, since going from one portrait to the other leaves the size
    // alone.
    EXPECT_EQ(resized, (std::vector<std::pair<int, int>>{{1536, 2048}, {2048, 1536}}));

    // Under auto-rotation the size follows the device where the flags let the screen turn.
    screen.SetOrientation(ScreenOrientation::AutoRotation);
    screen.SetDeviceOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.Height(), 2048);
    // With this flag off, the device's turn to LandscapeLeft is not followed, so neither the
    // orientation nor the size may change.
    screen.autorotateToLandscapeLeft = false;
    screen.SetDeviceOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen.CurrentOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(screen.Height(), 2048) << "the screen did not turn";
}

TEST(ScreenPortrait, ASquareScreenStaysAsItIs) {
    Screen screen;
    // With equal sides, swapping them for portrait makes no difference.
    screen.SetSize(1000, 1000);
    screen.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.Width(), 1000);
    EXPECT_EQ(screen.Height(), 1000);
}

} // namespace
