// The game on desktops of common sizes with no window manager (an X server of the test's own): the
// photo booth's portrait fits the display in a window and is the display's middle in full screen,
// with every button on it and reached by the mouse where it is drawn; F11 on a desktop that does
// not resize windows lays out for the size the window really has, and F11 again gives the window
// back as it was.
#include "bench/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapProbe.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/NativeDrawable.h"
#include "engine/window/WindowService.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/photobooth/start/PhotoboothRootMenuScreen.h"
#include "game/shell/GameController.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/VirtualDisplay.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

struct DisplayCase {
    int displayWidth, displayHeight;
    int windowWidth, windowHeight;
};

std::string DisplayName(const ::testing::TestParamInfo<DisplayCase>& info) {
    const DisplayCase& c = info.param;
    return "Display" + std::to_string(c.displayWidth) + "x" + std::to_string(c.displayHeight) + "Window" +
           std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
}

class DisplaysInWindow : public ::testing::TestWithParam<DisplayCase>, protected WindowTesting::GameWindowHarness {
protected:
    void SetUp() override {
        const DisplayCase& c = GetParam();
        display = WindowTesting::VirtualDisplay::Start(c.displayWidth, c.displayHeight);
        if (!display) GTEST_SKIP() << "no Xvfb to make a desktop of that size";
        Window::Settings settings;
        settings.width = c.windowWidth;
        settings.height = c.windowHeight;
        settings.vsync = false;
        auto window = Window::Open(settings);
        if (!window) GTEST_SKIP() << "no GL context on the virtual display";
        StartGame(std::move(window));
    }
    void TearDown() override {
        // The window goes before its X server.
        StopGame();
        display.reset();
    }

