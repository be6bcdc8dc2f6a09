/*
 * Turns a hidden window by way of Screen's orientation and checks that the drawable and the
 * Screen's size agree. A request made on the Screen takes effect through PumpEvents, so Frames
 * runs between a change and its checks.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/window/Window.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class WindowOrientation : public ::testing::Test {
protected:
    void SetUp() override {
        window = WindowTesting::OpenHiddenWindow(640, 360);
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: no window to turn";
    }
    // A few frames: a window manager may take one to answer a resize.
    void Frames() {
        for (int i = 0; i < 3; ++i) {
            window->PumpEvents(test.Input(), test->Service<Screen>(), test->Service<Application>());
            test->Step();
        }
    }
    // A square drawable does not count as portrait.
    bool PortraitShaped() const { return window->DrawableSize().y > window->DrawableSize().x; }

    TestSupport::TestScene test;
    std::unique_ptr<Window> window;
};

TEST_F(WindowOrientation, TurnsToPortraitAndBackWithTheScreen) {
    Screen& screen = test->Service<Screen>();
    Frames();
    ASSERT_FALSE(PortraitShaped());

    screen.SetOrientation(ScreenOrientation::Portrait);
    Frames();
    EXPECT_TRUE(PortraitShaped());
    EXPECT_EQ(screen.Width(), window->DrawableSize().x);
    EXPECT_EQ(screen.Height(), window->DrawableSize().y);
    EXPECT_LT(screen.Width(), screen.Height());

    // With portrait ruled out, auto-rotation cannot keep the shape the window has now, so it must
    // turn back to landscape.
    screen.autorotateToPortrait = false;
    screen.SetOrientation(ScreenOrientation::AutoRotation);
    Frames();
    EXPECT_FALSE(PortraitShaped());
    EXPECT_GT(screen.Width(), screen.Height());
}

} // namespace
