/*
 * Plays the throwing tutorial through its demonstration and the player's stage and checks the
 * snap, the aim, the pass and its outcome. The player is one finger: a touch down starts the throw
 * and sets the marker, holding keeps the aim, and lifting releases the ball. Tests choose a target
 * in the world and have PullBackFor turn it into the screen point to press. Since the
 * demonstration comes first, tests of the player's throw wait for PlayersTurn. Outcomes are read
 * from the logic, the callout and the fixture's journal.
 */
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/games/tutorials/ThrowingTutorialLogic.h"
#include "game/games/tutorials/ThrowingTutorialOverlayView.h"
#include "game/shell/GameController.h"
#include "tests/game/games/tutorials/TutorialFixture.h"

#include <glm/geometric.hpp>

using namespace TutorialTesting;

namespace {

class ThrowingTutorialTest : public TutorialFixture {
protected:
    ThrowingTutorialLogic* StartThrowing() {
        logic = Start<ThrowingTutorialLogic>(ThrowingTutorialLogic::TemplatePath);
        return logic;
    }
    ThrowingTutorialOverlayView* Overlay() const { return logic->Overlay(); }
    Receiver* ReceiverOf(size_t i) const { return logic->_matchups[i].receiver(); }
    // Where a world point is on the screen (pixels, y up).
    glm::vec2 OnScreen(const glm::vec3& world) const {
        // Drops the depth and keeps the two screen coordinates a touch needs.
        return glm::vec2(root->mainCamera()->WorldToScreenPoint(world));
    }
    // The player's stage, its title card gone.
    bool PlayersTurn() {
        // The card has to be gone as well as the stage reached: the stage changes while the card
        // is still up, as the title card test below relies on.
        return testScene->RunUntil(
            [this] { return logic->stage() == ThrowingTutorialLogic::Stage::Stage2 && !TitleCard() && Overlay()->CurrentScreen() == 4; },
            Seconds(30), "the player's turn");
    }
    // A finger down where pulling back aims at `aim`.
    glm::vec2 PullBackFor(const glm::vec3& aim) const {
        // aim = p + 6 (qb - p)  =>  p = (6 qb - aim) / 5
        const glm::vec3 qb = logic->_quarterback->GetTransform().Position();
        // The finger goes behind the quarterback, and the aim lies five times as far in front of
        // him. With him at z -10 and an aim at z 20, the finger belongs at (-60 - 20) / 5 = -16: 6
        // behind him, and the aim 30 ahead.
        return OnScreen((6.0f * qb - aim) / 5.0f);
    }
    // Queues the touch without stepping, so the caller steps once for the logic to see it. One
    // finger, number 0, is used throughout.
    void Touch(Engine::TouchPhase phase, glm::vec2 at) { testScene->Input().InjectTouch(0, phase, at); }

