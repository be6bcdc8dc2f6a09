/*
 * Tests the interception game from its arithmetic up to whole games. The first tests call the
 * score data and the throw formulas directly; the rest boot the game and play it through injected
 * taps. A play goes through StartGame, UntilNextPlayOrEnd, Snap, perhaps TapWhen, and UntilResult,
 * in that order, since each helper waits for a state the one before it leads to. Results are then
 * read from the logic, the data, the overlay, the recorded analytics and the stored best score.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "game/core/cameras/CameraFollow.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Receiver.h"
#include "game/core/props/Ball.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/games/interception/InterceptionController.h"
#include "game/games/interception/InterceptionData.h"
#include "game/games/interception/InterceptionLogic.h"
#include "tests/game/games/GameFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace GameTesting;

namespace {

// 24000 frames, or 400 seconds at 60 a second: an upper bound on a wait, not an expected length.
constexpr int GameFrames = 60 * 400;
constexpr const char* BestKey = "InterceptionHighScore";

// An interception adds 100 times the multiplier and then raises it by one, up to 5. A swat adds 25
// times the multiplier and leaves it alone. A caught pass adds nothing, sets the multiplier back
// to 1 and costs an attempt.
TEST(InterceptionDataTest, InterceptionsAndSwatsScoreTimesTheMultiplierAndCostAnAttemptOnlyWhenAskedCaughtPassesAlways) {
    struct Step {
        enum { Intercept, Swat, Caught } what;
        // Passed on for interceptions and swats alone; RegisterPassComplete takes no argument, so
        // the caught row loses an attempt although it says false.
        bool reduceAttempts;
        int score, multiplier, attempts;
    };
    // Running totals on one data object, so the rows depend on their order. The third row is 300 +
    // 25 * 3 = 375, and the fifth, after the caught pass, is 375 + 100 * 1 = 475. The last row
    // asks for no reduction and leaves the attempts at 0.
    const Step steps[] = {
        {Step::Intercept, false, 100, 2, 6}, {Step::Intercept, false, 300, 3, 6}, {Step::Swat, false, 375, 3, 6},
        {Step::Caught, false, 375, 1, 5},    {Step::Intercept, true, 475, 2, 4},  {Step::Swat, true, 525, 2, 3},
        {Step::Intercept, true, 725, 3, 2},  {Step::Intercept, true, 1025, 4, 1}, {Step::Intercept, true, 1425, 5, 0},
        {Step::Intercept, false, 1925, 5, 0},  // the multiplier stops at 5: 500 at most
    };
    InterceptionData data;
    data.Initialize(6);
    for (const Step& step : steps) {
        if (step.what == Step::Intercept) data.RegisterIntercept(step.reduceAttempts);
        else if (step.what == Step::Swat) data.RegisterPassSwatted(step.reduceAttempts);
        else data.RegisterPassComplete();
        EXPECT_EQ(data.score(), step.score);
        EXPECT_EQ(data.multiplier(), step.multiplier);
        EXPECT_EQ(data.remainingAttempts(), step.attempts);
    }
}

TEST(InterceptionThrowTest, DeeperPassesFlyHigherAndAFlightAlwaysEnds) {
    // The upper bound belongs to the lower step: 20 still peaks at 5 and 20.5 already at 7; 30 and
    // 45 behave the same way.
    const std::pair<float, float> peaks[] = {{4, 5}, {20, 5}, {20.5f, 7}, {30, 7}, {31, 8.5f}, {45, 8.5f}, {46, 10}, {74, 10}};
    for (const auto& [depth, peak] : peaks) EXPECT_FLOAT_EQ(InterceptionLogic::PeakHeight(depth), peak) << depth;
    // A line at yard 20 throws 4 to 15 deep (peak 5 at most); one at 79 up to 74 (peak 10).
    EXPECT_FLOAT_EQ(InterceptionLogic::MaxThrowDepth(20), 15);
    EXPECT_FLOAT_EQ(InterceptionLogic::PeakHeight(InterceptionLogic::MaxThrowDepth(20)), 5);
    EXPECT_FLOAT_EQ(InterceptionLogic::MaxThrowDepth(79), 74);
    EXPECT_FLOAT_EQ(InterceptionLogic::PeakHeight(InterceptionLogic::MaxThrowDepth(79)), 10);
    // The depth is five yards less than the line's, but at least 4: yard 79 gives 74, while yard 6
    // would give 1 and is raised to 4.
    EXPECT_FLOAT_EQ(InterceptionLogic::MaxThrowDepth(6), 4);

    const std::pair<float, float> speeds[] = {{10, 9.5f}, {15, 9.5f}, {16, 10}, {26, 11.5f}, {36, 12}, {46, 12.5f}, {51, 13}, {56, 13.5f}};
    for (const auto& [yards, speed] : speeds) EXPECT_FLOAT_EQ(InterceptionLogic::ReceiverSpeedFor(yards), speed) << yards;

    struct Flight {
        float distance, navSpeed, baseSpeed, seconds;
    };
    // The time is (distance + 1.5) / (speed / 1.4). With the base speed of 7 that is 14 / 5 = 2.8
    // seconds. The last row has neither speed, so the fallback constant keeps the divisor above
    // zero.
    const Flight flights[] = {
        {12.5f, 14.0f, 9.5f, 1.4f},                                          // (12.5 + 1.5) / (14 / 1.4)
        {12.5f, 0.0f, 7.0f, 2.8f},                                           // no speed read: his base speed
        {12.5f, 0.0f, 0.0f, 14.0f / (InterceptionLogic::FALLBACK_RECEIVER_SPEED / 1.4f)},  // nor that
    };
    for (const Flight& f : flights) {
        const float t = InterceptionLogic::FlightTime(f.distance, f.navSpeed, f.baseSpeed);
        // Dividing by a zero speed would give infinity, and a flight that long would not end.
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_NEAR(t, f.seconds, 1e-4f);
    }
}

// Boots the whole game for each test and offers the steps of a play as helpers. The waiting
// helpers return false when their frame limit runs out, so a test wraps them in ASSERT_TRUE and
// stops there instead of going on in the wrong state.
class InterceptionGameTest : public GameFixture {
protected:
    // This game's how-to-play pictures were seen before: these games are not a new player's first
    // (InterceptionFirstGameTest is).
    void SetUp() override {
        // Stored before Boot, so the flag is already there when the game starts up.
        Prefs().SetInt("Interception", 1);
        Boot();
    }

    // Looked up anew on each call. The accessors below pass a missing controller on as null, so
    // they can be asked before a game has started.
    InterceptionController* Game() const { return Controller<InterceptionController>(); }
    InterceptionLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    InterceptionData* Data() const { return Game() ? Game()->Data() : nullptr; }
    Ball* TheBall() const { return Logic() ? Logic()->ball() : nullptr; }

    bool StartGame(GoalType type, int attempts, int goalAmount, ChallengeType assigned = ChallengeType::Interception) {
        // The member and the game mode share this object, which lets a test read
        // completedChallenge after the game has ended.
        goal = Goal(ChallengeType::Interception, type, attempts, goalAmount);
        goal->assignedChallengeType = assigned;
        // Far above what these tests score, so the bonus goal stays out of reach.
        goal->bonusGoalAmount = 1000000;
        // The game mode builds the interception controller whatever type the goal is assigned to.
        root->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Interception});
        return RunUntilSettled<GameMode>("the game", 1200);
    }

    // The snap button tapped as soon as it takes a tap, and the pass on its way.
    bool Snap() {
        // The button must be ready for a tap, so callers wait with UntilNextPlayOrEnd first.
        if (!ui.Tap("SnapButton")) return false;
        return testScene->RunUntil([this] { return Logic()->state() == GameState::InProgress; }, 10, "the snap");
    }
    // One finger at one fixed point; the tests time their presses and do not aim them. Began and
    // Ended go into separate frames, so a Step belongs between them.
    void Press(Engine::TouchPhase phase) { testScene->Input().InjectTouch(0, phase, {1024, 900}); }
    // A tap on the field (down, then up in the next frame) while the trail past the top of the arc
    // shows `color`.
    bool TapWhen(TrailColor color) {
        // The colour counts once the ball is past the top of its arc. Red shows twice after that,
        // before the yellow and after the green, so waiting for red catches the early one.
        if (!testScene->RunUntil(
                [this, color] { return Logic()->ballTrajectory()->ApexReached() && TheBall()->CurrentTrailColor() == color; },
                60 * 30, "the trail's colour"))
            return false;
        Press(Engine::TouchPhase::Began);
        testScene->Step();
        Press(Engine::TouchPhase::Ended);
        testScene->Step();
        return true;
    }
    bool UntilResult() {
        // Idle is also a state outside a play, so call this after Snap, when the state is
        // InProgress; otherwise it could return at once without a landing.
        return testScene->RunUntil([this] { return Logic()->state() == GameState::Idle; }, 60 * 40, "the landing");
    }
    // The next play ready for its snap, or the game-over modal.
    bool UntilNextPlayOrEnd() {
        // True for either outcome, so a caller that cares which one came checks GameOver()
        // afterwards.
        return testScene->RunUntil(
            [this] {
                // The overlay may be missing while a game is ending, so it is checked before its
                // button is asked for.
                BaseGameOverlayView* hud = Game() ? Game()->gameOverlay() : nullptr;
                return GameOver() || (hud && hud->SnapButton()->GetSceneObject().IsActiveInHierarchy() &&
                                      Logic()->state() == GameState::Ready);
            },
            60 * 20, "the next play");
    }
    // The landing of the current pass lies where the throws may land.
    void ExpectLandingInBounds() {
        const std::shared_ptr<ObjectTrajectory>& path = Logic()->ballTrajectory();
        // An ASSERT in a helper leaves the helper alone; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(path, nullptr);
        const glm::vec3 landing = path->FinalLocation();
        EXPECT_GE(landing.x, InterceptionLogic::MIN_LANDING_X);
        EXPECT_LE(landing.x, InterceptionLogic::MAX_LANDING_X);
        // The lower bound is the throw's own start, so a pass may not come down behind the passer.
        EXPECT_GE(landing.z, path->InitialLocation().z);
        EXPECT_LE(landing.z, InterceptionLogic::MAX_LANDING_Z);
    }

    // The parameters the last end of that timed event carried.
    std::optional<AnalyticsParameters> LastEnded(const std::string& name) const {
        // The calls are walked in order and a later match replaces an earlier one, so the newest
        // is returned, or nothing when no such event has ended.
        std::optional<AnalyticsParameters> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name && call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent) {
                found.reset();
                found.emplace(call.parameters);
            }
        return found;
    }

    std::shared_ptr<ChallengeGoalData> goal;
};

// Counting attempts (the arcade's goal): interceptions and swats cost none, caught passes one.
TEST_F(InterceptionGameTest, APressInTheGreenInterceptsInTheYellowSwatsAndNoneOrTooLateIsACaughtPass) {
    // 5000 is out of reach of the 375 points below, and two of six attempts are spent, so the game
    // lasts through all the passes.
    ASSERT_TRUE(StartGame(GoalType::Attempts, 6, 5000));
    struct Pass {
        const char* what;
        TrailColor pressed;  // Default: no press at all
        BallState state;
        int score, multiplier, attempts;
        const char* result;
        const char* callout;
    };
    // Score, multiplier and attempts are running totals: 100, then 100 * 2 more, then 25 * 3. A
    // press in the red leaves NoGood instead of Default, yet costs the same as no press.
    const Pass passes[] = {
        {"interception", TrailColor::Green, BallState::Interception, 100, 2, 6, "interception", "INTERCEPTION!"},
        {"another", TrailColor::Green, BallState::Interception, 300, 3, 6, "interception", "INTERCEPTION!"},
        {"a swat at x3", TrailColor::Yellow, BallState::Swat, 375, 3, 6, "incomplete", "INCOMPLETE!"},
        {"no press", TrailColor::Default, BallState::Default, 375, 1, 5, "missed", "MISSED!"},
        {"too early: red before the yellow", TrailColor::Red, BallState::NoGood, 375, 1, 4, "missed", "MISSED!"},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        ASSERT_TRUE(UntilNextPlayOrEnd());
        ASSERT_TRUE(Snap());
        // Default stands for no touch at all, so the burst is checked for the other rows alone.
        if (pass.pressed != TrailColor::Default) {
            ASSERT_TRUE(TapWhen(pass.pressed));
            EXPECT_TRUE(Logic()->interceptionAttempted());
            EXPECT_EQ(TheBall()->CurrentTrailColor(), TrailColor::Burst) << "the trail ends in the burst";
            EXPECT_TRUE(TheBall()->BurstEffect()->IsEmitting());
        }
        ASSERT_TRUE(UntilResult());
        ExpectLandingInBounds();
        EXPECT_EQ(Logic()->ballState(), pass.state);
        EXPECT_EQ(Data()->score(), pass.score);
        EXPECT_EQ(Data()->multiplier(), pass.multiplier);
        EXPECT_EQ(Data()->remainingAttempts(), pass.attempts);
        // Read after the landing, when the newest ended event is the one for this pass.
        const auto attempt = LastEnded("Event_InsaneInterception_Attempt");
        ASSERT_TRUE(attempt.has_value());
        EXPECT_EQ(attempt->at("result"), pass.result);
        EXPECT_EQ(attempt->at("attempts remaining"), std::to_string(pass.attempts));
    }
}

TEST_F(InterceptionGameTest, TheTrailTurnsYellowThenGreenThenRedInItsWindowsFromTheTopOfTheArc) {
    ASSERT_TRUE(StartGame(GoalType::Attempts, 6, 5000));
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->ballTrajectory()->ApexReached(); }, 60 * 30, "the top of the arc"));
    const float T = Logic()->totalTime();
    // At half a second the green window, a sixteenth of T, is barely two frames long; much shorter
    // flights could skip a colour between two steps.
    ASSERT_GT(T, 0.5f);
    // Time zero is the top of the arc, with the colour already showing there as the first entry.
    std::vector<std::pair<TrailColor, float>> changes{{TheBall()->CurrentTrailColor(), 0.0f}};
    float since = 0.0f;
    while (Logic()->state() == GameState::InProgress && since < T) {
        testScene->Step();
        since += 1.0f / 60.0f;
        // A new entry is made on a change alone, so the four entries are the four stretches of
        // colour, each with the time it began.
        if (TheBall()->CurrentTrailColor() != changes.back().first) changes.emplace_back(TheBall()->CurrentTrailColor(), since);
    }
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].first, TrailColor::Red);
    EXPECT_EQ(changes[1].first, TrailColor::Yellow);
    EXPECT_EQ(changes[2].first, TrailColor::Green);
    EXPECT_EQ(changes[3].first, TrailColor::Red);
    // Each wait goes on in the frame after it is due at the latest.
    const float frame = 1.0f / 60.0f;
    // For T = 2 seconds yellow is due at 0.25, green at 0.4 and the second red at 0.525. Each wait
    // can add up to a frame of delay, so the tolerance grows by one frame per change.
    EXPECT_NEAR(changes[1].second, T / 8.0f, 1.5f * frame);
    EXPECT_NEAR(changes[2].second, T / 8.0f + 0.075f * T, 2.5f * frame);
    EXPECT_NEAR(changes[3].second, T / 8.0f + 0.1375f * T, 3.5f * frame);
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(Logic()->ballState(), BallState::Default) << "no press: the receiver caught it";
}

TEST_F(InterceptionGameTest, OnlyTheFirstPressOfAPlayCounts) {
    ASSERT_TRUE(StartGame(GoalType::Attempts, 6, 5000));
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(TapWhen(TrailColor::Yellow));
    // The trail has burst, so wait out the green window by the clock.
    testScene->Step(static_cast<int>(Logic()->totalTime() * 0.09f * 60.0f));
    // Yellow begins at 0.125 T, and 0.09 T later is about 0.215 T, inside the green window from
    // 0.2 T to 0.2625 T. A press counted here would therefore be an interception.
    Press(Engine::TouchPhase::Began);
    testScene->Step();
    Press(Engine::TouchPhase::Ended);
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(Logic()->ballState(), BallState::Swat);
    // One swat at multiplier 1; a second press that counted would have added to it.
    EXPECT_EQ(Data()->score(), 25);
}

TEST_F(InterceptionGameTest, AScoreGoalAssignedToInterceptionEndsAtTheFirstInterception) {
    // The goal is assigned to Interception by default, which makes the first interception end the
    // game whatever the score.
    ASSERT_TRUE(StartGame(GoalType::Score, 6, 5000));
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(TapWhen(TrailColor::Green));
    ASSERT_TRUE(UntilResult());
    EXPECT_TRUE(Game()->InterceptionComplete());
    EXPECT_EQ(Data()->remainingAttempts(), 5) << "outside an attempts goal an interception costs one";
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_NE(GameOver(), nullptr) << "100 of 5000, yet over";
    // The modal exists before it takes input, so wait for that before reading it.
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver()->InputEnabled(); }, 600, "the modal"));
    EXPECT_EQ(GameOver()->CurrentScore(), 100);
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1) << "no best before: none, not 0";
    EXPECT_EQ(Best(BestKey), 100);
    // Ending the game is not the same as reaching the goal: 100 falls short of 5000.
    EXPECT_FALSE(goal->completedChallenge);
    const auto results = LastEvent("v200_Interception_Game");
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(results->at("score"), "100");
}

TEST_F(InterceptionGameTest, TheSameGoalForAnotherGameGoesOnAndReachingItExactlyEndsItWithTheReward) {
    // Assigned to Throwing, the goal is judged by its score alone. The interception brings 100 and
    // the swat 25 * 2 = 50, which meets 150 exactly, so equality has to count as reached.
    ASSERT_TRUE(StartGame(GoalType::Score, 6, 150, ChallengeType::Throwing));
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(TapWhen(TrailColor::Green));
    ASSERT_TRUE(UntilResult());
    EXPECT_FALSE(Game()->InterceptionComplete());
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_EQ(GameOver(), nullptr) << "an interception alone ends only the interception goal";
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(TapWhen(TrailColor::Yellow));
    ASSERT_TRUE(UntilResult());
    ASSERT_EQ(Data()->score(), 150);  // 100, then a swat at x2
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_NE(GameOver(), nullptr) << "150 of 150";
    EXPECT_TRUE(goal->completedChallenge);
    // The reward is paid on top of the completed flag, and equals the goal's own amount.
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount);
}

TEST_F(InterceptionGameTest, TheEndOfAPlayStopsOnlyTheLogicsOwnRoutinesSoAShortCalloutStillReachesTheNextPlay) {
    ASSERT_TRUE(StartGame(GoalType::Attempts, 6, 5000));
    ASSERT_TRUE(UntilNextPlayOrEnd());
    // A routine that does not finish by itself, so if it is gone later, something stopped it.
    struct Forever {
        static Engine::Routine Run() {
            for (;;) co_await Engine::NextFrame();
        }
    };
    // Started on the logic object, where stopping all of that object's routines would take it
    // along.
    const Engine::RoutineHandle other = Engine::StartRoutine(*Logic(), Forever::Run(), "SomeoneElses");
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(UntilResult());
    // The callout over at once: the result delay runs out in the very frame the logic's play ends.
    Game()->gameOverlay()->ResultCallout()->ANIM_OnCalloutComplete();
    ASSERT_TRUE(testScene->RunUntil([this] { return !Logic()->IsEndingPlay(); }, 60 * 3, "the end of the play"));
    EXPECT_TRUE(Engine::IsRunning(other)) << "a routine another object started on the logic goes on";
    ASSERT_TRUE(UntilNextPlayOrEnd());
    EXPECT_EQ(GameOver(), nullptr);
    // The play had no press, so the pass was caught and cost one of the six attempts.
    EXPECT_EQ(Data()->remainingAttempts(), 5);
    Engine::StopRoutine(other);
}

TEST_F(InterceptionGameTest, AReceiverWithoutSpeedStillHasAFlightThatLands) {
    ASSERT_TRUE(StartGame(GoalType::Attempts, 6, 5000));
    ASSERT_TRUE(UntilNextPlayOrEnd());
    // Set before the snap so that the throw meets a receiver with no speed. FlightTime then has to
    // use his base speed or the fallback instead of dividing by zero.
    Logic()->_receiver->Agent()->SetSpeed(0.0f);
    ASSERT_TRUE(Snap());
    EXPECT_TRUE(std::isfinite(Logic()->totalTime()));
    EXPECT_GT(Logic()->totalTime(), 0.0f);
    ASSERT_TRUE(UntilResult()) << "the pass came down";
}

TEST_F(InterceptionGameTest, WithoutAFollowCameraOrAFlyThroughThePlaysRunTheSame) {
    Engine::SceneObject& camera = root->mainCamera()->GetSceneObject();
    Scene().Destroy(camera.GetComponent<CameraFollow>());
    Scene().Destroy(camera.GetComponent<CameraIntroFlythrough>());
    // One frame with the components gone before the game is started.
    testScene->Step();
    // A single attempt still gives two plays: in an attempts goal the interception costs none, and
    // the caught pass after it uses up the last one. The score stays at 100.
    ASSERT_TRUE(StartGame(GoalType::Attempts, 1, 5000));
    EXPECT_EQ(Logic()->followCam(), nullptr);
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(TapWhen(TrailColor::Green));
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(Data()->score(), 100);
    ASSERT_TRUE(UntilNextPlayOrEnd());
    ASSERT_TRUE(Snap());
    ASSERT_TRUE(UntilResult());
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(GameOver()->CurrentScore(), 100);
}

// A new player: nothing stored. The first run, play now, the interception tile, its how-to-play
// pictures skipped, and every play snapped and left alone: six passes caught, and the end.
class InterceptionFirstGameTest : public InterceptionGameTest {
protected:
    // Replaces the parent's SetUp without calling it, so the flag that marks the how-to-play
    // pictures as seen is not stored.
    void SetUp() override { BootFresh(); }
};

TEST_F(InterceptionFirstGameTest, ANewPlayersFirstGameShowsTheHowToPlayPicturesThenPlaysToTheGameOverModal) {
    ASSERT_TRUE(StartFirstGame("Tile_InsaneIntercepts"));
    // The default is false, so true means that the first game itself stored the flag.
    EXPECT_TRUE(root->PrefsManager()->GetBool("Interception", false));
    for (int play = 0; play < 6; ++play) {
        SCOPED_TRACE(play);
        ASSERT_TRUE(UntilNextPlayOrEnd());
        // The game must not end before its sixth pass; each caught pass uses up one attempt, and
        // the modal is due after the last.
        ASSERT_EQ(GameOver(), nullptr);
        ASSERT_TRUE(Snap());
        ASSERT_TRUE(UntilResult());
        ExpectLandingInBounds();
    }
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(Data()->remainingAttempts(), 0);
    EXPECT_EQ(GameOver()->CurrentScore(), 0);
    // A game without a point still stores 0 as its best.
    EXPECT_EQ(Best(BestKey), 0);
    EXPECT_FALSE(testScene->Log().Contains("Resource not found"));
}

} // namespace
