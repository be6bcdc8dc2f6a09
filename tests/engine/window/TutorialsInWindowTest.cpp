/*
 * Plays the running, throwing and kicking tutorials in a real game window and keeps pictures of
 * their main moments. Stage first brings the game from the menu to an empty stadium and sets up
 * the field and team, which Start then hands to the tutorial it creates. Each test waits for one
 * state after another, from the demonstration to the player's turn, and calls Capture at each.
 * Capture also checks that the HUD's banner is drawn on the screen and that no button is cut off.
 * The waits have limits, so a tutorial that gets stuck fails its test instead of hanging it.
 */
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ModeManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/tutorials/GenericTutorialOverlay.h"
#include "game/games/tutorials/KickingTutorialLogic.h"
#include "game/games/tutorials/KickingTutorialOverlayView.h"
#include "game/games/tutorials/RunningTutorialLogic.h"
#include "game/games/tutorials/RunningTutorialOverlayView.h"
#include "game/games/tutorials/ThrowingTutorialLogic.h"
#include "game/games/tutorials/ThrowingTutorialOverlayView.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/IChallengeController.h"
#include "game/GameStartup.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// A game mode that builds nothing, so the tutorial stands alone on the stadium as its sequence
// puts it there.
class NoGame final : public IChallengeController {
public:
    // Both overrides stay empty: the mode gets a valid controller, but nothing of a game appears
    // beside the tutorial.
    void SpawnSceneObjects() override {}
    void Dispose() override {}
};

// Each tutorial on the stadium in a window: its demonstration, its result and the player's turn,
// kept for looking at.
class TutorialsInWindow : public WindowTesting::GameWindowTest {
protected:
    // Must succeed before Start is called, since it fills in `field` and `team`. It returns false
    // when the menu or the game mode does not come up in time, and the tests then stop at their
    // ASSERT.
    bool Stage() {
        if (!RunUntil([this] { return GameStartup::Report(*scene).mode == "MenuMode"; })) return false;
        GameController* root = GameController::Instance();
        // Registered before the mode change, so that the game mode finds this controller for the
        // Running type. All three tutorials are staged under that type, whatever they teach.
        root->ChallengeControllers().Register(ChallengeType::Running,
                                              [](std::shared_ptr<ChallengeGoalData>) { return std::make_unique<NoGame>(); });
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = ChallengeType::Running;
        root->ModeManager()->ChangeMode<GameMode>({std::any(goal), std::any(ChallengeType::Running)});
        // The new mode need not be current right after ChangeMode, so wait until the cast
        // succeeds. It gives null for any other mode.
        if (!RunUntil([root] { return dynamic_cast<GameMode*>(root->ModeManager()->CurrentMode()) != nullptr; }, 1800)) return false;
        // Time for the stadium to settle before the field is placed on it.
        for (int i = 0; i < 120; ++i) scene->Step();
        field = scene->Instantiate(Resources::Load<Template>(AssetPaths::Game::General::Field))->GetComponent<Field>();
        // Entries 0 and 5 of the list play each other; the tutorial is given the first.
        const auto& teams = root->DataManager()->UlmarTeams();
        team = teams.at(0);
        field->SetTeams(team, teams.at(5));
        field->SetField();
        scene->Step();
        return true;
    }

    // Creates the tutorial from the template named by its own class, so one function serves all
    // three. The returned pointer belongs to the scene.
    template <class TLogic>
    TLogic* Start() {
        auto* logic = scene->Instantiate(Resources::Load<Template>(TLogic::TemplatePath))->template GetComponent<TLogic>();
        // Switched off and on again before Init, so the object has gone through being enabled once
        // more by the time it receives the field and team.
        logic->GetSceneObject().SetActive(false);
        logic->GetSceneObject().SetActive(true);
        logic->Init(field, team, "");
        return logic;
    }

    // No title card open, nor closing.
    bool NoTitleCard() const {
        // With no cards in the scene, all_of is true, so "none found" counts as closed.
        std::vector<GenericTutorialOverlay*> cards;
        scene->FindObjectsOfType(cards);
        return std::all_of(cards.begin(), cards.end(), [](const GenericTutorialOverlay* card) { return card->IsClosed(); });
    }

    // Gives an empty string while no callout is showing or its text object is not found, so a wait
    // that compares it with a message simply goes on.
    static std::string CalloutText(const BaseTutorialOverlayView& hud) {
        const PlayResultsCalloutHandler* callout = hud.ResultCallout();
        if (!callout || !callout->IsShowing()) return {};
        const Transform* text = callout->GetTransform().Find("Banner/CalloutText");
        return text ? text->GetSceneObject().GetComponent<Text>()->GetText() : std::string();
    }

