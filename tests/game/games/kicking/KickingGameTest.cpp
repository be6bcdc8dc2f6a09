/*
 * Plays the field-goal game through injected taps, from the first snap to the game-over modal, and
 * checks its scoring rules and kick-count text on their own. A game test starts a goal or an
 * arcade tile, waits until the logic is ready, and lets Kick time a tap against the moving arrow.
 * Kick returns once the score or the attempts have changed, so the tests can read the game's data
 * straight after it. The end of a game is then judged by the modal, the stored best score, the
 * analytics and the coins.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/players/Kicker.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/games/kicking/KickingController.h"
#include "game/games/kicking/KickingData.h"
#include "game/games/kicking/KickingLogic.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace GameTesting;

namespace {

// Upper limit of 14400 frames for the long waits; a wait ends as soon as its condition holds.
constexpr int GameFrames = 60 * 240;
// A point of the field in the middle of the screen, clear of the HUD.
constexpr glm::vec2 FieldPoint{1024.0f, 560.0f};

TEST(KickingDataTest, AMadeKickScoresItsYardsTimesTheMultiplierAndAMissCostsAnAttempt) {
    KickingData data;
    data.Initialize(3);
    struct Step {
        bool made;
        int yards;
        int score, multiplier, attempts;
    };
    // The rows build on one another, and the multiplier shown is the one left after the kick. The
    // make from 20 adds 20 x 2 = 40 to the 10 before it; after the miss, the same distance adds
    // just 20 x 1.
    const Step steps[] = {
        {true, 10, 10, 2, 3},  {true, 20, 50, 3, 3}, {false, 30, 50, 1, 2},
        {true, 20, 70, 2, 2},  {false, 0, 70, 1, 1}, {false, 0, 70, 1, 0},
        {false, 0, 70, 1, 0},  // never below 0
    };
    for (const Step& s : steps) {
        if (s.made) data.RegisterSuccessfulKick(s.yards);
        else data.RegisterFailedKick();
        EXPECT_EQ(data.score(), s.score);
        EXPECT_EQ(data.multiplier(), s.multiplier);
        EXPECT_EQ(data.remainingAttempts(), s.attempts);
    }
    // The misses above left the multiplier at 1, so four makes bring it to 5 and the last two try
    // to push it further.
    for (int i = 0; i < 6; ++i) data.RegisterSuccessfulKick(10);
    EXPECT_EQ(data.multiplier(), 5) << "a run of makes stays at 5";
}

TEST(KickingCountTest, TheKickCountReadsTwentyPlusFromTheTwentiethKick) {
    const std::pair<int, const char*> cases[] = {{1, "1"}, {19, "19"}, {20, "20+"}, {35, "20+"}};
    for (const auto& [kicks, text] : cases) EXPECT_EQ(KickingController::KickCountText(kicks), text) << kicks;
}

class KickingGameTest : public GameFixture {
protected:
    void SetUp() override {
        // The field-goal pictures were seen once, as the running and passing ones are.
        Prefs().SetInt("Kicking", 1);
        Boot();
    }

    KickingController* Game() const { return Controller<KickingController>(); }
    // These helpers answer null, false or -1 while the game or its play does not exist yet, so a
    // wait can poll them from its first frame.
    KickingLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    EndzoneIndicator* Meter() const { return Logic() ? Logic()->Meter() : nullptr; }
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }
    int StartYard() const { return Logic() && Logic()->currentPlay() ? Logic()->currentPlay()->startLocation() : -1; }

    // The parameters of the last end of a timed event of that name.
    std::optional<AnalyticsParameters> LastTimedEnd(const std::string& name) const {
        std::optional<AnalyticsParameters> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name && call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent) {
                // A later match replaces an earlier one, so going through the calls in order
                // leaves the newest.
                found.reset();
                found.emplace(call.parameters);
            }
        return found;
    }

    void Touch(Engine::TouchPhase phase, const glm::vec2& at) { testScene->Input().InjectTouch(0, phase, at); }
    // Press and release go into separate frames, so a tap takes two steps and the game has run a
    // frame on both when this returns.
    void TapAt(const glm::vec2& at) {
        Touch(Engine::TouchPhase::Began, at);
        testScene->Step();
        Touch(Engine::TouchPhase::Ended, at);
        testScene->Step();
    }
    // Clearly inside the zone, or clearly outside it.
    bool ArrowIs(bool inside) const {
        const EndzoneIndicator* meter = Meter();
        if (!meter || !meter->arrowTransform()) return false;
        // The arrow's local x is centred on the meter; adding 0.5 puts it on the same scale as the
        // zone's centre.
        const float off = std::fabs(meter->arrowTransform()->LocalPosition().x + 0.5f - meter->successZoneCentrePosition());
        const float half = meter->successZoneSizeRatio() / 2.0f;
        // The arrow can still move between this check and the tap, so positions near the edge
        // count as neither. With a zone of 0.2 the half is 0.1: inside means less than 0.06 from
        // the centre, outside more than 0.2.
        return inside ? off < half * 0.6f : off > half + 0.1f;
    }

    // Waits for the snap, taps the field with the arrow inside or outside the zone, and waits for
    // the kick's result.
    void Kick(bool good) {
        // Game over also ends the wait, so a game that finished too early fails at the next line
        // instead of running out the frames. A failed ASSERT leaves this helper but not the test
        // that called it.
        ASSERT_TRUE(testScene->RunUntil([this] { return Ready() || GameOver(); }, GameFrames, "the next kick"));
        ASSERT_FALSE(GameOver());
        // Both values are taken before the tap because a make changes the score and a miss changes
        // the attempts; either one shows that the kick has its result.
        const int attempts = Game()->Data()->remainingAttempts();
        const int score = Game()->Data()->score();
        ASSERT_TRUE(testScene->RunUntil([this, good] { return ArrowIs(good); }, 600, "the arrow in place"));
        TapAt(FieldPoint);
        ASSERT_EQ(Logic()->state(), GameState::InProgress) << "the tap snapped";
        EXPECT_EQ(Meter()->isArrowInSuccessRange(), good) << "the arrow stopped where it stood";
        ASSERT_TRUE(testScene->RunUntil(
            [&] { return Game()->Data()->remainingAttempts() != attempts || Game()->Data()->score() != score; }, 600,
            "the kick's result"));
    }
};

TEST_F(KickingGameTest, MakesMoveTheNextKickTenYardsBackMissesTenNearerAndTheLastMissEndsTheGame) {
    // The second make already passes the goal of 30 points, yet an Attempts game goes on until the
    // third miss.
    auto goal = Goal(ChallengeType::Kicking, GoalType::Attempts, 3, 30);
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the first kick"));
    EXPECT_EQ(StartYard(), 10) << "an Attempts game starts at 10 yards";

    struct Step {
        bool good;
        int start, score, multiplier, attempts;
    };
    // The start is the yardage before the kick, the other numbers are those after it. The start
    // moves 10, 20, 30 on makes, then back to 20 and 10 on misses.
    const Step steps[] = {
        {true, 10, 10, 2, 3},   // 10 x 1
        {true, 20, 50, 3, 3},   // 20 x 2
        {false, 30, 50, 1, 2},
        {false, 20, 50, 1, 1},
        {false, 10, 50, 1, 0},  // no nearer than 10
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.start);
        // Waits here as well as in Kick, because the starting yardage has to be read before the
        // tap.
        ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, GameFrames, "the next kick"));
        EXPECT_EQ(StartYard(), s.start);
        Kick(s.good);
        EXPECT_EQ(Game()->Data()->score(), s.score);
        EXPECT_EQ(Game()->Data()->multiplier(), s.multiplier);
        EXPECT_EQ(Game()->Data()->remainingAttempts(), s.attempts);
        // No frame passes between the result and this check, so the timed event must have ended by
        // the frame in which the data changed.
        const auto kick = LastTimedEnd("Event_FieldGoalChallenge_Kick");
        ASSERT_TRUE(kick.has_value());
        EXPECT_EQ(kick->at("success"), s.good ? "True" : "False");
    }
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(Best("KickingHighScore"), 50);
    EXPECT_EQ(GameOver()->CurrentScore(), 50);
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1);
    // Misses count too: two makes and three misses.
    EXPECT_EQ(Game()->kickCount(), 5);
    const auto results = LastEvent("v200_Kicking_Game");
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(results->at("score"), "50");
    // The goal was reached: the coins come with the end, as in every game.
    EXPECT_TRUE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount);
}

TEST_F(KickingGameTest, AGameBelowItsGoalPaysNothing) {
    auto goal = Goal(ChallengeType::Kicking, GoalType::Attempts, 1, 1000);
    ASSERT_TRUE(Play(goal));
    // A make uses no attempt, so the single attempt is still there for the miss that ends the game
    // at 10 points.
    Kick(true);
    Kick(false);
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_FALSE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), 0);
}

TEST_F(KickingGameTest, AScoreGoalKicksFromItsStartingYardageAndEndsOnceTheScoreReachesIt) {
    // One make from 35 yards at multiplier 1 gives exactly 35, so reaching the goal without
    // passing it must be enough.
    auto goal = Goal(ChallengeType::Kicking, GoalType::Score, 3, 35);
    goal->startingYardage = 35;
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the first kick"));
    EXPECT_EQ(StartYard(), 35);
    Kick(true);
    EXPECT_EQ(Game()->Data()->score(), 35);
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 3) << "over at the goal, attempts left";
    EXPECT_TRUE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount);
}

TEST_F(KickingGameTest, NoAttemptsGiveThreeAndTheDistanceStaysWithinTenToAHundredYards) {
    auto goal = Goal(ChallengeType::Kicking, GoalType::Attempts, 0, 100);
    ASSERT_TRUE(Play(goal));
    // The default is written into the goal itself, not just into the game's data.
    EXPECT_EQ(goal->attemptAmount, 3);
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 3);
    KickingLogic* logic = Logic();
    FactoryBridge* factory = logic->factoryBridge();
    struct Case {
        int change, shift, expected;
    };
    // The change sets the distance afresh and the shift is added to it, so no case depends on the
    // one before: 95 + 10 is held at 100, and 20 - 30 is raised to 10.
    const Case cases[] = {{5, 0, 10}, {40, 10, 50}, {95, 10, 100}, {100, 30, 100}, {20, -30, 10}};
    for (const Case& c : cases) {
        logic->ChangeStartingLocation(c.change);
        logic->ShiftStartingLocation(c.shift);
        EXPECT_EQ(factory->defaultStartLocation(), c.expected) << c.change << " " << c.shift;
    }
}

TEST_F(KickingGameTest, ATapOnAHudElementDoesNotSnapButOneTaggedAsGameplayDoes) {
    ASSERT_TRUE(Play(Goal(ChallengeType::Kicking, GoalType::Attempts, 3, 100)));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the first kick"));
    BaseGameOverlayView* hud = Game()->gameOverlay();
    ASSERT_NE(hud, nullptr);
    // A panel of the HUD over the middle of the field.
    namespace Build = Zorvex::Project::UI::Build;
    Engine::Image& panel =
        Build::ImagePanel(Scene(), "TestPanel", &hud->GetTransform(), Build::Placement::Centred({0, 0}, {400, 400}), {1, 1, 1, 0.2f});
    panel.SetRaycastTarget(true);
    testScene->Step();
    const glm::vec2 at = TestSupport::UiDriver::Centre(panel.GetSceneObject());
    TapAt(at);
    // Extra frames give a late snap time to show before the state is checked.
    testScene->Step(5);
    EXPECT_EQ(Logic()->state(), GameState::Ready) << "a tap on the HUD is no kick";
    EXPECT_TRUE(Meter()->IsArrowMoving());

    // Panel and touch point stay the same, so the tag alone makes the difference.
    panel.GetSceneObject().SetTag("GameplayUI");
    TapAt(at);
    EXPECT_EQ(Logic()->state(), GameState::InProgress);
    EXPECT_FALSE(Meter()->IsArrowMoving()) << "the arrow stops at the tap";
}

TEST_F(KickingGameTest, TheArcadeTilePlaysTheFieldGoalGameToItsGameOverModalAndBackToTheArcade) {
    ASSERT_TRUE(PlayFromArcade("Tile_FieldGoal"));
    ASSERT_NE(Game(), nullptr);
    // Read before the loop, since the count falls with each miss.
    const int attempts = Game()->Data()->remainingAttempts();
    for (int i = 0; i < attempts; ++i) Kick(false);
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(GameOver()->CurrentScore(), 0);
    EXPECT_EQ(Best("KickingHighScore"), 0);
    ASSERT_TRUE(TapInGameOver("Panel/ExitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 600));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::ArcadeScreen);
    EXPECT_FALSE(testScene->Log().Contains("Resource not found")) << "every template and picture on the way is there";
}

} // namespace