    ThrowingTutorialLogic* logic = nullptr;
};

TEST_F(ThrowingTutorialTest, TheDemonstrationThrowsToTheFirstReceiverWhateverThePlayerDoesThenHandsOverTheThrow) {
    ASSERT_NE(StartThrowing(), nullptr);
    EXPECT_EQ(Banner(*Overlay()), "WATCH AND LEARN");
    EXPECT_EQ(Overlay()->CurrentScreen(), 0);
    EXPECT_FALSE(logic->ThrowTargetIndicator()->IsActiveSelf());
    // A press on the field, then a drag, while the demonstration runs.
    const glm::vec2 field = OnScreen({0.0f, 0.0f, -9.0f});
    Touch(Engine::TouchPhase::Began, field);
    testScene->Step();
    for (int i = 0; i < 30; ++i) {
        // Slides down one more pixel each frame, 29 in the end, the kind of pull that would aim in
        // the player's own stage.
        Touch(Engine::TouchPhase::Moved, field + glm::vec2(0.0f, -float(i)));
        testScene->Step();
    }
    Touch(Engine::TouchPhase::Ended, field);
    testScene->Step();
    // The press, the drag and the release took 32 frames, about half a second, and none of them
    // may have started the play.
    EXPECT_FALSE(logic->BallSnapped()) << "the demonstration snaps by itself, later";
    EXPECT_FALSE(logic->HasBallBeenThrown());
    // The slow speed before the snap is what makes the 7 further down a sign of the snap and not a
    // fixed setting.
    for (const ThrowingMatchupData& matchup : logic->_matchups) EXPECT_FLOAT_EQ(matchup.cornerback()->baseSpeed(), 1.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->BallSnapped(); }, Seconds(3), "the snap"));
    // 0.3 s is 18 frames, and Seconds adds 2. The cornerbacks get this moment to change over to
    // covering.
    testScene->Step(Seconds(0.3f));
    for (const ThrowingMatchupData& matchup : logic->_matchups) EXPECT_FLOAT_EQ(matchup.cornerback()->baseSpeed(), 7.0f) << "covering";

    ASSERT_TRUE(testScene->RunUntil([this] { return logic->IsPassInFlight(); }, Seconds(20), "the demonstration's pass"));
    ASSERT_NE(logic->IntendedMatchup(), nullptr);
    // Compares addresses: the intended matchup has to be the first element itself, not one that
    // looks like it.
    EXPECT_EQ(logic->IntendedMatchup(), &logic->_matchups[0]);
    EXPECT_EQ(Overlay()->CurrentScreen(), 3);
    // The marker is judged while the pass is in the air, when the demonstration has reached the
    // second of its aims.
    EXPECT_LT(glm::distance(logic->ThrowTargetIndicator()->GetTransform().Position(), ThrowingTutorialLogic::DEMO_SECOND_AIM), 1.0f);
    // Here the demonstration differs from the player's throw, which does put the quarterback in
    // the Throw state.
    EXPECT_NE(logic->_quarterback->animState(), Character::AnimState::Throw) << "no throwing animation";
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->PassCaught(); }, Seconds(3), "the catch"));
    EXPECT_EQ(Callout(*Overlay()), "GREAT JOB!");

    ASSERT_TRUE(PlayersTurn());
    EXPECT_EQ(Banner(*Overlay()), "NOW YOU TRY");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(logic->BallSnapped());
    // The ball has to be back with the blocker, or the player's touch would have nothing to snap.
    EXPECT_EQ(logic->_blocker->Ball(), logic->_ball.Get()) << "the center holds the ball again";
}

TEST_F(ThrowingTutorialTest, TheTitleCardOfThePlayersStageSaysLearnToPass) {
    ASSERT_NE(StartThrowing(), nullptr);
    // PlayersTurn is no use here, since it waits until the card is gone.
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->stage() == ThrowingTutorialLogic::Stage::Stage2 && TitleCard(); },
                                    Seconds(30), "the card"));
    EXPECT_EQ(TitleCardText(), "LEARN TO PASS / NOW YOU TRY");
}

TEST_F(ThrowingTutorialTest, AnUncaughtDemonstrationPassEndsTheDemonstrationAllTheSame) {
    ASSERT_NE(StartThrowing(), nullptr);
    // The first receiver drops everything.
    ReceiverOf(0)->SetCatchingRange(0.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->IsPassInFlight(); }, Seconds(20), "the demonstration's pass"));
    // A pass stops being in flight whether it is caught or lands, so the outcome is asked for
    // separately below.
    ASSERT_TRUE(testScene->RunUntil([this] { return !logic->IsPassInFlight(); }, Seconds(3), "the landing"));
    EXPECT_FALSE(logic->PassCaught());
    EXPECT_EQ(Callout(*Overlay()), "") << "no praise for a dropped pass";
    // The dropped pass must not leave the tutorial waiting for a catch: the player's stage follows
    // as usual.
    ASSERT_TRUE(PlayersTurn());
    EXPECT_TRUE(heard.empty()) << "the demonstration's drop is nobody's failure";
}

