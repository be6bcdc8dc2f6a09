#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/core/hud/PlayTransitionHandler.h"
#include "game/ui/flow/GameOverScreen.h"
#include "game/ui/flow/GamePauseOverlay.h"
#include "tests/game/core/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace HudTesting;
using Zorvex::Project::UI::GameOverScreen;
using Zorvex::Project::UI::GamePauseOverlay;

namespace {

class BaseGameOverlayViewTest : public HudFixture {
protected:
    GamePauseOverlay* OpenPause() {
        if (!TapInHud("PauseButton")) return nullptr;
        return hud->PauseMenu();
    }
    float PauseX() const { return Element("PauseButton")->GetComponent<Engine::RectTransform>()->AnchoredPosition().x; }
};

struct PauseCase {
    float before;    // the time scale the game ran at
    float restored;  // what a resume gives back
};

class PauseResume : public BaseGameOverlayViewTest, public ::testing::WithParamInterface<PauseCase> {};

// Time stands still while the menu is open and comes back after the frame of the choice, to the
// scale the game ran at (a stopped game resumes at 1).
TEST_P(PauseResume, StopsTimeUntilTheEndOfTheFrameOfTheChoice) {
    OpenHud();
    Engine::Time::SetTimeScale(GetParam().before);
    GamePauseOverlay* menu = OpenPause();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(hud->IsPaused());
    EXPECT_FALSE(hud->PauseButton()->Interactable());
    testScene->Step(20);
    EXPECT_EQ(TimeScale(), 0.0f);

    hud->OnPauseResumeClicked();
    EXPECT_EQ(TimeScale(), 0.0f) << "the choice's own frame still runs with time stopped";
    testScene->Step();
    EXPECT_EQ(TimeScale(), GetParam().restored);
    EXPECT_TRUE(hud->PauseButton()->Interactable());
    EXPECT_TRUE(heard.empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, PauseResume,
                         ::testing::Values(PauseCase{1.0f, 1.0f}, PauseCase{0.5f, 0.5f}, PauseCase{0.0f, 1.0f}));

TEST_F(BaseGameOverlayViewTest, PlayInThePauseMenuResumesTheGame) {
    OpenHud();
    ASSERT_NE(OpenPause(), nullptr);
    ASSERT_TRUE(TapInTopModal("MessageBackground/PlayButton"));
    testScene->Step(30);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Stack("Modals")->TopView(), nullptr);
    EXPECT_TRUE(heard.empty());
}

// Restart is heard only once the menu has finished closing, so the restarted game never sees it.
TEST_F(BaseGameOverlayViewTest, RestartIsHeardAfterThePauseMenuHasClosed) {
    OpenHud();
    GamePauseOverlay* menu = OpenPause();
    ASSERT_NE(menu, nullptr);
    bool closedBeforeRestart = false;
    menu->Closed += [&](Zorvex::Tandrel::View&) { closedBeforeRestart = heard.empty(); };
    ASSERT_TRUE(TapInTopModal("MessageBackground/ResetButton"));
    ASSERT_TRUE(RunFor(2.0f, [&] { return !heard.empty(); }, "the restart"));
    EXPECT_TRUE(closedBeforeRestart);
    EXPECT_EQ(heard, (Journal{"again"}));
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(BaseGameOverlayViewTest, QuitFromThePauseMenuIsHeardAndTimeRuns) {
    OpenHud();
    ASSERT_NE(OpenPause(), nullptr);
    ASSERT_TRUE(TapInTopModal("MessageBackground/QuitButton"));
    testScene->Step();
    EXPECT_EQ(heard, (Journal{"quit"}));
    EXPECT_EQ(TimeScale(), 1.0f);
}

// Leaving the game while paused (the stacks are cleared) leaves no frozen clock behind.
TEST_F(BaseGameOverlayViewTest, AHudDestroyedWhilePausedPutsTimeBack) {
    OpenHud();
    ASSERT_NE(OpenPause(), nullptr);
    Stack("Modals")->Clear();
    Stack("Overlays")->Clear();
    testScene->Step(2);
    EXPECT_EQ(TimeScale(), 1.0f);
}

// The pause button slides along its anchored x and comes back to where the layout put it.
TEST_F(BaseGameOverlayViewTest, ThePauseButtonSlidesOutAndBackToItsCorner) {
    OpenHud();
    const float resting = PauseX();
    EXPECT_EQ(hud->PauseRestingX(), resting);
    hud->TogglePauseButton(false);
    testScene->Step(30);
    EXPECT_NEAR(PauseX(), resting + BaseGameOverlayView::PauseSlideDistance, 0.01f);
    EXPECT_FALSE(hud->PauseButton()->Interactable());
    hud->ShowHUD();
    testScene->Step(30);
    EXPECT_NEAR(PauseX(), resting, 0.01f);
    EXPECT_TRUE(hud->PauseButton()->Interactable());
}

// Both callbacks run in order when the chevrons cover the screen, once, and not before.
TEST_F(BaseGameOverlayViewTest, TheWipeRunsSetUpThenStartWhenTheScreenIsCovered) {
    OpenHud();
    Journal calls;
    hud->TriggerTransitionEffect([&] { calls.push_back("setup"); }, [&] { calls.push_back("start"); });
    testScene->Step(20);
    EXPECT_TRUE(calls.empty()) << "the chevrons are still coming in";
    ASSERT_TRUE(RunFor(0.5f, [&] { return !calls.empty(); }, "the screen covered"));
    EXPECT_EQ(calls, (Journal{"setup", "start"}));
    testScene->Step(90);
    EXPECT_EQ(calls.size(), 2u) << "the wipe's second point raises nobody";
}

// The wipe's pictures, its backing and chevrons: off every landscape screen before and after the
// wipe, and the backing edge to edge over it when the screen is covered.
TEST_F(BaseGameOverlayViewTest, TheWipeRestsOffTheScreenAndCoversItEdgeToEdgeWhateverItsWidth) {
    OpenHud();
    const auto bounds = [this](float& left, float& right, bool backingOnly) {
        left = 1e9f;
        right = -1e9f;
        std::vector<Engine::Image*> pictures;
        hud->TransitionEffect()->GetSceneObject().GetComponentsInChildren(pictures);
        for (const Engine::Image* picture : pictures) {
            if (backingOnly && picture->GetSceneObject().Name() != "Backing") continue;
            std::array<glm::vec3, 4> corners;
            picture->GetRectTransform()->GetWorldCorners(corners);
            left = std::min(left, corners[0].x);
            right = std::max(right, corners[2].x);
        }
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Scene().Service<Engine::Screen>().SetSize(width, height);
        testScene->Step(2);
        float left = 0, right = 0;
        bounds(left, right, false);
        EXPECT_TRUE(left >= static_cast<float>(width) || right <= 0.0f) << "parked at " << left << ".." << right;
        bool covered = false;
        hud->TriggerTransitionEffect(
            [&] {
                bounds(left, right, true);
                EXPECT_LE(left, 0.0f);
                EXPECT_GE(right, static_cast<float>(width));
                covered = true;
            },
            {});
        ASSERT_TRUE(RunFor(1.0f, [&] { return covered; }, "the screen covered"));
        testScene->Step(90);
        bounds(left, right, false);
        EXPECT_LE(right, 0.0f) << "gone on the left";
    }
}

// A wipe or callout whose animation never reports still completes, so no game stalls between plays.
TEST_F(BaseGameOverlayViewTest, WipeAndCalloutCompleteWithoutTheirAnimations) {
    OpenHud();
    hud->TransitionEffect()->GetComponent<Engine::Animator>()->SetEnabled(false);
    hud->ResultCallout()->GetComponent<Engine::Animator>()->SetEnabled(false);
    Journal calls;
    hud->TriggerTransitionEffect([&] { calls.push_back("setup"); }, [&] { calls.push_back("start"); });
    hud->TriggerCalloutMessage("TOUCHDOWN!", CalloutStates::Perfect, [&] { calls.push_back("callout"); });
    ASSERT_TRUE(RunFor(PlayResultsCalloutHandler::FallbackSeconds + 0.1f, [&] { return calls.size() == 3; },
                       "both completions"));
    EXPECT_EQ(calls, (Journal{"setup", "start", "callout"}));
}

TEST_F(BaseGameOverlayViewTest, TheCalloutCompletesOnceAtTheEndOfItsAnimation) {
    OpenHud();
    int completed = 0;
    hud->TriggerCalloutMessage("TOUCHDOWN!", CalloutStates::Perfect, [&] { ++completed; });
    testScene->Step(60);
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(RunFor(2.0f, [&] { return completed > 0; }, "the callout's end"));
    testScene->Step(static_cast<int>(PlayResultsCalloutHandler::FallbackSeconds * 60));
    EXPECT_EQ(completed, 1);
}

TEST_F(BaseGameOverlayViewTest, TheJoystickDrivesTheMovementAxes) {
    OpenHud();
    hud->ShowJoystick();
    testScene->Step(30);
    const glm::vec2 centre = TestSupport::UiDriver::Centre(*Element("Joystick"));
    // Held to the right: read while the finger is still down.
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, centre);
    testScene->Step();
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Moved, centre + glm::vec2(300.0f, 0.0f));
    testScene->Step(2);
    EXPECT_GT(testScene->Input().GetAxis("Horizontal"), 0.9f);
    EXPECT_NEAR(testScene->Input().GetAxis("Vertical"), 0.0f, 0.05f);
    hud->ToggleJoystick(false, true);
    EXPECT_FALSE(hud->Joystick()->IsTouched());
    EXPECT_FALSE(hud->Joystick()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(hud->Joystick()->GetTransform().LocalScale(), glm::vec3(1.0f));
}

// Shown again while it is shrinking, the joystick grows from nothing, and nothing shrinks it after.
TEST_F(BaseGameOverlayViewTest, AJoystickShownWhileHidingGrowsFromNothing) {
    OpenHud();
    Engine::Transform& joystick = hud->Joystick()->GetTransform();
    hud->ShowJoystick();
    testScene->Step(30);
    hud->HideJoystick();
    testScene->Step(9);
    ASSERT_GT(joystick.LocalScale().x, 0.1f);
    hud->ShowJoystick();
    EXPECT_EQ(joystick.LocalScale(), glm::vec3(0.0f));
    testScene->Step(40);
    EXPECT_NEAR(joystick.LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(BaseGameOverlayViewTest, TheSnapButtonIsHeardWhenShown) {
    OpenHud();
    EXPECT_FALSE(Element("SnapButton")->IsActiveSelf());
    hud->ShowSnapButton();
    ASSERT_TRUE(TapInHud("SnapButton"));
    EXPECT_EQ(heard, (Journal{"snap"}));
}

struct EndCase {
    const char* name;
    ChallengeType type;
    bool superPowerActivity;
    const char* event;  // none: no game-end event at all
    bool modal;
};

class GameEnd : public BaseGameOverlayViewTest, public ::testing::WithParamInterface<EndCase> {};

// The game-end event goes out for the skill games only (never a placeholder name), then the
// game-over modal opens with the score and the best before this game; a super-power activity quits.
TEST_P(GameEnd, SendsItsEventAndOpensTheGameOverModal) {
    OpenHud();
    const EndCase c = GetParam();
    auto goal = GoalOf(c.type);
    goal->isSuperPowerActivity = c.superPowerActivity;
    hud->PreviousHighScore = 150;
    eventClient->Clear();
    hud->ShowGameOverButtons(*goal, 135);
    testScene->Step(10);
    const auto& calls = eventClient->Calls();
    for (const auto& call : calls) EXPECT_EQ(call.name.find("N/A"), std::string::npos) << call.name;
    const auto sent = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.name.ends_with("_GameOver") && call.name.starts_with("Event_");
    });
    if (c.event) {
        ASSERT_NE(sent, calls.end());
        EXPECT_EQ(sent->name, c.event);
        EXPECT_EQ(sent->parameters.at("new record"), "False");
        EXPECT_FALSE(sent->parameters.at("score").empty());
        EXPECT_FALSE(sent->parameters.at("previous score").empty());
    } else {
        EXPECT_EQ(sent, calls.end());
    }
    auto* modal = dynamic_cast<GameOverScreen*>(Stack("Modals")->TopView());
    EXPECT_EQ(modal != nullptr, c.modal);
    if (modal) {
        EXPECT_EQ(modal->CurrentScore(), 135);
        EXPECT_EQ(modal->HighScore(), 150);
        EXPECT_FALSE(modal->IsHighScoreGame());
    }
    EXPECT_EQ(heard, c.modal ? Journal{} : Journal{"quit"});
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameEnd,
    ::testing::Values(EndCase{"Running", ChallengeType::Running, false, "Event_RunningBackHero_GameOver", true},
                      EndCase{"Throwing", ChallengeType::Throwing, false, "Event_PerfectPasser_GameOver", true},
                      EndCase{"Drive", ChallengeType::Drive, false, nullptr, true},
                      EndCase{"PowerActivity", ChallengeType::Running, true, "Event_RunningBackHero_GameOver", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
