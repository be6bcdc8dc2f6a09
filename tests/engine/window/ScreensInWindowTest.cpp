// Every menu screen and overlay drawn in a window at a wide, a 4:3 and a narrow size, each kept as
// a picture when KORVO_CAPTURE_DIR names a folder (to look at), each checked to draw more than its
// clear, to keep its buttons on the screen and to draw every text readably on what it stands on.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/ResourceStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowService.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/GameScene.h"
#include "game/GameStartup.h"
#include "game/shell/MenuMode.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/flow/GameOverScreen.h"
#include "game/ui/flow/TutorialOverlay.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/TextContrast.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <vector>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

struct Shown {
    std::string name;
    std::string_view stack;  // empty: a menu state
    std::string_view path;
    MenuState state = MenuState::Default;
    bool sparse = false;  // a dimmed backdrop with little on it
    ChallengeType game = ChallengeType::Kicking;  // the game-over modal's game
    int previousBest = 30;                        // and the best its score of 12 is measured against
};

const std::vector<Shown>& Everything() {
    using UI = AssetPaths::UI;
    using General = AssetPaths::Game::General;
    static const std::vector<Shown> all{
        {"home", {}, {}, MenuState::Default},
        {"arcade", {}, {}, MenuState::Arcade},
        {"weekly", {}, {}, MenuState::WeeklyChallenges},
        {"post-weekly", {}, {}, MenuState::PostWeeklyChallenges},
        {"settings", UIConstants::Overlays, UI::SettingsOverlay},
        {"menu", UIConstants::Overlays, UI::MenuOverlay},
        {"check-in", UIConstants::Modals, UI::VIPCheckinOverlay},
        {"loot-box", UIConstants::Overlays, UI::LootBoxOverlay},
        {"purchase-confirm", UIConstants::Overlays, Zorvex::Project::UI::CoinsTemplates::PurchaseConfirmOverlayPath},
        {"insufficient-coins", UIConstants::Overlays, UI::InsufficientCoinsOverlay},
        {"rate-me", UIConstants::Overlays, UI::RateMeOverlay},
        {"survey", UIConstants::Overlays, Zorvex::Project::UI::OverlaysTemplates::SurveyOverlayPath},
        {"nsf", UIConstants::Overlays, Zorvex::Project::UI::OverlaysTemplates::NSFOverlayPath},
        {"player-card", UIConstants::Overlays, Zorvex::Project::UI::OverlaysTemplates::PlayerCardOverlayPath},
        {"permission", UIConstants::Overlays, UI::RequestPermissionOverlay},
        {"info", UIConstants::Modals, Zorvex::Project::UI::OverlaysTemplates::InfoModalPath},
        {"confirm", UIConstants::Modals, Zorvex::Project::UI::OverlaysTemplates::GenericConfirmOverlayPath},
        {"loading", UIConstants::Overlays, UI::LoadingOverlay, MenuState::Default, true},
        {"drive-results", UIConstants::Modals, Zorvex::Project::UI::OverlaysTemplates::DriveResultsOverlayPath},
        {"practice-results", UIConstants::Modals, Zorvex::Project::UI::OverlaysTemplates::PracticeResultsOverlayPath},
        {"play-now", UIConstants::Modals, UI::PlayNowScreen},
        {"game-over", UIConstants::Modals, UI::GameOverScreen},
        {"game-over-new-best", UIConstants::Modals, UI::GameOverScreen, MenuState::Default, false, ChallengeType::Throwing, 5},
        {"leaderboard", UIConstants::Modals, UI::LeaderboardScreen},
        {"pause", UIConstants::Modals, General::PauseOverlay},
        {"hud", UIConstants::Overlays, General::PlayNowOverlay},
        {"how-to-play", UIConstants::Modals, General::TutorialOverlay},
        {"play-picker", UIConstants::Modals, AssetPaths::Game::Drive::PlaySelector},
    };
    return all;
}

using WindowTesting::WindowSize;

class ScreensInWindow : public WindowTesting::GameWindowTest {
protected:
    GameController& Root() const { return *GameController::Instance(); }
    Zorvex::Tandrel::IViewStack& Stack(std::string_view name) const { return *(*Root().ViewManager())[name]; }

    bool RunUntilMenuSettled() {
        return RunUntil([this] { return MenuSettled(); });
    }

