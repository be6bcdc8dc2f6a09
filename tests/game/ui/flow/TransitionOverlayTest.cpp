/*
 * Checks the curtain that hides a load: its halves slide in and meet, the screen is swapped behind
 * them, and they part again. The fixture boots the shell's test screens with the real curtain and
 * finds it on top of the loading overlays. Tests start a load through the current mode, then step
 * the scene and count frames, so durations are measured in steps and not by the clock on the wall.
 * Other cases vary the screen's shape, the time scale, the curtain's parts and the moment a second
 * load begins.
 */
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/IChallengeController.h"
#include "game/ui/flow/TransitionOverlay.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace ShellTesting;
using Zorvex::Project::UI::TransitionOverlay;

namespace {

// The shell's test screens with the real curtain (registered by the game's own templates).
class TransitionOverlayTest : public ShellFixture {
protected:
    void BootToHome() {
        RegisterTemplates(true, false);
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }

    // Null both when no loading overlay is up and when the top one is of another type, so callers
    // assert before they use it.
    TransitionOverlay* Curtain() const { return dynamic_cast<TransitionOverlay*>(LoadingOverlayTop()); }

    // Steps until `done`, answering the frames it took (-1 when `maxFrames` ran out).
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 240) {
        // The condition is tested before the first step, so a state already reached answers 0.
        // With 240 it is tested after 0 to 240 steps. The -1 on running out lies below each lower
        // bound the callers check.
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (done()) return frame;
            testScene->Step();
        }
        return -1;
    }
};

TEST_F(TransitionOverlayTest, AMenuLoadIsCoveredAfterTheHalvesMeetAndUncoveredHalfASecondLater) {
    BootToHome();
    Current<MenuMode>()->LoadAssets({MenuState::Arcade});
    TransitionOverlay* curtain = Curtain();
    ASSERT_NE(curtain, nullptr) << "the real curtain replaces the shell's placeholder";
    ASSERT_NE(curtain->LoadingText(), nullptr);
    EXPECT_EQ(curtain->LoadingText()->GetText(), "LOADING...");

    // Opened a frame after the push; covered 0.1 s + 0.3 s later; the old screen stays until then.
    const int covered = FramesUntil([&] { return TopPath("Screens") == "UI/Screens/ArcadeScreen"; });
    // The 0.4 s make 24 frames at 60 a second; the three frames above that leave room for the late
    // opening and for rounding.
    EXPECT_GE(covered, 24);
    EXPECT_LE(covered, 27);
    EXPECT_TRUE(curtain->IsClosing()) << "the mode uncovers as soon as it has built the new screen";
    const int uncovered = FramesUntil([&] { return LoadingOverlayTop() == nullptr; });
    // Counted from the frame the new screen appeared, not from the start of the load: half a
    // second is 30 frames.
    EXPECT_GE(uncovered, 29);
    EXPECT_LE(uncovered, 32);
}

