/*
 * Runs the running tutorial through its two stages, each a demonstration followed by the player's
 * turn, and checks who controls the runner, what is shown and what is raised. The player is a pair
 * of joystick axes held at fixed values until a condition comes true or the frames run out. Stage
 * two is reached by finishing stage one, so its tests go through FinishStageOne first. Completion
 * of stage one is counted apart from the fixture's journal, which takes the failures and the end
 * of the whole tutorial.
 */
#include "engine/core/Transform.h"
#include "game/core/players/Player.h"
#include "game/games/tutorials/RunningTutorialLogic.h"
#include "game/games/tutorials/RunningTutorialOverlayView.h"
#include "game/games/tutorials/templates/RunningTutorialFormation.h"
#include "tests/game/games/tutorials/TutorialFixture.h"

#include <glm/geometric.hpp>

using namespace TutorialTesting;

namespace {

class RunningTutorialTest : public TutorialFixture {
protected:
    RunningTutorialLogic* StartRunning() {
        logic = Start<RunningTutorialLogic>(RunningTutorialLogic::TemplatePath);
        // Start gives null when the formation can't be set up. The handler adds to a counter
        // instead of setting a flag, so a second raise would show as 2.
        if (logic) logic->OnStage1Completed += [this] { ++stageOneCompleted; };
        return logic;
    }
    RunningTutorialOverlayView* Overlay() const { return logic->Overlay(); }
    // Asked anew on each call, because the logic hands out the runner of its current stage. A
    // pointer taken in stage one is not the runner of stage two.
    Player* Runner() const { return logic->ControlledPlayer(); }

    // Until the runner of that stage is the player's.
    bool PlayersTurn(RunningTutorialLogic::TutorialStage stage, int frames = Seconds(40)) {
        // Does not wait for the title card to go, so a test can still read the card's text right
        // after this returns.
        return testScene->RunUntil(
            [this, stage] { return logic->stage() == stage && !logic->IsDemoRunning() && Banner(*Overlay()) == "NOW YOU TRY"; },
            frames, "the player's turn");
    }
    // The player's run of stage one, straight up the field.
    bool FinishStageOne() {
        if (!PlayersTurn(RunningTutorialLogic::TutorialStage::Stage1)) return false;
        // Full forward with no sideways part. The end is read from the logic, so this works
        // without the counter that StartRunning hooks up.
        const bool done = HoldAxes(0.0f, 1.0f, [this] { return logic->IsStageOnePlayerComplete(); }, Seconds(15), "stage one run");
        // Let go on a timeout too, so that the held stick does not carry over into the next stage.
        ReleaseAxes();
        return done;
    }
    // The tacklers out of the way, standing on the sidelines.
    void ClearTheLane() {
        // A failed ASSERT leaves this helper but not the test that called it, and it needs the
        // helper to return void.
        for (const size_t i : {RunningTutorialLogic::FIRST_TACKLER, RunningTutorialLogic::SECOND_TACKLER}) {
            Player* tackler = logic->Tackler(i);
            ASSERT_NE(tackler, nullptr);
            // Switched to external movement before being placed, so that the tacklers stay where
            // the test puts them.
            tackler->SetUseExternalMovement(true);
            // Index 0 goes to x -33 and the other to x 33, level with each other at z 50, which
            // leaves the middle open for a straight run.
            tackler->GetTransform().SetPosition({i == 0 ? -33.0f : 33.0f, 0.0f, 50.0f});
        }
    }

    RunningTutorialLogic* logic = nullptr;
    int stageOneCompleted = 0;
};

TEST_F(RunningTutorialTest, TheDemonstrationRunsByItselfWhateverTheStickSaysAndThenHandsTheRunnerOver) {
    ASSERT_NE(StartRunning(), nullptr);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Banner(*Overlay()), "WATCH AND LEARN");
    EXPECT_EQ(Overlay()->CurrentScreen(), 0);
    // Both the demonstration and the reset are measured against this point, so it is read before
    // the first step of the run.
    const glm::vec3 start = Runner()->GetTransform().Position();

