// The my-room screen drawn in a window at both reference sizes: as a returning player first sees
// it, wearing a costume tried on, in another room theme, and under the theme selector. Each is kept
// as a picture when KORVO_CAPTURE_DIR names a folder, and each must keep every button on screen.
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/myroom/AvatarScreen.h"
#include "game/avatar/pages/AvatarPage.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

using WindowTesting::WindowSize;

class MyRoomInWindow : public WindowTesting::GameWindowTest {
protected:
    GameController& Root() const { return *GameController::Instance(); }
    // Both lookups are dereferenced unchecked, so the name must be that of an existing stack.
    Zorvex::Tandrel::IViewStack& Stack(std::string_view name) const { return *(*Root().ViewManager())[name]; }

    // Steps a fixed number of frames with no condition, to let animations move on before a
    // picture.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene->Step();
    }

    // Waits for the home screen, stores the player's settings, and only then changes mode, so the
    // room is built from those values. The checks are EXPECT because a function that returns a
    // value cannot use ASSERT. A failed wait can therefore still return null, and callers must
    // test for it.
    AvatarScreen* Open(bool keepHint = false) {
        EXPECT_TRUE(RunUntil([this] { return MenuSettled(); }, 900)) << "the home screen";
        PrefsStore& prefs = *scene->FindService<PrefsStore>();
        prefs.SetInt("User_Gender", static_cast<int>(UserDefines::Gender::Girl));
        prefs.SetString("User_Team", "CHI");
        prefs.SetInt("Money", 420);
        Root().ModeManager()->ChangeMode<MenuMode>({std::any(MenuState::MyRoom)});
        AvatarScreen* screen = nullptr;
        EXPECT_TRUE(RunUntil(
            [&] {
                // The screen is fetched again on every frame, and the wait ends only when its
                // first page has loaded, since the tests use that page's buttons at once.
                screen = dynamic_cast<AvatarScreen*>(Stack(UIConstants::Screens).TopView());
                return screen && screen->LootboxFTUX() && screen->Page(0) && screen->Page(0)->Loaded();
            },
            900));
        // The hint is closed by default so that it does not cover the room. The mystery box test
        // keeps it, because it starts from the hint.
        if (screen && !keepHint) screen->ShowLootBoxFTUX(false);
        Run(40);
        return screen;
    }

    void Look(const std::string& name) {
        const int W = GetParam().width, H = GetParam().height;
        const auto frame = scene->Service<ScreenCapture>().CaptureNow();
        ASSERT_EQ(frame->Width(), W);
        WindowTesting::KeepForLooking(*frame, "myroom-" + name + "-" + std::to_string(W) + "x" + std::to_string(H));
        // Guards against a blank picture: more than one pixel in fifty must differ from the one
        // near the corner. At 1280 by 720 that is over 18432 pixels.
        EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, W, H, frame->GetPixel32(2, 2), 20), W * H / 50) << name;
        // Buttons inside a costume selector are exempt from the cut-off check, as the strip they
        // sit in may run past the edge. The comparison with an empty list makes a failure print
        // the offending buttons.
        EXPECT_EQ(ButtonsCutOff(static_cast<float>(W), static_cast<float>(H), [](const Button& b) { return b.GetSceneObject().GetComponentInParent<AvatarSelectorSingle>() != nullptr; }), std::vector<std::string>{}) << name << " cuts off buttons";
    }

};

// One screen is carried through all four pictures, so the states add up: the theme selector opens
// over the pirate ship room with the costume still tried on.
TEST_P(MyRoomInWindow, TheRoomItsOutfitsAndThemesFitTheWindow) {
    AvatarScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Look("first");

    // A locked costume tried on, raised in the strip.
    AvatarSelectorSingle* locked = screen->Page(0)->AvatarButtons().back();
    ASSERT_NE(locked, nullptr);
    locked->OnCostumeSelected();
    Run(60);
    Look("tried-on");

    auto* themes = dynamic_cast<AvatarThemeManager*>(Root().AvatarThemeManager());
    ASSERT_NE(themes, nullptr);
    themes->ChangeTheme(AssetConstants::AvatarThemeID::PirateShip);
    Run(30);
    Look("pirate-ship");

    screen->OpenThemeSelector();
    Run(40);
    Look("theme-selector");
}

// A new player's first mystery box, opened from its hint: the box with its question mark in the
// middle, the price under it, as every later box.
TEST_P(MyRoomInWindow, TheFirstMysteryBoxIsDrawnWhole) {
    AvatarScreen* screen = Open(/*keepHint=*/true);
    ASSERT_NE(screen, nullptr);
    // Confirms that the hint is really active before the click, otherwise a later box would be
    // tested instead of the first.
    ASSERT_TRUE(screen->InLootBoxFTUX());
    screen->LootBoxClick();
    Run(60);
    Look("first-box");
    const float W = static_cast<float>(GetParam().width), H = static_cast<float>(GetParam().height);
    for (const char* name : {"LootboxRender", "PurchasePrice"}) {
        const SceneObject* piece = scene->Find(name);
        ASSERT_NE(piece, nullptr) << name;
        std::array<glm::vec3, 4> corners;
        // Corners 0 and 2 are diagonal opposites, so their difference is the size and their
        // average the centre. In a window 1280 wide, a piece must be narrower than 640 and centred
        // within 64 of x = 640.
        static_cast<const RectTransform&>(piece->GetTransform()).GetWorldCorners(corners);
        EXPECT_LT(corners[2].x - corners[0].x, W * 0.5f) << name << " is not stretched over the screen";
        EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, W * 0.5f, W * 0.05f) << name << " stands in the middle";
        EXPECT_LT(corners[2].y - corners[0].y, H * 0.5f) << name;
    }
}

// One wide 16:9 window and one 4:3 window, so a layout that fits only one shape is caught.
INSTANTIATE_TEST_SUITE_P(Window, MyRoomInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