TEST_F(ThrowingTutorialTest, APullBackAimsFiveTimesAsFarAheadAndACatchCompletesTheTutorial) {
    ASSERT_NE(StartThrowing(), nullptr);
    ASSERT_TRUE(PlayersTurn());
    // The last point of the first receiver's route, where he will be once he has run it. The aim
    // is set long before he gets there.
    const glm::vec3 spot = logic->_matchups[0]._routePoints.back();
    const glm::vec2 at = PullBackFor(spot);
    Touch(Engine::TouchPhase::Began, at);
    testScene->Step();
    // The touch down is enough to start the throw; no drag is needed, because the finger is
    // already at the pulled-back point.
    EXPECT_TRUE(logic->ThrowStarted());
    EXPECT_TRUE(logic->ThrowTargetIndicator()->IsActiveSelf());
    EXPECT_EQ(Overlay()->CurrentScreen(), 5);
    const glm::vec3 aim = logic->ThrowTargetIndicator()->GetTransform().Position();
    // The aim went from world to pixels and back again, so x and z get a tolerance. The height is
    // a constant and is compared as such.
    EXPECT_NEAR(aim.x, spot.x, 0.3f);
    EXPECT_NEAR(aim.z, spot.z, 0.3f);
    EXPECT_FLOAT_EQ(aim.y, ThrowingTutorialLogic::THROWN_INDICATOR_GROUND_Y_OFFSET);
    // Held until the receiver is there, then let go.
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            // A resting finger still reports itself each frame, so the touch is put in again for
            // as long as the wait lasts. Letting go earlier would send the ball to a spot the
            // receiver hasn't reached.
            Touch(Engine::TouchPhase::Stationary, at);
            return glm::distance(ReceiverOf(0)->GetTransform().Position(), spot) < 1.0f;
        },
        Seconds(6), "the receiver at his spot"));
    Touch(Engine::TouchPhase::Ended, at);
    // The release is taken up in this one step: the throw counts and the quarterback is in his
    // Throw state straight after it.
    testScene->Step();
    EXPECT_TRUE(logic->HasBallBeenThrown());
    EXPECT_EQ(logic->_quarterback->animState(), Character::AnimState::Throw);
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->PassCaught(); }, Seconds(3), "the catch"));
    EXPECT_EQ(Callout(*Overlay()), "GREAT JOB!");
    // The completion follows the callout after a delay, so the journal gets time to fill.
    ASSERT_TRUE(testScene->RunUntil([this] { return !heard.empty(); }, Seconds(4), "the end"));
    EXPECT_EQ(heard, Journal{"completed"});
}

