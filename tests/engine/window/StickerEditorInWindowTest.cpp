// The photo booth's sticker editor and complete screen drawn in the window, turned to portrait:
// stickers over an album picture, the creation the editor saves, and the complete screen showing
// it. Each is kept as a picture when KORVO_CAPTURE_DIR names a folder.
#include "engine/core/Scene.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/IAlbumPicker.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScriptedAlbumPicker.h"
#include "engine/platform/ScriptedPicturesFolder.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"
#include "game/photobooth/complete/PhotoboothCompleteScreen.h"
#include "game/photobooth/start/PhotoboothRootMenuScreen.h"
#include "game/photobooth/stickers/PhotoboothStickerItem.h"
#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"
#include "game/photobooth/stickers/PhotoboothStickerScreen.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

// The tests here call screen handlers directly instead of tapping. A wait has to show that the
// right screen is on top and taking input before its pointer is used, because a handler called
// through a null TopReady result would crash the test.
class StickerEditorInWindow : public WindowTesting::GameWindowTest {
protected:
    GameController& Root() const { return *GameController::Instance(); }
    // Looked up afresh on each call and dereferenced at once, so the controller and its stack
    // named UIConstants::Screens must exist before a test calls this or TopReady.
    Zorvex::Tandrel::IViewStack& Screens() const { return *(*Root().ViewManager())[UIConstants::Screens]; }
    Screen& TheScreen() const { return scene->Service<Screen>(); }
    // The booth turns the screen to portrait: measured against the screen, not the window asked for.
    std::vector<std::string> CutOff() const {
        // The predicate is true for buttons that sit under a PhotoboothStickerItemButton, the
        // entries of the sticker menu. The suite asks for a 1280 x 720 window while the booth is
        // taller than wide, so GetParam() would give the wrong bounds here.
        return ButtonsCutOff(static_cast<float>(TheScreen().Width()), static_cast<float>(TheScreen().Height()), [](const Button& b) { return b.GetSceneObject().GetComponentInParent<PhotoboothStickerItemButton>() != nullptr; });
    }

    template <class TView>
    TView* TopReady() const {
        // Null has two meanings: the top view is of another type (or there is none), or it is
        // there but does not take input yet. That lets the same call serve as a wait condition
        // and, once the wait has passed, as the way to get the screen.
        auto* view = dynamic_cast<TView*>(Screens().TopView());
        return view && view->InputEnabled() ? view : nullptr;
    }
    // The file name carries the size of the captured frame itself. The frame is also returned, so
    // a test can compare its pixels later.
    std::shared_ptr<Texture2D> Keep(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, "photobooth-" + name + "-" + std::to_string(frame->Width()) + "x" +
                                                  std::to_string(frame->Height()));
        return frame;
    }
};

