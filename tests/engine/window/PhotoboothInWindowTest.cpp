// The photo booth drawn in a window: the window turns to portrait with it, its start screen, the
// review of an album picture and the camera screen without a camera are kept as pictures when
// KORVO_CAPTURE_DIR names a folder, and leaving turns the window back.
#include "engine/core/Scene.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/IAlbumPicker.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScriptedAlbumPicker.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"
#include "game/photobooth/start/PhotoboothRootMenuScreen.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

// Looks up the controller, the screen stack and the screen service on demand, so a lookup made
// after a change of view finds what is on top then.
class PhotoboothInWindow : public WindowTesting::GameWindowTest {
protected:
    GameController& Root() const { return *GameController::Instance(); }
    Zorvex::Tandrel::IViewStack& Screens() const { return *(*Root().ViewManager())[UIConstants::Screens]; }
    Screen& TheScreen() const { return scene->Service<Screen>(); }
    // The booth turns the screen to portrait: measured against the screen, not the window asked for.
    std::vector<std::string> CutOff() const {
        return ButtonsCutOff(static_cast<float>(TheScreen().Width()), static_cast<float>(TheScreen().Height()));
    }

    // `sparse`: a dark screen with little on it.
    void Keep(const std::string& name, bool sparse = false) {
        // A fatal assertion in a helper returns from the helper alone: without a frame Keep ends
        // here, and the calling test goes on with the failure recorded.
        const auto frame = scene->Service<ScreenCapture>().CaptureNow();
        ASSERT_NE(frame, nullptr);
        WindowTesting::KeepForLooking(*frame, "photobooth-" + name + "-" + std::to_string(frame->Width()) + "x" +
                                                  std::to_string(frame->Height()));
        // The pixel near the corner stands for the background, and the pixels unlike it are
        // counted. A 720x1280 frame has 921600 pixels, so more than 18432 must differ, or more
        // than 1843 on a sparse screen.
        const Color32 corner = frame->GetPixel32(2, 2);
        EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, frame->Width(), frame->Height(), corner, 20),
                  frame->Width() * frame->Height() / (sparse ? 500 : 50))
            << name << " draws nothing";
    }
};

TEST_P(PhotoboothInWindow, TurnsToPortraitShowsTheBoothAndTurnsBack) {
    TestSupport::TempDir pictures;
    {
        // A colour ramp with a dark band, so a stretched or moved picture shows.
        const int w = 600, h = 900;
        std::vector<Color32> pixels(static_cast<size_t>(w * h));
        // Red grows with x and blue with y while green stays at 120: x = 300 gives red 127, y =
        // 600 gives blue 170. Rows 401 to 499 are the dark band. It sits at mid-height, so a
        // flipped picture shows by its blue, not by the band.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[static_cast<size_t>(y * w + x)] = y > 400 && y < 500 ? Color32(20, 20, 20, 255)
                                                                            : Color32(static_cast<uint8_t>(x * 255 / w), 120,
                                                                                      static_cast<uint8_t>(y * 255 / h), 255);
        std::string error;
        const auto png = ImageCodec::EncodePng(w, h, pixels, error);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed to the picker.
        std::ofstream(pictures.Path() / "pick.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Put in place before the booth opens, so that the album button finds this picker. The
    // downcast holds because the service handed back is the object just made here.
    auto& album = static_cast<ScriptedAlbumPicker&>(scene->SetService<IAlbumPicker>(std::make_unique<ScriptedAlbumPicker>()));
    ASSERT_TRUE(RunUntil([this] { return MenuSettled(); }));

    Root().ModeManager()->CurrentMode()->LoadAssets({std::any(MenuState::Photobooth)});
    // A settled menu is not enough, as it was settled before the change too: the start screen must
    // also be on top. dynamic_cast gives null for a null or different view, so the wait simply
    // goes on.
    ASSERT_TRUE(RunUntil([this] { return MenuSettled() && dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView()); }));
    for (int frame = 0; frame < 150; ++frame) scene->Step();  // the cards slide in
    EXPECT_LT(TheScreen().Width(), TheScreen().Height()) << "the window turns to portrait";
    EXPECT_EQ(CutOff(), std::vector<std::string>{});
    Keep("start");

    auto* start = dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView());
    ASSERT_NE(start, nullptr);
    // The click comes before the pick, which answers it with the ramp picture.
    start->OnAlbumClicked();
    album.Pick((pictures.Path() / "pick.png").string());
    ASSERT_TRUE(RunUntil([this] {
        auto* review = dynamic_cast<PhotoboothCameraSelectScreen*>(Screens().TopView());
        return review && review->InputEnabled();
    }));
    for (int frame = 0; frame < 30; ++frame) scene->Step();
    EXPECT_EQ(CutOff(), std::vector<std::string>{});
    Keep("review");

    // Retry, then home: the window is landscape again.
    dynamic_cast<PhotoboothCameraSelectScreen*>(Screens().TopView())->OnPostCameraDenyClicked();
    // The screen is looked up again instead of reached through `start`, so the test does not rely
    // on the first start screen having been kept.
    ASSERT_TRUE(RunUntil([this] {
        auto* again = dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView());
        return again && again->InputEnabled();
    }));
    // The desktop has no camera: the camera screen waits with its way back shown.
    dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView())->OnCameraClicked();
    // The same class serves the album review and the camera, so this wait relies on the start
    // screen having been back on top before the click.
    ASSERT_TRUE(RunUntil([this] {
        auto* live = dynamic_cast<PhotoboothCameraSelectScreen*>(Screens().TopView());
        return live && live->InputEnabled();
    }));
    for (int frame = 0; frame < 30; ++frame) scene->Step();
    EXPECT_EQ(CutOff(), std::vector<std::string>{});
    Keep("no-camera", true);
    dynamic_cast<PhotoboothCameraSelectScreen*>(Screens().TopView())->OnCameraCancelClicked();
    ASSERT_TRUE(RunUntil([this] {
        auto* again = dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView());
        return again && again->InputEnabled();
    }));
    dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView())->OnHomeClicked();
    // Leaving is told by the booth's start screen no longer being on top; which screen follows is
    // left open.
    ASSERT_TRUE(RunUntil([this] { return MenuSettled() && !dynamic_cast<PhotoboothRootMenuScreen*>(Screens().TopView()); }));
    for (int frame = 0; frame < 5; ++frame) scene->Step();
    EXPECT_GT(TheScreen().Width(), TheScreen().Height()) << "the window turns back to landscape";
}

// A landscape size is needed: the last check expects the width to exceed the height again.
INSTANTIATE_TEST_SUITE_P(Window, PhotoboothInWindow, ::testing::Values(WindowTesting::WindowSize{1280, 720}),
                         WindowTesting::SizeName);

} // namespace
