#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/games/throwing/ThrowingController.h"
#include "game/games/throwing/ThrowingData.h"
#include "game/games/throwing/ThrowingLogic.h"
#include "tests/game/games/GameFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace GameTesting;

namespace {

constexpr int GameFrames = 60 * 240;

TEST(ThrowingAimTest, PullingBackAimsFourTimesAsFarTheOtherWayAndLongerPassesFlyLonger) {
    const glm::vec3 qb{0.0f, 1.0f, -40.0f};
    struct Case {
        glm::vec3 start, current, aim;
    };
    const Case cases[] = {
        {{0, 0, -30}, {0, 0, -32}, {0, 1, -32}},     // 2 back: 8 ahead, at the quarterback's height
        {{3, 0, -30}, {5, 0.4f, -30}, {-8, 1, -40}},  // 2 to the right: 8 to the left; heights ignored
        {{0, 0, -30}, {0, 0, -30}, {0, 1, -40}},     // no pull: on the quarterback
    };
    for (const Case& c : cases) {
        const glm::vec3 aim = ThrowingLogic::AimPoint(qb, c.start, c.current);
        EXPECT_NEAR(glm::length(aim - c.aim), 0.0f, 1e-4f);
    }
    EXPECT_NEAR(ThrowingLogic::PassFlightTime(30.0f), 0.9f, 1e-5f);
    EXPECT_NEAR(ThrowingLogic::PassFlightTime(0.0f), 0.0f, 1e-6f);
}

TEST(ThrowingDistanceBucketTest, DistancesGoToFiveYardBuckets) {
    const std::pair<int, const char*> cases[] = {{-3, "0"}, {0, "0"}, {1, "1-4"}, {4, "1-4"}, {5, "5-9"}, {9, "5-9"},
                                                 {10, "10-14"}, {47, "45-49"}, {94, "90-94"}, {95, "95+"}, {97, "95+"}};
    for (const auto& [value, bucket] : cases) EXPECT_EQ(ThrowingController::GetDistanceRangeOneToHundred(value), bucket) << value;
}

class ThrowingGameTest : public GameFixture {
protected:
    ThrowingController* Game() const { return Controller<ThrowingController>(); }
    ThrowingLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }

    Engine::Camera& Camera() const { return *root->mainCamera(); }
    glm::vec2 Screen(const glm::vec3& world) const { return glm::vec2(Camera().WorldToScreenPoint(world)); }
    void Touch(Engine::TouchPhase phase, const glm::vec2& at) { testScene->Input().InjectTouch(0, phase, at); }

    // The press on the field in front of the quarterback that snaps the ball.
    glm::vec3 PressPoint() const { return Logic()->quarterBackPosition() * glm::vec3(1, 0, 1) + glm::vec3(0, 0, 8); }

    // The receiver farthest from his cornerback.
    const Receiver* OpenReceiver() const {
        const Receiver* best = nullptr;
        float separation = -1.0f;
        for (const ThrowingMatchupData& m : Logic()->_matchups) {
            const float d = glm::length(m.receiverPosition() - m.cornerbackPosition());
            if (m.receiver() && d > separation) {
                best = m.receiver();
                separation = d;
            }
        }
        return best;
    }

