// The avatar screenshot's preview drawn in a window at both reference sizes over a picture of the
// screen below it, kept as pictures when KORVO_CAPTURE_DIR names a folder.
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/screenshot/AvatarScreenshotOverlay.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

using WindowTesting::WindowSize;

// There is no SetUp here, so the test itself has to wait for the menu before it touches a view
// stack.
class AvatarScreenshotInWindow : public WindowTesting::GameWindowTest {
protected:
    GameController& Root() const { return *GameController::Instance(); }
    Zorvex::Tandrel::IViewStack& Stack(std::string_view name) const { return *(*Root().ViewManager())[name]; }
    // The condition is asked before each step and once more at the end, so a state reached by the
    // very last frame still counts. With 0 frames it only reports the present state.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) scene->Step();
        return done();
    }
    // The rectangle of an element in screen pixels.
    static std::array<glm::vec3, 4> Corners(const SceneObject& object) {
        std::array<glm::vec3, 4> corners;
        // The cast is unchecked: pass only elements that have a RectTransform.
        static_cast<const RectTransform&>(object.GetTransform()).GetWorldCorners(corners);
        return corners;
    }
    // For "preview" at the smaller size this gives avatar-screenshot-preview-1280x720.
    std::string Name(const std::string& what) const {
        return "avatar-screenshot-" + what + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
};

TEST_P(AvatarScreenshotInWindow, ThePreviewShowsThePictureWithBothButtonsOnTheScreen) {
    ASSERT_TRUE(RunUntil(
        [this] {
            const auto* mode = dynamic_cast<const MenuMode*>(Root().ModeManager()->CurrentMode());
            return mode && mode->IsReady() && !mode->Curtain() && !Stack(UIConstants::LoadingOverlay).TopView();
        },
        900));
    // Taken before the overlay is pushed, so the picture holds the menu alone and not the preview
    // that will show it.
    const auto picture = scene->Service<ScreenCapture>().CaptureNow();
    auto* preview = Stack(UIConstants::Overlays).Push<AvatarScreenshotOverlay>(Root().GetAsset<Template>(AssetPaths::UI::AvatarScreenshotOverlay));
    ASSERT_NE(preview, nullptr);
    preview->SetDisplayImage(picture);
    // The overlay does not take input from the moment it is pushed, so the test allows it up to
    // 120 frames before going on.
    ASSERT_TRUE(RunUntil([preview] { return preview->InputEnabled(); }, 120));
    for (int frame = 0; frame < 30; ++frame) scene->Step();  // the buttons' pop

    const int W = GetParam().width, H = GetParam().height;
    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    WindowTesting::KeepForLooking(*frame, Name("preview"));
    // A tenth of the screen must differ from the corner pixel, 314572 pixels at 2048x1536, which
    // an evenly coloured frame cannot reach.
    EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, W, H, frame->GetPixel32(2, 2), 20), W * H / 10);
    for (const char* name : {"SaveButton", "CancelButton"}) {
        const Transform* button = preview->GetTransform().Find(name);
        // Fatal, so the code after the loop can use SaveButton again without a null check.
        ASSERT_NE(button, nullptr) << name;
        const auto corners = Corners(button->GetSceneObject());
        EXPECT_GE(corners[0].x, 0.0f) << name;
        EXPECT_GE(corners[0].y, 0.0f) << name;
        EXPECT_LE(corners[2].x, static_cast<float>(W)) << name;
        EXPECT_LE(corners[2].y, static_cast<float>(H)) << name;
    }
    // The picture stays clear of the buttons.
    const Transform* frameObject = preview->GetTransform().Find("Content/ScreenshotContainer");
    ASSERT_NE(frameObject, nullptr);
    const Transform* save = preview->GetTransform().Find("SaveButton");
    // Screen y grows upwards: corner 0 is the bottom of the picture's container and corner 1 the
    // top of the button. With the button's top at 120 the container has to begin above 120, and
    // merely touching fails.
    EXPECT_GT(Corners(frameObject->GetSceneObject())[0].y, Corners(save->GetSceneObject())[1].y);

    // Subscribed before the press, since a handler added later would miss an event raised by it.
    // It reports success at once, so the result can be drawn without the test saving a picture.
    preview->OnSaveSelected += [](AvatarScreenshotOverlay& overlay) { overlay.ShowSaveResult(true); };
    preview->OnConfirmPressed();
    for (int frame = 0; frame < 40; ++frame) scene->Step();
    // This last picture is only kept for looking at; no expectation is made of it.
    WindowTesting::KeepForLooking(*scene->Service<ScreenCapture>().CaptureNow(), Name("saved"));
}

INSTANTIATE_TEST_SUITE_P(Window, AvatarScreenshotInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
