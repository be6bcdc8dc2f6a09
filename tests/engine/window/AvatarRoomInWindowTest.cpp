// The avatar's room, the room-theme selector and a leaderboard row's avatar drawn in a window at both reference sizes, kept as
// pictures when KORVO_CAPTURE_DIR names a folder: the room in several outfits and themes, the
// selector with its tiles, its buttons on the screen.
#include "engine/core/Scene.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/room/AvatarRoom.h"
#include "game/avatar/room/AvatarThemeSelectorOverlay.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"
#include "game/data/records/LeaderBoardsData.h"
#include "game/ui/flow/LeaderboardEntry.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "engine/resources/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

// SetUp registers one template under each of these paths and the tests load it back by the same
// constant, so both sides must keep using the constant and not a copied string.
constexpr std::string_view RoomViewPath = "Test/RoomView";
constexpr std::string_view RowViewPath = "Test/RowView";

// A plain view filled by the room element, as the my-room screen places it.
class RoomView final : public Zorvex::Tandrel::View {
public:
    // Both hooks are empty, so gaining input or focus leaves the view as its template built it.
    // The leaderboard row test pushes this same class around a different template.
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
};

// Each test pushes one view on the Overlays stack of the running game, steps a fixed number of
// frames and then judges the captured picture. SetUp has brought the menu to rest before that, so
// no curtain or loading view is mixed into the pixels.
class AvatarRoomInWindow : public WindowTesting::GameWindowTest {
protected:
    void SetUp() override {
        WindowTesting::GameWindowTest::SetUp();
        // The base set-up can leave no scene behind, and everything below dereferences it.
        if (!scene) return;
        // The suite takes the selected team's room colours.
        scene->FindService<PrefsStore>()->SetString("User_Team", "QML");
        // Built only once a scene exists, hence the unique_ptr member, which then keeps the
        // template object alive until the fixture itself is destroyed.
        roomView = std::make_unique<ScopedTemplate>(std::string(RoomViewPath), [](Scene& s) -> SceneObject& {
            SceneObject& root = UI::Build::ViewRoot(s, "RoomView");
            root.AddComponent<RoomView>();
            AvatarRoomTemplates::BuildRoomView(s, &root.GetTransform(), UI::Build::Placement::Fill());
            return root;
        });
        // The row goes under a root that carries RoomView because Push needs a view type to ask
        // for. The panel is added before the row and fills the root, so the row is seen against it
        // and not against the menu.
        rowView = std::make_unique<ScopedTemplate>(std::string(RowViewPath), [](Scene& s) -> SceneObject& {
            SceneObject& root = UI::Build::ViewRoot(s, "RowView");
            root.AddComponent<RoomView>();
            UI::Build::ImagePanel(s, "Backdrop", &root.GetTransform(), UI::Build::Placement::Fill(), UI::Build::Palette::Panel);
            SceneObject& row = UI::FlowBuilders::LeaderboardEntry(s);
            row.GetTransform().SetParent(&root.GetTransform(), false);
            return root;
        });
        // A fatal failure in SetUp keeps gtest from running the test body, so no test starts on a
        // menu that is still loading.
        ASSERT_TRUE(Settle());
    }
    GameController& Root() const { return *GameController::Instance(); }
    // Both dereferences are unchecked: the game must be running and the name must be that of an
    // existing stack.
    Zorvex::Tandrel::IViewStack& Stack(std::string_view name) const { return *(*Root().ViewManager())[name]; }
    // Waits up to 900 frames for a ready menu with no curtain and nothing on the loading stack.
    // The check comes before the step, so a menu already at rest costs no frame.
    bool Settle() {
        for (int frame = 0; frame < 900; ++frame) {
            // The cast gives null while another mode, or none, is current, and the loop then
            // simply goes on stepping.
            const auto* mode = dynamic_cast<const MenuMode*>(Root().ModeManager()->CurrentMode());
            if (mode && mode->IsReady() && !mode->Curtain() && !Stack(UIConstants::LoadingOverlay).TopView()) return true;
            scene->Step();
        }
        return false;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) scene->Step();
    }
    // The size is part of the kept name, as in room-Ninja_Girl-1280x720, so the runs at the two
    // sizes do not write over each other.
    std::shared_ptr<Texture2D> Capture(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
        return frame;
    }
    // Corner 0 is held to the lower limits and the opposite corner 2 to the upper ones, with one
    // pixel of slack on every side. At a width of 1280 a right edge at 1281 passes and one at 1282
    // fails.
    bool OnScreen(const Button& button) const {
        const auto* rect = dynamic_cast<const RectTransform*>(&button.GetTransform());
        std::array<glm::vec3, 4> c;
        rect->GetWorldCorners(c);
        return c[0].x >= -1 && c[0].y >= -1 && c[2].x <= GetParam().width + 1 && c[2].y <= GetParam().height + 1;
    }

    std::unique_ptr<ScopedTemplate> roomView;
    std::unique_ptr<ScopedTemplate> rowView;
};