    // Snaps, waits for the quarterback to have the ball, pulls back so the pass lands where the
    // open receiver will be, releases and runs after the catch until the play is over.
    void CompletePass() {
        ThrowToTheOpenReceiver();
        if (HasFatalFailure()) return;
        SetAxes(0.0f, 1.0f);
        ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->state() != GameState::InProgress; }, 60 * 30, "the tackle"));
        SetAxes(0.0f, 0.0f);
    }

    // CompletePass up to the frame of the catch, which `caughtAt` and `quarterbackAtCatch` tell of;
    // the pass goes `holdFrames` after the snap has reached the quarterback.
    void ThrowToTheOpenReceiver(int holdFrames = 0) {
        ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the snap can come"));
        const glm::vec3 pressWorld = PressPoint();
        const glm::vec2 press = Screen(pressWorld);
        Touch(Engine::TouchPhase::Began, press);
        testScene->Step();
        ASSERT_EQ(Logic()->state(), GameState::InProgress);
        testScene->Step(36 + holdFrames);  // the snap reaches the quarterback

        const Receiver* target = OpenReceiver();
        ASSERT_NE(target, nullptr);
        const glm::vec3 before = target->GetTransform().Position();
        testScene->Step();
        const glm::vec3 velocity = (target->GetTransform().Position() - before) * 60.0f;
        const glm::vec3 qb = Logic()->quarterBackPosition();
        glm::vec3 aim = target->GetTransform().Position();
        for (int i = 0; i < 4; ++i) {
            const float time = ThrowingLogic::PassFlightTime(glm::length(aim - qb)) + 2.0f / 60.0f;
            aim = target->GetTransform().Position() + velocity * time;
        }
        // Where to drag to: the aim is the quarterback plus four times the pull.
        const glm::vec3 drag = pressWorld - (aim - qb) * glm::vec3(0.25f, 0.0f, 0.25f);
        const glm::vec2 dragScreen = Screen(drag);
        Touch(Engine::TouchPhase::Moved, dragScreen);
        testScene->Step();
        const glm::vec3 indicator = Logic()->ThrowTargetIndicator()->GetTransform().Position();
        EXPECT_NEAR(glm::length((indicator - aim) * glm::vec3(1, 0, 1)), 0.0f, 0.3f) << "the aim follows the pull";
        Touch(Engine::TouchPhase::Ended, dragScreen);
        testScene->Step();
        ASSERT_TRUE(Logic()->HasBallBeenThrown());
        ASSERT_NE(Logic()->IntendedMatchup(), nullptr);
        EXPECT_EQ(Logic()->IntendedMatchup()->receiver(), target);

        ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->HasBallBeenCaught() || Logic()->state() == GameState::Idle; },
                                        180, "the catch"));
        ASSERT_TRUE(Logic()->HasBallBeenCaught()) << "the pass was led to the open receiver";
        caughtAt = target->GetTransform().Position();
        quarterbackAtCatch = Logic()->quarterBackPosition();
    }

    // The "Event_PerfectPasser_Throw" ends sent so far, in order.
    std::vector<AnalyticsParameters> ThrowEvents() const {
        std::vector<AnalyticsParameters> events;
        for (const auto& call : eventClient->Calls())
            if (call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent && call.name == ThrowingController::ThrowEvent)
                events.push_back(call.parameters);
        return events;
    }

    glm::vec3 caughtAt{0.0f};
    glm::vec3 quarterbackAtCatch{0.0f};

    // A press released in the next frame: no pull back.
    void Tap() {
        ASSERT_TRUE(testScene->RunUntil([this] { return Ready() || GameOver(); }, 1200, "the next snap"));
        if (GameOver()) return;
        const glm::vec2 press = Screen(PressPoint());
        Touch(Engine::TouchPhase::Began, press);
        testScene->Step();
        Touch(Engine::TouchPhase::Ended, press);
        testScene->Step();
    }
};

TEST_F(ThrowingGameTest, APressAimsAtTheQuarterbackSoATapDoesNotThrowWhereTheFieldWasTouched) {
    ASSERT_TRUE(Play(Goal(ChallengeType::Throwing, GoalType::Attempts, 3, 100)));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the snap can come"));
    const glm::vec3 pressed = PressPoint();
    Touch(Engine::TouchPhase::Began, Screen(pressed));
    testScene->Step();
    const glm::vec3 qb = Logic()->quarterBackPosition();
    const glm::vec3 indicator = Logic()->ThrowTargetIndicator()->GetTransform().Position();
    EXPECT_LT(glm::length((indicator - qb) * glm::vec3(1, 0, 1)), 0.01f) << "the aim starts on the quarterback";
    EXPECT_GT(glm::length((indicator - pressed) * glm::vec3(1, 0, 1)), 5.0f);

    Touch(Engine::TouchPhase::Ended, Screen(pressed));
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->state() == GameState::Idle; }, 300, "the play's end"));
    EXPECT_FALSE(Logic()->HasBallBeenCaught());
    ASSERT_NE(Logic()->currentPlay(), nullptr);
    EXPECT_FALSE(Logic()->currentPlay()->wasPlaySuccessful()) << "a pass thrown at nobody is incomplete";
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 2);
}

TEST_F(ThrowingGameTest, ACompletedPassScoresAndIncompletionsEndTheGameWithTheBestAndTheCoins) {
    auto goal = Goal(ChallengeType::Throwing, GoalType::Attempts, 3, 1);
    goal->bonusGoalAmount = 100000;
    ASSERT_TRUE(Play(goal));
    CompletePass();
    ThrowingData* data = Game()->Data();
    ASSERT_NE(Logic()->currentPlay(), nullptr);
    EXPECT_TRUE(Logic()->currentPlay()->wasPlaySuccessful());
    EXPECT_GT(data->score(), 0);
    EXPECT_EQ(data->remainingAttempts(), 3) << "a completed pass costs no attempt";
    EXPECT_GE(data->multiplier(), 2);
    const int score = data->score();

    for (int i = 0; i < 3 && !GameOver(); ++i) Tap();
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(data->score(), score) << "incompletions score nothing";
    EXPECT_EQ(data->remainingAttempts(), 0);
    EXPECT_EQ(data->multiplier(), 1);

    EXPECT_EQ(Best("ThrowingPracticeHighScore"), score);
    EXPECT_EQ(GameOver()->CurrentScore(), score);
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1) << "no best before is none, not a best of 0";
    EXPECT_TRUE(GameOver()->IsHighScoreGame());
    const auto results = LastEvent("v200_Throwing_Game");
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(results->at("score"), std::to_string(score));
    EXPECT_EQ(results->at("tds"), std::to_string(data->touchdowns()));
    EXPECT_TRUE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount);
}

} // namespace