TEST_F(ThrowingTutorialTest, AReleaseDuringTheSnapThrowsOnArrivalAndAnUncaughtPassStartsTheStageOver) {
    ASSERT_NE(StartThrowing(), nullptr);
    ASSERT_TRUE(PlayersTurn());
    // A quick tap aimed at nobody, far out on the right.
    const glm::vec2 at = PullBackFor({30.0f, 0.0f, 30.0f});
    // Down and up in two frames, quicker than the ball gets from the blocker to the quarterback.
    Touch(Engine::TouchPhase::Began, at);
    testScene->Step();
    Touch(Engine::TouchPhase::Ended, at);
    testScene->Step();
    // Thrown here means that the release was accepted. The ball itself starts later, so
    // IsPassInFlight is a separate state and still false.
    EXPECT_TRUE(logic->HasBallBeenThrown());
    EXPECT_FALSE(logic->BallSnapped()) << "the snap is still on its way";
    EXPECT_FALSE(logic->IsPassInFlight());
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->IsPassInFlight(); }, Seconds(1), "the throw at the snap's arrival"));
    EXPECT_TRUE(logic->BallSnapped());
    // Read once the pass is on its way, as the place the marker must keep.
    const glm::vec3 aim = logic->ThrowTargetIndicator()->GetTransform().Position();
    // No aiming after the release.
    Touch(Engine::TouchPhase::Began, PullBackFor({-20.0f, 0.0f, 10.0f}));
    testScene->Step();
    // Compared exactly: a touch that was taken as an aim, even for one frame, would have moved the
    // marker towards (-20, 10).
    EXPECT_EQ(logic->ThrowTargetIndicator()->GetTransform().Position(), aim);
    // Lifts the finger again, so that the press of the next try is a new touch.
    Touch(Engine::TouchPhase::Ended, PullBackFor({-20.0f, 0.0f, 10.0f}));
    testScene->Step();

    ASSERT_TRUE(testScene->RunUntil([this] { return Heard("failed"); }, Seconds(3), "the failed try"));
    EXPECT_EQ(Callout(*Overlay()), "TRY AGAIN!");
    // Noted before the reset, to tell afterwards whether the instructions went back.
    const int screen = Overlay()->CurrentScreen();
    // The thrown flag stays set until the stage is set up again, so its clearing tells that the
    // checks below may be made.
    ASSERT_TRUE(testScene->RunUntil([this] { return !logic->HasBallBeenThrown(); }, Seconds(4), "the stage set up again"));
    EXPECT_EQ(heard, Journal{"failed"});
    EXPECT_FALSE(logic->ThrowStarted());
    EXPECT_FALSE(logic->BallSnapped());
    // With the snap undone as well, the next touch can start a whole new play.
    EXPECT_EQ(logic->_blocker->Ball(), logic->_ball.Get());
    EXPECT_EQ(logic->stage(), ThrowingTutorialLogic::Stage::Stage2);
    EXPECT_EQ(Overlay()->CurrentScreen(), screen) << "the instruction screens do not go back";
    // The next try starts with the next touch, and the screens stay on the last one.
    Touch(Engine::TouchPhase::Began, PullBackFor({0.0f, 0.0f, 15.0f}));
    testScene->Step();
    EXPECT_TRUE(logic->ThrowStarted());
    EXPECT_EQ(Overlay()->CurrentScreen(), 5);
    Touch(Engine::TouchPhase::Ended, PullBackFor({0.0f, 0.0f, 15.0f}));
    testScene->Step();
}

TEST_F(ThrowingTutorialTest, APullBackThatHitsNothingLeavesTheMarkerAndAPressOnTheHudDoesNotSnap) {
    ASSERT_NE(StartThrowing(), nullptr);
    ASSERT_TRUE(PlayersTurn());
    // A press on the pause button is the HUD's: the pause menu, and no snap.
    Engine::SceneObject* pause = ui.Find("PauseButton");
    ASSERT_NE(pause, nullptr);
    // Began and Ended each get a frame, as in a throw. If the field took the press, ThrowStarted
    // would be set by the end of it.
    Touch(Engine::TouchPhase::Began, TestSupport::UiDriver::Centre(*pause));
    testScene->Step();
    Touch(Engine::TouchPhase::Ended, TestSupport::UiDriver::Centre(*pause));
    testScene->Step();
    EXPECT_NE(Overlay()->PauseMenu(), nullptr);
    EXPECT_FALSE(logic->ThrowStarted());
    ASSERT_TRUE(ui.Tap("PlayButton"));
    // The touch on PlayButton closes the menu, and it too must stay with the HUD.
    EXPECT_FALSE(logic->ThrowStarted());
    EXPECT_EQ(Overlay()->PauseMenu(), nullptr);

    const glm::vec2 at = PullBackFor({0.0f, 0.0f, 12.0f});
    Touch(Engine::TouchPhase::Began, at);
    testScene->Step();
    // A throw has to be under way first: without one there would be no marker for the drag to move
    // or to leave alone.
    ASSERT_TRUE(logic->ThrowStarted());
    const glm::vec3 aim = logic->ThrowTargetIndicator()->GetTransform().Position();
    // Up into the sky: nothing there to aim at.
    const glm::vec2 sky = OnScreen({0.0f, 60.0f, 400.0f});
    // Same finger, still down, now on a point 60 up and 400 ahead in the world.
    Touch(Engine::TouchPhase::Moved, sky);
    testScene->Step();
    // The marker keeps the last aim that was found, so a drag over the horizon doesn't lose the
    // target.
    EXPECT_EQ(logic->ThrowTargetIndicator()->GetTransform().Position(), aim);
}

} // namespace