// The room in three outfits and two themes: each draws the suite and the avatar over most of the
// screen, and the outfits differ on screen.
TEST_P(AvatarRoomInWindow, TheRoomShowsEachOutfit) {
    Stack(UIConstants::Overlays).Push<RoomView>(Resources::LoadTemplate(RoomViewPath));
    Steps(10);
    auto* room = scene->FindObjectOfType<AvatarRoom>();
    ASSERT_NE(room, nullptr);
    const int W = GetParam().width, H = GetParam().height;
    std::vector<std::shared_ptr<Texture2D>> frames;
    // The first two looks must keep the same theme: frames 0 and 1 are compared further down, and
    // with different themes the room alone could make them differ.
    const std::vector<std::pair<std::string, AssetConstants::AvatarThemeID>> looks{
        {"Generic_Boy", AssetConstants::AvatarThemeID::Default},
        {"Ninja_Girl", AssetConstants::AvatarThemeID::Default},
        {"Lobster_Boy", AssetConstants::AvatarThemeID::Space},
    };
    for (const auto& [costume, theme] : looks) {
        // Without a theme manager the change is skipped and the costume is still swapped and
        // checked.
        if (AvatarThemeManager* themes = AvatarThemeManager::Find()) themes->ChangeTheme(theme);
        room->SwapCostume(costume);
        Steps(5);
        frames.push_back(Capture("room-" + costume));
        // The reference colour comes from the same frame, so the check holds for a theme of any
        // colour. A blank frame would count 0 unlike pixels, while at 1280x720 more than 92160 are
        // needed.
        const Color32 corner = frames.back()->GetPixel32(2, 2);
        EXPECT_GT(WindowTesting::PixelsUnlike(*frames.back(), 0, 0, W, H, corner, 20), W * H / 10) << costume;
    }
    // The middle of the screen, where the avatar stands, differs between the outfits.
    int differing = 0;
    // At 1280x720 this visits y from 180 to 532 and x from 426 to 850 in steps of 8, which is 45
    // rows of 54 samples, 2430 in all. More than 20 of them have to differ.
    for (int y = H / 4; y < H * 3 / 4; y += 8)
        for (int x = W / 3; x < W * 2 / 3; x += 8) {
            const Color32 a = frames[0]->GetPixel32(x, y), b = frames[1]->GetPixel32(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++differing;
        }
    EXPECT_GT(differing, 20) << "two outfits look alike";
}

// The selector: its tiles in a row, both buttons on the screen.
TEST_P(AvatarRoomInWindow, TheThemeSelectorFitsTheScreen) {
    auto* overlay = Stack(UIConstants::Overlays).Push<AvatarThemeSelectorOverlay>(
        Resources::LoadTemplate(AvatarThemeSelectorOverlay::TemplatePath));
    ASSERT_NE(overlay, nullptr);
    Steps(30);
    const auto frame = Capture("theme-selector");
    const int W = GetParam().width, H = GetParam().height;
    // The share asked for is half that of the room test: 46080 pixels at 1280x720.
    EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, W, H, frame->GetPixel32(2, 2), 20), W * H / 20);
    std::vector<Button*> buttons;
    overlay->GetSceneObject().GetComponentsInChildren(buttons);
    for (const char* name : {"Confirm", "Cancel"}) {
        const auto it = std::find_if(buttons.begin(), buttons.end(), [&](const Button* b) { return b->GetSceneObject().Name() == name; });
        // This has to stay fatal, since the next line dereferences the iterator.
        ASSERT_NE(it, buttons.end()) << name;
        EXPECT_TRUE(OnScreen(**it)) << name;
    }
}

// A leaderboard row shows its player's avatar at the left of the name plate.
TEST_P(AvatarRoomInWindow, ALeaderboardRowShowsItsAvatar) {
    auto* view = Stack(UIConstants::Overlays).Push<RoomView>(Resources::LoadTemplate(RowViewPath));
    ASSERT_NE(view, nullptr);
    Steps(5);
    auto* row = view->GetSceneObject().GetComponentInChildren<UI::LeaderboardEntry>();
    ASSERT_NE(row, nullptr);
    Zorvex::Vimble::LeaderBoardsData data;
    data.name = "AMB";
    data.team = "AMB";
    data.outfit = 17;
    data.skinTone = 5;
    data.gender = "Girl";
    row->Initialize(data, 2, false);
    Steps(5);
    const auto frame = Capture("leaderboard-row");
    SceneObject* avatar = scene->Find("Avatar");
    ASSERT_NE(avatar, nullptr);
    std::array<glm::vec3, 4> c;
    // The reference form of the cast throws if the avatar has no RectTransform, which gtest
    // reports as a failure.
    dynamic_cast<const RectTransform&>(avatar->GetTransform()).GetWorldCorners(c);
    // The plate's own colour is read 20 pixels to the right of the avatar, at half its height. For
    // an avatar from (100, 200) to (180, 280) that is the pixel (200, 240), and more than 80 * 80
    // / 8 = 800 pixels inside the rectangle must differ from it.
    const Color32 plate = frame->GetPixel32(static_cast<int>(c[2].x) + 20, static_cast<int>((c[0].y + c[2].y) / 2));
    const int w = static_cast<int>(c[2].x - c[0].x), h = static_cast<int>(c[2].y - c[0].y);
    EXPECT_GT(WindowTesting::PixelsUnlike(*frame, static_cast<int>(c[0].x), static_cast<int>(c[0].y), static_cast<int>(c[2].x),
                                          static_cast<int>(c[2].y), plate, 30),
              w * h / 8)
        << "no avatar drawn in the row";
}

// One size is 16:9 and the other 4:3, so the layout is tried at both shapes.
INSTANTIATE_TEST_SUITE_P(Window, AvatarRoomInWindow, ::testing::Values(WindowTesting::WindowSize{1280, 720}, WindowTesting::WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
