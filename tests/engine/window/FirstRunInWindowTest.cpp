/*
 * Walks a fresh profile through the first-run screens and checks a screenshot of each stage at two
 * window sizes. The fixture clears flags the harness has set, RunUntilTop steps the scene until a
 * given screen can take input, and Look captures and checks the current frame. The single test
 * chains these in order, because each screen is reached by finishing the one before it. It ends by
 * comparing two renders of the preview, taken before and after a colour change.
 */
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/firstrun/FTUXGenderSelectionScreen.h"
#include "game/avatar/firstrun/FTUXTeamSelectionScreen.h"
#include "game/avatar/spawners/CostumePreviewButton.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

using WindowTesting::WindowSize;

// The first run in the window from a fresh profile: the team selection, the line-up of the look
// selection and its colour stage, each drawn, none cutting off a button a tap can reach.
class FirstRunInWindow : public WindowTesting::GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only, so this body still runs
        // after a skip, with no scene made.
        if (!scene) return;
        // StartGame sets these flags to 1 to get past the first run. They are deleted here before
        // a frame has been stepped, while the FTUXTutorial flag stays set.
        for (const char* flag : {"__cftux", "__cftuxNew"}) scene->FindService<PrefsStore>()->DeleteKey(flag);
    }

    // None before the boot has made the stacks.
    Zorvex::Tandrel::View* Top() const {
        const GameController* root = GameController::Instance();
        Zorvex::Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
        Zorvex::Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
        return screens ? screens->TopView() : nullptr;
    }
    // False before the stacks exist, but Top() is null then too, so RunUntilTop keeps waiting.
    bool CurtainUp() const {
        const GameController* root = GameController::Instance();
        Zorvex::Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
        Zorvex::Tandrel::IViewStack* curtain = views ? (*views)[UIConstants::LoadingOverlay] : nullptr;
        return curtain && curtain->TopView();
    }
    template <class TView>
    TView* RunUntilTop(int frames = 900) {
        for (int frame = 0; frame < frames; ++frame) {
            // Being on top is not enough: a view that is closing, has its input off or lies under
            // the curtain is stepped past until it can be used.
            if (auto* view = dynamic_cast<TView*>(Top()); view && !view->IsClosing() && view->InputEnabled() && !CurtainUp())
                return view;
            scene->Step();
        }
        return nullptr;
    }


    void Look(const std::string& name) {
        const int W = GetParam().width, H = GetParam().height;
        const auto frame = scene->Service<ScreenCapture>().CaptureNow();
        // W and H bound the pixel scan below, so the capture has to be as wide as the window asked
        // for.
        ASSERT_EQ(frame->Width(), W);
        WindowTesting::KeepForLooking(*frame, "firstrun-" + name + "-" + std::to_string(W) + "x" + std::to_string(H));
        // The pixel at (2, 2) stands for the background, and more than a fiftieth of the picture
        // must differ from it: over 18432 pixels at 1280x720.
        EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, W, H, frame->GetPixel32(2, 2), 20), W * H / 50) << name;
        // Comparing with an empty list, rather than testing a count, makes a failure print the
        // names of the buttons.
        EXPECT_EQ(ButtonsCutOff(), std::vector<std::string>{}) << name << " cuts off buttons";
    }
};

TEST_P(FirstRunInWindow, EachStageIsDrawnWithEveryButtonOnTheScreen) {
    auto* teams = RunUntilTop<FTUXTeamSelectionScreen>();
    ASSERT_NE(teams, nullptr);
    Look("team");
    ASSERT_FALSE(teams->TeamToggles().empty());
    TeamToggleControl* first = teams->TeamToggles().begin()->second.Get();
    ASSERT_NE(first, nullptr);
    first->GetToggle()->SetIsOn(true);
    scene->RunFrames(30);
    Look("team-chosen");
    // The handler is called directly, so this covers the move to the next screen and not the tap
    // itself.
    teams->OnSelectButtonClicked();

    auto* look = RunUntilTop<FTUXGenderSelectionScreen>();
    ASSERT_NE(look, nullptr);
    scene->RunFrames(90);  // the line-up comes up in a second
    Look("lineup");
    look->OnGirlButtonClicked();
    scene->RunFrames(150);
    ASSERT_TRUE(look->SkinPanelShownNow());
    ASSERT_FALSE(look->SkinTones().empty());
    ObjectRenderer3D* preview = look->GirlPreview() ? look->GirlPreview()->Object3D() : nullptr;
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->LastRender(), nullptr);
    // Copied by value, so the starting look is still there to compare with after the preview is
    // rendered again.
    const Texture2D before = *preview->LastRender();
    look->OnSkinToneChanged(*look->SkinTones()[4]);
    look->OnHairToneChanged(*look->HairTones()[1]);
    scene->RunFrames(30);
    Look("colours");
    // The girl is drawn again in the chosen skin and hair.
    const Texture2D& after = *preview->LastRender();
    ASSERT_EQ(after.Width(), before.Width());
    // Counts pixels whose colour moved by more than 30, so slight shading differences between the
    // two renders do not pass for a new look.
    int changed = 0;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            if (WindowTesting::Distance(after.GetPixel32(x, y), before.GetPixel32(x, y)) > 30) ++changed;
    EXPECT_GT(changed, after.Width() * after.Height() / 50) << "the preview still shows the look it started with";
}

// One wide shape (16:9) and one squarer (4:3), since a layout that fits one may push buttons off
// the other.
INSTANTIATE_TEST_SUITE_P(Window, FirstRunInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