    // Kept for looking at; the HUD's banner is drawn on the screen and no button is cut off.
    void Capture(const BaseTutorialOverlayView& hud, const std::string& name) {
        // The picture shows the HUD 20 steps after the moment the test waited for, and the game
        // moves on by as much. A state awaited after a capture must therefore still hold, or come
        // later.
        for (int i = 0; i < 20; ++i) scene->Step();
        const auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, "tutorial-" + name + "-" + std::to_string(GetParam().width) + "x" +
                                                  std::to_string(GetParam().height));
        EXPECT_EQ(ButtonsCutOff(), std::vector<std::string>{}) << name;
        std::array<glm::vec3, 4> corners;
        // Corner 0 is the bottom left and corner 2 the top right. They are used directly as pixel
        // positions in the frame.
        hud.BannerText()->GetRectTransform()->GetWorldCorners(corners);
        EXPECT_GE(corners[0].x, 0.0f) << name;
        EXPECT_LE(corners[2].y, static_cast<float>(GetParam().height)) << name;
        // The colour one pixel in from the bottom-left corner serves as background. More than 20
        // pixels of the banner must differ from it, which an empty banner would not manage.
        EXPECT_GT(WindowTesting::PixelsUnlike(*frame, static_cast<int>(corners[0].x), static_cast<int>(corners[0].y),
                                              static_cast<int>(corners[2].x), static_cast<int>(corners[2].y),
                                              frame->GetPixel32(static_cast<int>(corners[0].x) + 1, static_cast<int>(corners[0].y) + 1), 60),
                  20)
            << "the banner of " << name << " is not drawn";
    }

    // Owned by the scene; null until Stage has run.
    Field* field = nullptr;
    std::string team;
};

TEST_P(TutorialsInWindow, TheRunningTutorial) {
    ASSERT_TRUE(Stage());
    auto* logic = Start<RunningTutorialLogic>();
    // Limits are written as 60 times a number, here 600.
    ASSERT_TRUE(RunUntil([logic] { return logic->IsDemoRunning(); }, 60 * 10));
    for (int i = 0; i < 60; ++i) scene->Step();
    Capture(*logic->Overlay(), "running-demo");
    ASSERT_TRUE(RunUntil([logic] { return CalloutText(*logic->Overlay()) == "GREAT JOB!"; }, 60 * 20));
    Capture(*logic->Overlay(), "running-touchdown");
    // All three are needed: the demonstration is over, the banner invites the player, and no title
    // card still covers the view.
    ASSERT_TRUE(RunUntil([this, logic] { return !logic->IsDemoRunning() && logic->Overlay()->BannerText()->GetText() == "NOW YOU TRY" && NoTitleCard(); }, 60 * 20));
    Capture(*logic->Overlay(), "running-turn");
}

TEST_P(TutorialsInWindow, TheThrowingTutorial) {
    ASSERT_TRUE(Stage());
    auto* logic = Start<ThrowingTutorialLogic>();
    ASSERT_TRUE(RunUntil([logic] { return logic->BallSnapped(); }, 60 * 10));
    Capture(*logic->Overlay(), "throwing-snap");
    ASSERT_TRUE(RunUntil([logic] { return logic->IsPassInFlight(); }, 60 * 20));
    Capture(*logic->Overlay(), "throwing-pass");
    // The capture before this has already run 20 steps of the flight, so the catch may have
    // happened by now; PassCaught has to stay true for this wait to see it.
    ASSERT_TRUE(RunUntil([logic] { return logic->PassCaught(); }, 60 * 5));
    Capture(*logic->Overlay(), "throwing-catch");
    ASSERT_TRUE(RunUntil([this, logic] { return logic->stage() == ThrowingTutorialLogic::Stage::Stage2 && NoTitleCard(); }, 60 * 20));
    Capture(*logic->Overlay(), "throwing-turn");
}

TEST_P(TutorialsInWindow, TheKickingTutorial) {
    ASSERT_TRUE(Stage());
    auto* logic = Start<KickingTutorialLogic>();
    // No state to wait for here: the meter is pictured after a fixed 60 steps, plus the 20 that
    // Capture adds.
    for (int i = 0; i < 60; ++i) scene->Step();
    Capture(*logic->Overlay(), "kicking-meter");
    ASSERT_TRUE(RunUntil([logic] { return logic->IsBallInFlight(); }, 60 * 10));
    Capture(*logic->Overlay(), "kicking-kick");
    ASSERT_TRUE(RunUntil([logic] { return CalloutText(*logic->Overlay()) == "IT'S GOOD!"; }, 60 * 5));
    Capture(*logic->Overlay(), "kicking-good");
    // The kicking logic tells directly when the player has control, so the banner's text is not
    // compared here.
    ASSERT_TRUE(RunUntil([this, logic] { return logic->PlayerControls() && NoTitleCard(); }, 60 * 20));
    Capture(*logic->Overlay(), "kicking-turn");
}

INSTANTIATE_TEST_SUITE_P(Window, TutorialsInWindow, ::testing::Values(WindowSize{1280, 720}),
                         WindowTesting::SizeName);

} // namespace