    // Held hard left and back all along: the runner still makes his demonstration run.
    bool passedFirstPoint = false;
    ASSERT_TRUE(HoldAxes(-1.0f, -1.0f,
                         [&] {
                             // The condition is evaluated as the frames go by, and |= keeps a hit
                             // once it has come. Looking at the end alone would miss the point,
                             // since the runner has long left it by the touchdown.
                             passedFirstPoint |= glm::distance(Runner()->GetTransform().Position(),
                                                               RunningTutorialLogic::STAGE_ONE_DESTINATION) < 1.5f;
                             return logic->IsCelebrating();
                         },
                         Seconds(20), "the demonstration's touchdown"));
    EXPECT_TRUE(passedFirstPoint) << "the demonstration's first leg";
    EXPECT_GT(Runner()->GetTransform().Position().z, 75.0f) << "in the end zone";
    EXPECT_EQ(stageOneCompleted, 0) << "the demonstration's touchdown is not the player's";

    ReleaseAxes();
    ASSERT_TRUE(PlayersTurn(RunningTutorialLogic::TutorialStage::Stage1));
    EXPECT_EQ(TitleCardText(), "LEARN TO RUN / NOW YOU TRY");
    // Half a unit of tolerance, since the runner is a moving character and need not stand on the
    // exact point.
    EXPECT_LT(glm::distance(Runner()->GetTransform().Position(), start), 0.5f) << "back at the start for the player";
    EXPECT_EQ(Overlay()->CurrentScreen(), 1);
    // The card goes after its time.
    ASSERT_TRUE(testScene->RunUntil([this] { return TitleCard() == nullptr; }, Seconds(3), "the card gone"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(RunningTutorialTest, ThePlayersRunToTheEndZoneCompletesStageOneOnceAndStageTwoBeginsWithItsDemonstration) {
    ASSERT_NE(StartRunning(), nullptr);
    ASSERT_TRUE(PlayersTurn(RunningTutorialLogic::TutorialStage::Stage1));
    // Standing still does nothing.
    testScene->Step(Seconds(3));
    // Shows that the count comes from the run below and not from time passing in the player's
    // turn.
    EXPECT_EQ(stageOneCompleted, 0);
    ASSERT_TRUE(FinishStageOne());
    EXPECT_EQ(stageOneCompleted, 1);
    EXPECT_EQ(Callout(*Overlay()), "GREAT JOB!");

    ASSERT_TRUE(testScene->RunUntil([this] { return logic->stage() == RunningTutorialLogic::TutorialStage::Stage2; },
                                    Seconds(6), "stage two"));
    EXPECT_EQ(stageOneCompleted, 1) << "raised once";
    EXPECT_EQ(TitleCardText(), "LEARN TO DODGE / WATCH AND LEARN");
    EXPECT_EQ(Banner(*Overlay()), "WATCH AND LEARN");
    // The groups swap together with the stage: with both active, the players of stage one would
    // stand among those of stage two.
    EXPECT_TRUE(logic->stage2Group->IsActiveSelf());
    EXPECT_FALSE(logic->stage1Group->IsActiveSelf());
    EXPECT_EQ(Runner(), logic->Stage2Players[RunningTutorialLogic::STAGE_TWO_RUNNER].Get());
}

TEST_F(RunningTutorialTest, TheStageTwoDemonstrationDodgesEveryTackleAndTheTacklerOfThePlayersRunStartsItOver) {
    ASSERT_NE(StartRunning(), nullptr);
    ASSERT_TRUE(FinishStageOne());
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->stage() == RunningTutorialLogic::TutorialStage::Stage2; },
                                    Seconds(6), "stage two"));
    // Taken after the change of stage, and kept for the rest of the test, because the handlers
    // below are hooked to this one player.
    Player* runner = Runner();
    const glm::vec3 start = runner->GetTransform().Position();
    int tackled = 0;
    int dodged = 0;
    runner->OnInvolvedInTackle += [&tackled] { ++tackled; };
    runner->OnDodgedTackle += [&dodged] { ++dodged; };
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->IsCelebrating(); }, Seconds(25), "the demonstration's touchdown"));
    EXPECT_EQ(tackled, 0);
    // Without this, zero tackles would also fit a demonstration in which no tackler ever came
    // near.
    EXPECT_GT(dodged, 0) << "the tacklers reached him";
    EXPECT_TRUE(heard.empty());

    // The demonstration's touchdown is already past, so 8 s will do here, where a wait from the
    // end of stage one is given 45 s.
    ASSERT_TRUE(PlayersTurn(RunningTutorialLogic::TutorialStage::Stage2, Seconds(8)));
    EXPECT_EQ(TitleCardText(), "LEARN TO DODGE / NOW YOU TRY");
    EXPECT_LT(glm::distance(runner->GetTransform().Position(), start), 0.5f);
    // Straight at the tacklers.
    ASSERT_TRUE(HoldAxes(0.0f, 1.0f, [&] { return tackled > 0; }, Seconds(15), "the tackle"));
    ReleaseAxes();
    // The title card still hides the HUD: its callout is passed over rather than waited for.
    EXPECT_EQ(heard, Journal{"failed"});
    ASSERT_TRUE(testScene->RunUntil([&] { return glm::distance(runner->GetTransform().Position(), start) < 0.5f; }, Seconds(6),
                                    "the runner back at the start"));
    EXPECT_EQ(logic->stage(), RunningTutorialLogic::TutorialStage::Stage2);
    EXPECT_FALSE(logic->IsDemoRunning()) << "the player tries again";
    // He can run again, and the tacklers come again.
    ASSERT_TRUE(HoldAxes(0.0f, 1.0f, [&] { return tackled > 1; }, Seconds(15), "the second tackle"));
    // Two tackles, two failures: a try raises its failure once, and starting over does not use up
    // the event.
    EXPECT_EQ(HeardCount("failed"), 2);
}

