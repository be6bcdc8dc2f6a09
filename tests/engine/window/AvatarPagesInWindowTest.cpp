// A page of costume thumbnails drawn in a window at both reference sizes, each picture rendered
// through the shared avatar renderer, kept as pictures when KORVO_CAPTURE_DIR names a folder.
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/pages/AvatarPage.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

using WindowTesting::WindowSize;

// Has no behaviour of its own; it gives the loading routine a component to run on.
struct Host final : Component {};

class AvatarPagesInWindow : public WindowTesting::GameWindowTest {
protected:
    GameController& Root() const { return *GameController::Instance(); }
    // Counts frames rather than time. The condition is tested before each step, so one that
    // already holds costs no frame, and once more at the end, so the last step still counts. It is
    // asked again after it first succeeds and must therefore stay true.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) scene->Step();
        return done();
    }
};

TEST_P(AvatarPagesInWindow, EachThumbnailShowsItsOwnPictureInItsLook) {
    ASSERT_TRUE(RunUntil(
        [this] {
            // The cast gives null while another mode is current, so the wait goes on until the
            // menu is ready and its curtain is gone.
            const auto* mode = dynamic_cast<const MenuMode*>(Root().ModeManager()->CurrentMode());
            return mode && mode->IsReady() && !mode->Curtain();
        },
        900));
    Canvas* canvas = Zorvex::Tandrel::UIRoot::Canvas();
    ASSERT_NE(canvas, nullptr);
    namespace Build = UI::Build;
    Engine::Image& room = Build::ImagePanel(*scene, "Room", &canvas->GetTransform(), Build::Placement::Fill(), {0.15f, 0.22f, 0.35f, 1});
    SceneObject& strip = Build::Panel(*scene, "Strip", &room.GetTransform(), Build::Placement::At({0.5f, 0.0f}, {-600, 380}, {0, 0}));
    Host* host = strip.AddComponent<Host>();
    // Serves as the pattern button handed to the page below; it stays inactive so that it does not
    // show in the picture itself.
    SceneObject* copy = scene->Instantiate(Root().GetAsset<Template>(AssetPaths::UI::AvatarPages::CostumeButton), &room.GetTransform());
    ASSERT_NE(copy, nullptr);
    copy->SetActive(false);

    SceneObject& eye = Build::Panel(*scene, "ButtonAvatar", &room.GetTransform(), Build::Placement::Centred({0, 0}, {0, 0}));
    // Inactive while the renderer gets its template, size, colour and framing, so it starts with
    // all of them in place. Its target is read only after activation.
    eye.SetActive(false);
    auto* renderer = eye.AddComponent<ObjectRenderer3D>();
    renderer->SetTargetTemplate(Resources::LoadTemplate(AvatarCustom::TemplatePath));
    renderer->SetRenderSize(512, 512);
    renderer->SetBackgroundColor({0.85f, 0.9f, 1.0f, 1.0f});
    AvatarPage::FrameThumbnailRenderer(*renderer);
    eye.AddComponent<PlayAvatarAnimation>();
    eye.SetActive(true);
    ASSERT_NE(renderer->Target(), nullptr);

    CostumeManager& costumes = CostumeManager::Instance();
    const std::vector<Zorvex::Vimble::AvatarOutfitData> catalogue = costumes.GetAvatarOutfits();
    // The highest catalogue index used below is 11.
    ASSERT_GE(catalogue.size(), 12u);
    // The first outfit is owned and the second both owned and new, while the other three are left
    // as they were, so the page shows buttons in different states.
    costumes.AddAvatarOutfitToOwned(catalogue[0].ID);
    costumes.AddAvatarOutfitToOwned(catalogue[1].ID);
    costumes.AddOutfitToNew(catalogue[1].ID);
    // The count belongs to the class and not to one page, so 5 would carry over to later pages;
    // the last statement of the test puts the default back.
    AvatarPage::SetAvatarsPerPage(5);
    AvatarPage page(strip.GetTransform(), *copy->GetComponent<AvatarSelectorSingle>());
    std::optional<Zorvex::Vimble::AvatarOutfitData> removed;
    for (int i : {0, 1, 9, 10, 11}) page.AddItemToPage(catalogue[static_cast<size_t>(i)], removed);
    const std::vector<AvatarSelectorSingle*> buttons = page.AvatarButtons();
    // Steps of 300 put the five buttons at 0 to 1200 within the strip, which itself starts 600
    // left of the middle, so the row is centred.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->GetTransform().SetLocalPosition({static_cast<float>(i) * 300.0f, 0, 0});
    // Button 3 holds catalogue entry 10, the fourth item added.
    buttons[3]->selected = true;

    bool loaded = false;
    // Subscribed before the routine starts, so the event cannot be missed however early it comes.
    page.OnPageLoaded += [&](AvatarPage&) { loaded = true; };
    (void)StartRoutine(*host, page.LoadingEnumerator(renderer->Target()->GetComponent<AvatarCustom>(), renderer));
    ASSERT_TRUE(RunUntil([&] { return loaded; }, 60));
    for (int frame = 0; frame < 40; ++frame) scene->Step();  // the selected one's rise

    const int W = GetParam().width, H = GetParam().height;
    // This picture is only kept for looking at; the checks below read the page's own textures.
    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    WindowTesting::KeepForLooking(*frame, "avatar-pages-" + std::to_string(W) + "x" + std::to_string(H));
    // Pictures of different outfits differ.
    ASSERT_EQ(page.Textures().size(), 5u);
    // Compares each pair once, 10 pairs for five pictures. All thumbnails come from one renderer
    // and one avatar, so two equal pictures would mean that a costume change did not reach the
    // drawing or that a texture was reused. A single differing pixel is enough to pass.
    for (size_t a = 0; a < 5; ++a)
        for (size_t b = a + 1; b < 5; ++b)
            EXPECT_NE(page.Textures()[a]->GetPixels32(), page.Textures()[b]->GetPixels32()) << a << " and " << b << " look alike";
    AvatarPage::SetAvatarsPerPage(AvatarPage::DEFAULT_AVATARS_PER_PAGE);
}

// The whole test runs once for each window size, as the layout and the kept picture depend on it.
INSTANTIATE_TEST_SUITE_P(Window, AvatarPagesInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