    Window& TheWindow() const { return service->GetWindow(); }
    Screen& TheScreen() const { return scene->Service<Screen>(); }
    Zorvex::Tandrel::IViewStack& Screens() const { return *(*GameController::Instance()->ViewManager())[UIConstants::Screens]; }
    PhotoboothRootMenuScreen* Booth() const {
        auto* booth = dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView());
        return booth && booth->InputEnabled() ? booth : nullptr;
    }

    // What X itself says of the window: its size, and its place on the display.
    glm::ivec2 RealSize() const {
        const auto size = NativeDrawable::CurrentSize();
        return size ? *size : glm::ivec2(0, 0);
    }
    bool OnTheDisplay() const {
        int x = 0, y = 0;
        SDL_GetWindowPosition(service->GetWindow().Handle(), &x, &y);
        const glm::ivec2 size = RealSize();
        return x >= 0 && y >= 0 && x + size.x <= GetParam().displayWidth && y + size.y <= GetParam().displayHeight;
    }
    // The screen is laid out for the part of the window it is shown in, and that is inside the window.
    void ExpectScreenFollowsTheWindow(const std::string& when) const {
        const ScreenFit::Area& area = TheWindow().ScreenArea();
        const glm::ivec2 real = RealSize();
        EXPECT_EQ(TheWindow().DrawableSize(), real) << when;
        EXPECT_EQ(TheScreen().Width(), area.width) << when;
        EXPECT_EQ(TheScreen().Height(), area.height) << when;
        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.x + area.width <= real.x && area.y + area.height <= real.y)
            << when << ": the screen's area " << area.width << "x" << area.height << " at " << area.x << "," << area.y
            << " is not inside the window's " << real.x << "x" << real.y;
    }

    // Steps frames until `done` holds, for at most `seconds` of real time: the window waits that
    // long for a desktop to carry out a full-screen request, however fast the frames go.
    bool RunForUpTo(double seconds, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) scene->Step();
        return done();
    }
    bool CoversTheDisplay() const {
        return TheWindow().IsFullscreen() && RealSize() == glm::ivec2(GetParam().displayWidth, GetParam().displayHeight);
    }

    void EnterBooth() {
        ASSERT_TRUE(RunUntil([this] { return MenuSettled(); }));
        GameController::Instance()->ModeManager()->CurrentMode()->LoadAssets({std::any(MenuState::Photobooth)});
        ASSERT_TRUE(RunUntil([this] { return MenuSettled() && Booth(); }));
        for (int frame = 0; frame < 150; ++frame) scene->Step();  // the cards slide in
    }
    // The booth's buttons are on its screen, and a mouse click where a button is drawn reaches it.
    void ExpectBoothButtonsOnTheScreen(const std::string& when) {
        EXPECT_LT(TheScreen().Width(), TheScreen().Height()) << when << ": not portrait";
        EXPECT_EQ(ButtonsCutOff(static_cast<float>(TheScreen().Width()), static_cast<float>(TheScreen().Height())),
                  std::vector<std::string>{})
            << when;
        for (const char* name : {"HomeButton", "CameraButton", "AlbumButton"}) {
            SceneObject* button = scene->Find(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(TapProbe::Reaches(*scene, *button)) << when << ": " << name;
        }
        const auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, "display-" + when + "-" + DisplayName({GetParam(), 0}));
    }
    // A left click at the middle of the element, in window points as SDL reports them.
    void Click(const SceneObject& element) {
        const glm::vec2 at = TapProbe::Centre(element);
        const ScreenFit::Area& area = TheWindow().ScreenArea();
        const int x = static_cast<int>(at.x) + area.x;
        const int y = TheWindow().DrawableSize().y - (static_cast<int>(at.y) + area.y);
        for (const bool down : {true, false}) {
            SDL_Event event{};
            event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
            scene->Step();
        }
    }
    void PressF11() {
        for (const bool down : {true, false}) {
            SDL_Event event{};
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.keysym.scancode = SDL_SCANCODE_F11;
            event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
            scene->Step();
        }
    }
    // Leaves the booth by a click on HOME, where it is drawn.
    void ClickHome() {
        SceneObject* home = scene->Find("HomeButton");
        ASSERT_NE(home, nullptr);
        Click(*home);
        ASSERT_TRUE(RunUntil([this] { return MenuSettled() && !dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView()); }))
            << "the click on HOME did not reach it";
        for (int frame = 0; frame < 5; ++frame) scene->Step();
    }

    std::unique_ptr<WindowTesting::VirtualDisplay> display;
};

TEST_P(DisplaysInWindow, TheBoothTurnsTheWindowToAPortraitThatFitsTheDisplay) {
    EnterBooth();
    const glm::ivec2 real = RealSize();
    EXPECT_GT(real.y, real.x) << "the window turns to portrait";
    EXPECT_LE(real.y, GetParam().displayHeight) << "taller than the display";
    EXPECT_TRUE(OnTheDisplay()) << "partly off the display";
    ExpectScreenFollowsTheWindow("portrait window");
    ExpectBoothButtonsOnTheScreen("portrait-window");
    ClickHome();
    EXPECT_EQ(RealSize(), glm::ivec2(GetParam().windowWidth, GetParam().windowHeight)) << "back to the window it was";
    EXPECT_TRUE(OnTheDisplay());
    ExpectScreenFollowsTheWindow("landscape again");
}