namespace {

TEST_F(ThrowingGameTest, AQuarterbackWhoHoldsTheBallIsSackedForAFailedPlay) {
    ASSERT_TRUE(Play(Goal(ChallengeType::Throwing, GoalType::Attempts, 3, 100)));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the snap can come"));
    Touch(Engine::TouchPhase::Began, Screen(PressPoint()));
    testScene->Step();
    // Held, never released: a defender goes for the quarterback four seconds after the snap.
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->state() == GameState::Idle; }, 60 * 15, "the sack"));
    EXPECT_FALSE(Logic()->HasBallBeenThrown());
    EXPECT_FALSE(Logic()->currentPlay()->wasPlaySuccessful());
    EXPECT_EQ(Logic()->currentPlay()->endLocation(), Logic()->currentPlay()->startLocation());
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 2);
    Touch(Engine::TouchPhase::Ended, Screen(PressPoint()));
}

} // namespace

namespace {

// A new player: nothing stored at all. The first run, play now (the skill tutorial's detour back to
// the arcade), the passing tile, the how-to-play pictures skipped on the stadium screen, and every
// play a tap on the field (a pass at nobody) until the game-over modal.
class ThrowingFirstGameTest : public ThrowingGameTest {
protected:
    void SetUp() override { BootFresh(); }
};

TEST_F(ThrowingFirstGameTest, ANewPlayersFirstGameShowsTheHowToPlayPicturesThenPlaysToTheGameOverModal) {
    ASSERT_TRUE(StartFirstGame("Tile_PerfectPasser"));
    const int attempts = Game()->Data()->remainingAttempts();
    for (int i = 0; i < attempts && !GameOver(); ++i) Tap();
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 0);
    EXPECT_EQ(GameOver()->CurrentScore(), 0);
    EXPECT_EQ(Best("ThrowingPracticeHighScore"), 0);
    EXPECT_TRUE(root->PrefsManager()->GetBool("Throwing", false));
}

// The pass is measured in yards (1.5 world units each) from the quarterback to the catch, the run
// from the catch to the tackle; a later incompletion reports no pass of its own.
TEST_F(ThrowingGameTest, ThePassAndTheRunAfterTheCatchAreReportedInYardsAndOnlyForTheirPlay) {
    ASSERT_TRUE(Play(Goal(ChallengeType::Throwing, GoalType::Attempts, 1, 100000)));
    // The receivers run on for a second before the pass: a long one.
    ThrowToTheOpenReceiver(60);
    ASSERT_TRUE(testScene->RunUntil([this] { return !Logic()->isGameplayInProgress(); }, 60 * 30, "the end of the run"));
    const Zorvex::Project::Play& completed = *Logic()->currentPlay();
    ASSERT_TRUE(completed.wasPlaySuccessful());
    // Where the catcher stood a frame after the catch: within his catching reach of the ball.
    const float flown = (caughtAt.z - quarterbackAtCatch.z) / Field::WORLD_UNITS_PER_YARD;
    ASSERT_GT(flown, 8.0f) << "a pass downfield";
    const int thrown = Logic()->ThrowDistance();
    EXPECT_NEAR(static_cast<float>(thrown), flown, 2.0f);
    const Field& stadium = *Logic()->field();
    const float caughtOn = stadium.InnerWorldToFieldLongitudePosition(caughtAt.z);
    const int ran = Logic()->RunAfterCatchDistance(completed.endLocation());
    EXPECT_NEAR(static_cast<float>(ran), caughtOn - static_cast<float>(completed.endLocation()), 2.0f);

    Tap();
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    const std::vector<AnalyticsParameters> events = ThrowEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("success"), "True");
    EXPECT_EQ(events[0].at("throw distance"), ThrowingController::GetDistanceRangeOneToHundred(thrown));
    EXPECT_EQ(events[0].at("run distance"), ThrowingController::GetDistanceRangeOneToHundred(ran));
    EXPECT_EQ(events[1].at("success"), "False");
    EXPECT_EQ(events[1].at("throw distance"), "0") << "no pass was caught in this play";
    EXPECT_EQ(events[1].at("run distance"), "0");
}

// While the run after the catch steers itself, the receiver heads straight down the field, also
// on a field that does not stand on the origin.
TEST_F(ThrowingGameTest, TheRunAfterTheCatchHeadsDownTheFieldWhereverTheFieldStands) {
    ASSERT_TRUE(Play(Goal(ChallengeType::Throwing, GoalType::Attempts, 1, 100000)));
    ThrowToTheOpenReceiver();
    // The field's corners stand 30 units to the right of where the field was made.
    Engine::Transform* markers = Named(Logic()->field()->GetTransform(), "Markers");
    ASSERT_NE(markers, nullptr);
    markers->SetPosition(markers->Position() + glm::vec3(30.0f, 0.0f, 0.0f));
    testScene->Step(10);
    const Receiver* runner = Logic()->IntendedMatchup()->receiver();
    ASSERT_NE(runner->Agent(), nullptr);
    const glm::vec3 heading = runner->Agent()->Destination() - runner->GetTransform().Position();
    EXPECT_GT(heading.z, 10.0f) << "toward the far end zone";
    EXPECT_NEAR(heading.x, 0.0f, 1.0f) << "not toward the corner";
}

} // namespace