TEST_F(TransitionOverlayTest, TheClosedCurtainCoversTheScreenEdgeToEdgeWhateverItsShape) {
    // Switches the target on each pass, so each size has a real screen change to wait for: arcade,
    // home, arcade, home.
    bool toArcade = true;
    for (const auto& [width, height] : {std::pair{2560, 1080}, std::pair{1280, 720}, std::pair{2048, 1536}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Scene().Service<Engine::Screen>().SetSize(width, height);
        // The first size is set before the boot, the later ones on the running game, so both ways
        // of getting a size are covered.
        if (!root) BootToHome();
        Current<MenuMode>()->LoadAssets({toArcade ? MenuState::Arcade : MenuState::Default});
        const std::string next = toArcade ? "UI/Screens/ArcadeScreen" : "UI/Screens/MainMenuScreen";
        toArcade = !toArcade;
        TransitionOverlay* curtain = Curtain();
        ASSERT_NE(curtain, nullptr);
        // The wait ends on the frame the new screen appears, while the halves are closed. Stepping
        // on before the corners are read would let them part.
        ASSERT_GE(FramesUntil([&] { return TopPath("Screens") == next; }), 0) << "covered";
        std::array<glm::vec3, 4> left{}, right{};
        static_cast<const Engine::RectTransform&>(curtain->LeftImage()->GetTransform()).GetWorldCorners(left);
        static_cast<const Engine::RectTransform&>(curtain->RightImage()->GetTransform()).GetWorldCorners(right);
        // Corner 0 is the lower left and corner 2 the upper right, with half a pixel of tolerance:
        // at a width of 2560 the right half must reach 2559.5.
        EXPECT_LE(left[0].x, 0.5f) << "the left edge of the screen";
        EXPECT_GE(right[2].x, static_cast<float>(width) - 0.5f) << "the right edge of the screen";
        EXPECT_GE(left[2].x, right[0].x) << "the halves meet";
        for (const auto& half : {left, right}) {
            EXPECT_LE(half[0].y, 0.5f);
            EXPECT_GE(half[2].y, static_cast<float>(height) - 0.5f);
        }
        // The old curtain has to be gone before the next pass, or Curtain() could answer with it
        // instead of the new one.
        ASSERT_GE(FramesUntil([&] { return LoadingOverlayTop() == nullptr; }), 0);
    }
}

TEST_F(TransitionOverlayTest, OnlyTheFirstCurtainOfTheRunShowsItsBackground) {
    // Builds by hand, because BootToHome returns only when the home screen has settled, too late
    // to look at the boot curtain.
    RegisterTemplates(true, false);
    SetFirstRunFlags(true, true);
    Build();
    TransitionOverlay* first = nullptr;
    // The condition also stores what it finds, so first points to the curtain of the very frame
    // that ended the wait.
    ASSERT_TRUE(testScene->RunUntil([&] { return (first = Curtain()) != nullptr; }, 120, "the boot curtain"));
    // Five frames are well short of the 24 or so that covering takes, so the same curtain should
    // still be on top.
    testScene->Step(5);
    ASSERT_EQ(Curtain(), first) << "still sliding in";
    ASSERT_NE(first->Background(), nullptr);
    EXPECT_TRUE(first->Background()->IsActiveSelf());
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    Current<MenuMode>()->LoadAssets({MenuState::Arcade});
    TransitionOverlay* second = Curtain();
    ASSERT_NE(second, nullptr);
    testScene->Step(5);
    ASSERT_EQ(Curtain(), second) << "still sliding in";
    EXPECT_FALSE(second->Background()->IsActiveSelf());
    EXPECT_TRUE(second->GetSceneObject().IsActiveSelf()) << "yet it shows and slides like the first";
}

TEST_F(TransitionOverlayTest, AGameLoadAndTheWayBackGoThroughTheCurtain) {
    RegisterTemplates(true, false);
    SetFirstRunFlags(true, true);
    Build();
    // A controller that spawns nothing, so GameMode can be entered and settle without a real game.
    struct NoGame final : IChallengeController {
        void SpawnSceneObjects() override {}
        void Dispose() override {}
    };
    root->ChallengeControllers().Register(ChallengeType::Kicking,
                                          [](std::shared_ptr<ChallengeGoalData>) { return std::make_unique<NoGame>(); });
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    auto goal = std::make_shared<ChallengeGoalData>();
    // The goal, the argument of ChangeMode and the registration above all name Kicking, the type
    // the controller is registered under.
    goal->assignedChallengeType = ChallengeType::Kicking;
    root->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Kicking});
    // No step lies between the mode change and this check: the curtain must be up at once, here
    // and on the way back.
    ASSERT_NE(Curtain(), nullptr);
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    root->ModeManager()->ChangeMode<MenuMode>({MenuState::Arcade});
    ASSERT_NE(Curtain(), nullptr);
    ASSERT_TRUE(RunUntilSettled<MenuMode>("back in the arcade"));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/ArcadeScreen");
}

// Without any one of its pictures the curtain still covers, opens and closes.
class TransitionOverlayWithoutPart : public TransitionOverlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TransitionOverlayWithoutPart, StillCoversAndUncovers) {
    // A string of its own lets the lambda keep the name and makes the comparisons below compare
    // text, not pointers.
    const std::string missing = GetParam();
    testScene->RegisterTemplate(std::string(AssetPaths::UI::TransitionOverlay), [missing](Engine::Scene& s) -> Engine::SceneObject& {
        Engine::SceneObject& root = Zorvex::Project::UI::FlowBuilders::TransitionOverlay(s);
        auto* curtain = root.GetComponent<TransitionOverlay>();
        if (missing == "LeftImage") curtain->SetLeftImage(nullptr);
        if (missing == "RightImage") curtain->SetRightImage(nullptr);
        if (missing == "LoadingText") curtain->SetLoadingText(nullptr);
        // The setters take away the curtain's reference; this also switches off the child of that
        // name, so the part is neither driven nor shown.
        for (Engine::Transform* child : root.GetTransform().Children())
            if (child->GetSceneObject().Name() == missing) child->GetSceneObject().SetActive(false);
        return root;
    });
    BootToHome();
    Current<MenuMode>()->LoadAssets({MenuState::Arcade});
    // A full run takes at most about 59 frames, 27 to cover and 32 to uncover, so 90 leaves room
    // while a curtain that hangs still fails.
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade", 90));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/ArcadeScreen");
}

INSTANTIATE_TEST_SUITE_P(Parts, TransitionOverlayWithoutPart, ::testing::Values("LeftImage", "RightImage", "LoadingText"));

TEST_F(TransitionOverlayTest, RunsOnUnscaledTimeSoALoadFromAPausedGameGoesOn) {
    BootToHome();
    // Set after the boot, so it touches this load alone. A curtain on scaled time would not move
    // at all, and the 90 frames would run out.
    Engine::Time::SetTimeScale(0.0f);
    Current<MenuMode>()->LoadAssets({MenuState::Arcade});
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade at time scale 0", 90));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/ArcadeScreen");
}

TEST_F(TransitionOverlayTest, ALoadStartedWhileTheCurtainClosesIsCoveredByAFreshOne) {
    BootToHome();
    MenuMode* menu = Current<MenuMode>();
    menu->LoadAssets({MenuState::Arcade});
    TransitionOverlay* first = Curtain();
    ASSERT_TRUE(testScene->RunUntil([&] { return first->IsClosing(); }, 60, "the first curtain closing"));
    // Five of the roughly 30 closing frames, so the second load starts while the first curtain is
    // still on its way out.
    testScene->Step(5);
    menu->LoadAssets({MenuState::Default});
    // The limit is higher than for a single load, as the rest of the first closing may come before
    // a full run of about 59 frames.
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen again", 120));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
}

} // namespace