TEST_P(DisplaysInWindow, InFullScreenTheBoothIsTheMiddleOfTheDisplay) {
    ASSERT_TRUE(RunUntil([this] { return MenuSettled(); }));
    PressF11();
    ASSERT_TRUE(RunForUpTo(20.0, [this] { return CoversTheDisplay(); })) << "full screen did not cover the display";
    scene->Step();
    ExpectScreenFollowsTheWindow("full screen");
    EnterBooth();
    ExpectScreenFollowsTheWindow("the booth in full screen");
    EXPECT_EQ(RealSize(), glm::ivec2(GetParam().displayWidth, GetParam().displayHeight)) << "full screen stays full screen";
    EXPECT_EQ(TheScreen().Height(), GetParam().displayHeight) << "as tall as the display";
    ExpectBoothButtonsOnTheScreen("full-screen");

    // Drawn in the middle, black either side.
    const int W = GetParam().displayWidth, H = GetParam().displayHeight;
    const ScreenFit::Area& area = TheWindow().ScreenArea();
    service->Renderer().DrawFrame(W, H, area.x, area.y, area.width, area.height);
    std::vector<uint8_t> row(static_cast<size_t>(W) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    int barsLit = 0, middleLit = 0;
    for (const int y : {H / 4, H / 2, H * 3 / 4}) {
        glReadPixels(0, y, W, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (int x = 0; x < W; ++x) {
            const bool lit = row[static_cast<size_t>(x) * 4] > 8 || row[static_cast<size_t>(x) * 4 + 1] > 8 ||
                             row[static_cast<size_t>(x) * 4 + 2] > 8;
            if (x < area.x - 1 || x > area.x + area.width) barsLit += lit ? 1 : 0;
            else if (x > area.x + 1 && x < area.x + area.width - 2) middleLit += lit ? 1 : 0;
        }
    }
    EXPECT_EQ(barsLit, 0) << "the bars are not black";
    EXPECT_GT(middleLit, area.width) << "the booth is not drawn in the middle";
    if (AllocationCounter::Counted()) {
        // A steady letterboxed frame, and asking X for the window's size, take nothing from the heap.
        const uint64_t before = AllocationCounter::Count();
        for (int i = 0; i < 5; ++i) {
            service->Renderer().DrawFrame(W, H, area.x, area.y, area.width, area.height);
            TheWindow().PumpEvents(Input::Of(*scene), TheScreen(), scene->Service<Application>());
        }
        EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    }

    ClickHome();
    EXPECT_EQ(RealSize(), glm::ivec2(W, H));
    ExpectScreenFollowsTheWindow("home in full screen");
    EXPECT_GT(TheScreen().Width(), TheScreen().Height());
}

// F11 on a desktop that resizes nothing: the layout is never that of a size the window does not
// have; F11 again gives the window back, and the booth still turns it to portrait.
TEST_P(DisplaysInWindow, F11AndF11AgainKeepTheLayoutToTheWindowAndGiveItBack) {
    ASSERT_TRUE(RunUntil([this] { return MenuSettled(); }));
    const glm::ivec2 windowed = RealSize();
    ASSERT_EQ(windowed, glm::ivec2(GetParam().windowWidth, GetParam().windowHeight));
    PressF11();
    int frame = 0;
    RunForUpTo(20.0, [this, &frame] {
        ExpectScreenFollowsTheWindow("after F11, frame " + std::to_string(frame++));
        return HasFailure() || CoversTheDisplay();
    });
    EXPECT_TRUE(CoversTheDisplay()) << "full screen covers the display";

    PressF11();
    scene->Step();
    EXPECT_FALSE(TheWindow().IsFullscreen());
    EXPECT_EQ(RealSize(), windowed) << "F11 again gives the window back";
    int w = 0, h = 0;
    SDL_GetWindowSize(TheWindow().Handle(), &w, &h);
    EXPECT_EQ(glm::ivec2(w, h), windowed) << "SDL's idea of the window agrees";
    ExpectScreenFollowsTheWindow("after F11 again");

    EnterBooth();
    EXPECT_GT(RealSize().y, RealSize().x) << "the booth still turns the window to portrait";
    EXPECT_LE(RealSize().y, GetParam().displayHeight);
    ExpectScreenFollowsTheWindow("the booth after F11 twice");
    ExpectBoothButtonsOnTheScreen("after-f11-twice");
}

INSTANTIATE_TEST_SUITE_P(Window, DisplaysInWindow,
                         ::testing::Values(DisplayCase{1280, 720, 1280, 720}, DisplayCase{1920, 1080, 1280, 720},
                                           DisplayCase{1280, 720, 960, 540}),
                         DisplayName);

} // namespace
