/*
 * Feeds made-up SDL events to a hidden window and checks what they become in Input, Screen and the
 * window's own state. Events wait in SDL's queue until Frame pumps them and steps the scene, so
 * expectations about them come after a Frame. Where no window can be opened the tests are skipped.
 */
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/window/VirtualControls.h"
#include "engine/window/Window.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TestScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Only the scancode is filled in, so the key is named by its place on the keyboard; the keycode
// stays zero. SDL copies the event into its queue, so a local one will do.
void PushKey(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

// Takes SDL's window coordinates, with y counted down from the top.
void PushMouseButton(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

class WindowEvents : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, so the bodies use the window without a null
    // check.
    void SetUp() override {
        window = WindowTesting::OpenHiddenWindow(640, 480);
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: no window to take events";
    }
    // Hands the queued events over and lets the next frame take them.
    void Frame() {
        window->PumpEvents(test.Input(), test->Service<Screen>(), test->Service<Application>());
        test->Step();
    }

    TestSupport::TestScene test;
    std::unique_ptr<Window> window;
};

TEST_F(WindowEvents, KeysBecomeKeysAxesAndButtons) {
    Input& input = test.Input();
    PushKey(SDL_SCANCODE_A, true);
    PushKey(SDL_SCANCODE_UP, true);
    PushKey(SDL_SCANCODE_SPACE, true);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    PushKey(SDL_SCANCODE_P, true);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_FLOAT_EQ(input.GetAxis(VirtualControls::Horizontal), -1.0f);
    EXPECT_FLOAT_EQ(input.GetAxis(VirtualControls::Vertical), 1.0f);
    EXPECT_TRUE(input.GetButton(VirtualControls::Fire));
    EXPECT_TRUE(input.GetButton(VirtualControls::Cancel));
    EXPECT_TRUE(input.GetButton(VirtualControls::Pause)) << "P pauses";
    EXPECT_TRUE(input.GetKeyDown(KeyCode::P));
    // Up, Escape and P stay held; only the horizontal axis and Fire have to fall back.
    PushKey(SDL_SCANCODE_A, false);
    PushKey(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis(VirtualControls::Horizontal), 0.0f);
    EXPECT_FALSE(input.GetButton(VirtualControls::Fire));
}

TEST_F(WindowEvents, TheMouseIsInScreenPixelsFromTheBottomLeft) {
    Input& input = test.Input();
    Frame();  // the screen takes the window's size
    ASSERT_EQ(test->Service<Screen>().Width(), window->DrawableSize().x);
    PushMouseButton(100, 30, true);
    Frame();
    EXPECT_TRUE(input.GetMouseButton(0));
    // Drawable pixels per window unit, as the window was asked to be 480 high. With a drawable
    // height of 960 the scale is 2, and a click at y = 30 lands at 960 - 60 = 900 from the bottom.
    const float scale = static_cast<float>(window->DrawableSize().y) / 480.0f;
    EXPECT_FLOAT_EQ(input.MousePosition().x, 100 * scale);
    EXPECT_FLOAT_EQ(input.MousePosition().y, static_cast<float>(window->DrawableSize().y) - 30 * scale);
    PushMouseButton(100, 30, false);
    Frame();
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(WindowEvents, F11TogglesFullScreen) {
    ASSERT_FALSE(window->IsFullscreen());
    PushKey(SDL_SCANCODE_F11, true);
    // The release comes in the same pump as the press and must not toggle back.
    PushKey(SDL_SCANCODE_F11, false);
    Frame();
    EXPECT_TRUE(window->IsFullscreen());
    PushKey(SDL_SCANCODE_F11, true);
    Frame();
    EXPECT_FALSE(window->IsFullscreen());
}

TEST_F(WindowEvents, ClosingTheWindowIsAQuitRequest) {
    EXPECT_FALSE(window->CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(window->CloseRequested());
}

} // namespace