    void Show(const Shown& shown) {
        if (shown.stack.empty()) {
            Root().ModeManager()->ChangeMode<MenuMode>({std::any(shown.state)});
            ASSERT_TRUE(RunUntilMenuSettled()) << shown.name;
            for (int frame = 0; frame < 60; ++frame) scene->Step();  // the tiles pop in one after another
        } else if (shown.path == AssetPaths::UI::GameOverScreen) {
            const auto goal = Root().ChallengeManager().GetPlayNowChallenge(shown.game);
            ASSERT_NE(goal, nullptr);
            ASSERT_NE(UI::GameOverScreen::ShowGameOverButtons(*goal, 12, shown.previousBest), nullptr);
        } else if (shown.path == AssetPaths::UI::SettingsOverlay) {
            ASSERT_NE(Root().GetSettingsOverlay(), nullptr);
        } else {
            auto* view = Stack(shown.stack).Push<Zorvex::Tandrel::View>(Root().GetAsset<Template>(shown.path));
            ASSERT_NE(view, nullptr) << shown.name;
            // The how-to-play pictures come with the game that opens them.
            if (auto* tutorial = dynamic_cast<UI::TutorialOverlay*>(view)) tutorial->Initialize(UI::TutorialOverlay::TutorialType::Running);
        }
        for (int frame = 0; frame < 30; ++frame) scene->Step();  // past the opening animations (0.35 s)
    }

    // The view just shown, whose texts are checked.
    const Engine::SceneObject* Top(const Shown& shown) const {
        const Zorvex::Tandrel::View* view =
            Stack(shown.stack.empty() ? std::string_view(UIConstants::Screens) : shown.stack).TopView();
        return view ? &view->GetSceneObject() : nullptr;
    }

    // The shown view's texts that do not stand out from what they are drawn on: the frame is drawn
    // once more without them to see what is behind.
    std::vector<std::string> HardToRead(const Shown& shown) {
        const Engine::SceneObject* top = Top(shown);
        if (!top) return {"no view is shown"};
        const std::vector<Engine::Text*> texts = WindowTesting::ShownTexts(*top);
        for (Engine::Text* text : texts) text->SetEnabled(false);
        const auto bare = scene->Service<ScreenCapture>().CaptureNow();
        for (Engine::Text* text : texts) text->SetEnabled(true);
        return WindowTesting::HardToRead(texts, *bare);
    }

    // The shown view's plain coloured boxes where a generated picture belongs: images without a
    // sprite bigger than a line, other than what covers the whole screen (dims and backdrops) or
    // runs along a whole side of it.
    std::vector<std::string> PlainSlabs(const Shown& shown) const {
        const Engine::SceneObject* top = Top(shown);
        if (!top) return {"no view is shown"};
        const float W = static_cast<float>(GetParam().width), H = static_cast<float>(GetParam().height);
        std::vector<Engine::Image*> images;
        top->GetComponentsInChildren(images);
        std::vector<std::string> slabs;
        for (const Engine::Image* image : images) {
            if (!image->IsActiveAndEnabled() || image->ActiveSprite()) continue;
            if (image->DrawColor().a * Engine::CanvasGroup::EffectiveAlpha(image->GetSceneObject()) < 0.5f) continue;
            std::array<glm::vec3, 4> corners;
            image->GetRectTransform()->GetWorldCorners(corners);
            const float w = corners[2].x - corners[0].x, h = corners[2].y - corners[0].y;
            if (w * h >= 0.9f * W * H) continue;
            const float canvasUnit = H / std::max(1.0f, static_cast<float>(Engine::Screen::HeadlessHeight));
            // Lines, and the bars that run along a whole side of the screen.
            if (std::min(w, h) < 30.0f * canvasUnit || w >= 0.98f * W || h >= 0.98f * H) continue;
            // A bar's fill shows how far something has come, in its own plain colour.
            if (image->GetType() == Engine::Image::Type::Filled) continue;
            slabs.push_back(image->GetSceneObject().Name());
        }
        return slabs;
    }

    void Hide(const Shown& shown) {
        if (shown.stack.empty()) return;
        Stack(shown.stack).Clear();
        scene->Step();
    }

};

TEST_P(ScreensInWindow, EachScreenDrawsMoreThanItsBackground) {
    ASSERT_TRUE(RunUntilMenuSettled());
    const int W = GetParam().width, H = GetParam().height;
    for (const Shown& shown : Everything()) {
        Show(shown);
        const auto frame = scene->Service<ScreenCapture>().CaptureNow();
        ASSERT_EQ(frame->Width(), W);
        WindowTesting::KeepForLooking(*frame, "screen-" + shown.name + "-" + std::to_string(W) + "x" + std::to_string(H));
        const Color32 corner = frame->GetPixel32(2, 2);
        EXPECT_GT(WindowTesting::PixelsUnlike(*frame, 0, 0, W, H, corner, 20), shown.sparse ? W * H / 500 : W * H / 50)
            << shown.name << " draws nothing";
        EXPECT_EQ(ButtonsCutOff(), std::vector<std::string>{}) << shown.name << " cuts off buttons";
        EXPECT_EQ(HardToRead(shown), std::vector<std::string>{}) << shown.name << " has texts hard to read";
        EXPECT_EQ(PlainSlabs(shown), std::vector<std::string>{}) << shown.name << " draws plain boxes";
        Hide(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ScreensInWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}, WindowSize{500, 700}),
                         WindowTesting::SizeName);

} // namespace