TEST_P(StickerEditorInWindow, StickersSitOnThePictureAndTheCreationKeepsThemWithoutControls) {
    // Holds both the picture to be picked and whatever the pictures folder service is given.
    // Declared first, so it outlives every later local of the test.
    TestSupport::TempDir pictures;
    {
        // A colour ramp with a dark band, so a stretched or moved picture shows.
        const int w = 900, h = 1600;
        std::vector<Color32> pixels(static_cast<size_t>(w * h));
        // Red grows with x and blue with y, both from 0 to 254 (899 * 255 / 900 and 1599 * 255 /
        // 1600 in whole numbers), and green stays 120. Rows 701 to 819 are the dark band.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[static_cast<size_t>(y * w + x)] = y > 700 && y < 820 ? Color32(20, 20, 20, 255)
                                                                            : Color32(static_cast<uint8_t>(x * 255 / w), 120,
                                                                                      static_cast<uint8_t>(y * 255 / h), 255);
        std::string error;
        const auto png = ImageCodec::EncodePng(w, h, pixels, error);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the booth reads it.
        std::ofstream(pictures.Path() / "pick.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The scene owns the picker; the reference is kept so the test can answer the pick later. The
    // downcast holds because the object was made as a ScriptedAlbumPicker in this same line.
    auto& album = static_cast<ScriptedAlbumPicker&>(scene->SetService<IAlbumPicker>(std::make_unique<ScriptedAlbumPicker>()));
    // Both services are replaced before the booth is opened, so it finds the scripted ones when it
    // asks.
    scene->SetService<IPicturesFolder>(std::make_unique<ScriptedPicturesFolder>(pictures.Path()));
    ASSERT_TRUE(RunUntil([this] { return MenuSettled(); }));
    Root().DataManager()->SetSelectedTeam("AMB");

    // Sends the current mode straight to the booth by its menu state. The menu has to be settled
    // first, hence the wait above.
    Root().ModeManager()->CurrentMode()->LoadAssets({std::any(MenuState::Photobooth)});
    ASSERT_TRUE(RunUntil([this] { return MenuSettled() && TopReady<PhotoboothRootMenuScreen>(); }));
    // The click goes first and the path is handed to the picker after it, in the order a person
    // would cause them.
    TopReady<PhotoboothRootMenuScreen>()->OnAlbumClicked();
    album.Pick((pictures.Path() / "pick.png").string());
    ASSERT_TRUE(RunUntil([this] { return TopReady<PhotoboothCameraSelectScreen>() != nullptr; }));
    // The screen already takes input here; these frames give the picked picture time to show
    // before it is accepted.
    for (int frame = 0; frame < 30; ++frame) scene->Step();
    TopReady<PhotoboothCameraSelectScreen>()->OnPostCameraAcceptClicked();
    ASSERT_TRUE(RunUntil([this] { return TopReady<PhotoboothStickerScreen>() != nullptr; }));
    auto* editor = TopReady<PhotoboothStickerScreen>();

    // Read only now, with the editor open, since the booth has turned the screen by this point.
    // The sticker positions and the size of the creation are both checked against these values.
    const int W = TheScreen().Width(), H = TheScreen().Height();
    ASSERT_LT(W, H) << "the booth is portrait";
    editor->OnStickerButtonClicked();
    for (int frame = 0; frame < 40; ++frame) scene->Step();
    // Compared with an empty list rather than by count, so a failure prints the names of the
    // buttons cut off.
    EXPECT_EQ(CutOff(), std::vector<std::string>{});
    Keep("sticker-menu");

    // Fractions of the screen's width and height. On a 720 x 1280 screen the first would be at
    // (216, 921.6).
    const glm::vec2 spots[] = {{0.3f, 0.72f}, {0.72f, 0.62f}, {0.45f, 0.4f}, {0.3f, 0.22f}};
    const auto& menu = editor->ItemButtons();
    // Four stickers are taken six entries apart, at 0, 6, 12 and 18. With at least 20 entries the
    // remainder below never wraps, so they are four different entries.
    ASSERT_GE(menu.size(), 20u);
    for (size_t i = 0; i < std::size(spots); ++i) {
        editor->OnItemSelected(menu[i * 6 % menu.size()]->ButtonData());
        editor->CurrentItem()->GetTransform().SetPosition({spots[i].x * W, spots[i].y * H, 0.0f});
        // The last sticker is left unplaced, so it is still the current item when the picture is
        // taken and the creation is accepted.
        if (i + 1 < std::size(spots)) editor->OnStickerPlacedClicked();
    }
    for (int frame = 0; frame < 40; ++frame) scene->Step();
    EXPECT_EQ(CutOff(), std::vector<std::string>{});
    // The reference for the pixel comparison below, so it has to be taken before the accept click
    // leaves the editor.
    const auto shown = Keep("stickers");

    editor->OnAcceptButtonClicked();
    ASSERT_TRUE(RunUntil([this] { return TopReady<PhotoboothCompleteScreen>() != nullptr; }, 300));
    const auto file = scene->Service<Application>().PersistentDataPath() / "PhotoboothFinal_1.png";
    // A missing file gives an empty byte list here, which then goes to the LoadImage assertion.
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Texture2D creation(1, 1, "creation");
    ASSERT_TRUE(creation.LoadImage(bytes));
    WindowTesting::KeepForLooking(creation, "photobooth-creation-" + std::to_string(W) + "x" + std::to_string(H));
    // Both sizes must match before going on: the loop below reads the same x and y from the
    // creation and from the screen picture.
    ASSERT_EQ(creation.Width(), W);
    ASSERT_EQ(creation.Height(), H);
    // The stickers are on the creation where they were on the screen.
    for (size_t i = 0; i < std::size(spots); ++i) {
        // The point is the position the sticker was given, cut to whole pixels: on a 720 x 1280
        // screen the second is (518, 793). A distance of up to 12 is allowed for small colour
        // differences.
        const int x = static_cast<int>(spots[i].x * W), y = static_cast<int>(spots[i].y * H);
        EXPECT_LE(WindowTesting::Distance(creation.GetPixel32(x, y), shown->GetPixel32(x, y)), 12) << "sticker " << i;
    }
    for (int frame = 0; frame < 330; ++frame) scene->Step();  // the banner and the coins have played
    EXPECT_EQ(CutOff(), std::vector<std::string>{});
    Keep("complete");
}

// One size: the layout scales from the portrait reference, and a 2048 x 1536 window costs CI three
// times as long.
INSTANTIATE_TEST_SUITE_P(Window, StickerEditorInWindow, ::testing::Values(WindowTesting::WindowSize{1280, 720}),
                         WindowTesting::SizeName);

} // namespace