TEST_F(RunningTutorialTest, ThePlayersTouchdownInStageTwoEndsTheTutorialAsFinished) {
    ASSERT_NE(StartRunning(), nullptr);
    ASSERT_TRUE(FinishStageOne());
    // 45 s, more than the default 40, because the wait covers the close of stage one and the whole
    // demonstration of stage two.
    ASSERT_TRUE(PlayersTurn(RunningTutorialLogic::TutorialStage::Stage2, Seconds(45)));
    // Done after the demonstration and once the turn is the player's, as the tacklers are part of
    // the demonstration too.
    ClearTheLane();
    ASSERT_TRUE(HoldAxes(0.0f, 1.0f, [this] { return logic->IsCelebrating(); }, Seconds(15), "the touchdown"));
    ReleaseAxes();
    EXPECT_EQ(Callout(*Overlay()), "GREAT JOB!");
    EXPECT_TRUE(heard.empty()) << "the end comes behind the wipe";
    ASSERT_TRUE(testScene->RunUntil([this] { return !heard.empty(); }, Seconds(5), "the end"));
    EXPECT_EQ(heard, Journal{"completed"});
    // Three more seconds of frames give a second completion time to appear before the journal is
    // compared again.
    testScene->Step(Seconds(3));
    EXPECT_EQ(heard, Journal{"completed"}) << "once";
}

TEST_F(RunningTutorialTest, AFormationShortOfItsSecondTacklerRunsWithTheOneItHas) {
    Templates::RunningTutorialLayout layout;
    // Cuts the defense to one entry, so the formation is built with a first tackler and no second.
    layout.defense.resize(1);
    // Uses the overload for a logic already in the scene, with no template loaded. StartRunning is
    // passed by, so stageOneCompleted stays unhooked in this test.
    logic = Start(Templates::BuildRunningTutorialFormation(Scene(), layout).GetComponent<RunningTutorialLogic>());
    ASSERT_NE(logic, nullptr);
    // A missing tackler is reported as null, which is also why ClearTheLane checks before it moves
    // one.
    EXPECT_EQ(logic->Tackler(RunningTutorialLogic::SECOND_TACKLER), nullptr);
    ASSERT_TRUE(FinishStageOne());
    ASSERT_TRUE(PlayersTurn(RunningTutorialLogic::TutorialStage::Stage2, Seconds(45)));
    // The single tackler must still reach the runner and fail the try. The axes stay held, as the
    // test ends here.
    ASSERT_TRUE(HoldAxes(0.0f, 1.0f, [this] { return Heard("failed"); }, Seconds(15), "the one tackler's tackle"));
}

TEST_F(RunningTutorialTest, SkipEndsTheTutorialAsLeft) {
    ASSERT_NE(StartRunning(), nullptr);
    ASSERT_TRUE(ui.Tap("SkipButton"));
    // The entry tells how the tutorial ended: the event's flag is true for a skip, while a
    // touchdown is written down as plain "completed".
    EXPECT_EQ(heard, Journal{"completed forced"});
}

} // namespace
