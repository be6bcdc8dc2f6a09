/*
 * Plays the target-throwing game with injected touches and checks score, multiplier, attempts and
 * what is stored at the end. The scoring rules are first stepped through on the data object alone;
 * the fixture then boots the whole game and reads its state from the controller down to logic,
 * data and target factory. A throw changes the score only once its ball has landed, so the usual
 * order is StartGame, StillTarget, Throw, UntilLanded, then the checks. Games that must end are
 * run on until the game-over modal is up.
 */
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/players/Player.h"
#include "game/core/props/BullseyeTarget.h"
#include "game/core/props/PassAim.h"
#include "game/core/props/TargetFactory.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/games/accuracy/ThrowingAccuracyController.h"
#include "game/games/accuracy/ThrowingAccuracyData.h"
#include "game/games/accuracy/ThrowingAccuracyLogic.h"
#include "tests/game/games/GameFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace GameTesting;

namespace {

// 14400 frames, four minutes at 60 frames a second: the limit for waiting on a whole game, not its
// expected length.
constexpr int GameFrames = 60 * 240;
// Read through Best(), which gives -1 while nothing is stored, so a stored best of 0 can be told
// from none.
constexpr const char* BestKey = "ThrowingChallengeHighScore";

TEST(ThrowingAccuracyDataTest, HitsScoreTimesTheMultiplierAndRaiseItMissesCostAnAttemptAndResetIt) {
    // One call and the state expected right after it; `points` is used by Hit alone.
    struct Step {
        enum { Hit, Miss, Gone } what;
        int points;
        int score, multiplier, attempts;
    };
    // The rows build on each other, since one data object runs through them all. The third hit
    // adds 50 x 3 to 100 and gives 250; the miss puts the multiplier back to 1, so the next hit
    // adds 100 x 1 and gives 350.
    const Step steps[] = {
        {Step::Hit, 50, 50, 2, 3},    {Step::Hit, 25, 100, 3, 3},  {Step::Hit, 50, 250, 4, 3},  // +150 at x3
        {Step::Miss, 0, 250, 1, 2},   {Step::Hit, 100, 350, 2, 2}, {Step::Gone, 0, 350, 1, 1},
        {Step::Gone, 0, 350, 1, 0},   {Step::Gone, 0, 350, 1, 0},  // never below 0
    };
    ThrowingAccuracyData data;
    data.Initialize(3);
    for (const Step& step : steps) {
        if (step.what == Step::Hit) data.RegisterTargetHit(step.points);
        else if (step.what == Step::Miss) data.RegisterFailedThrow();
        else data.RegisterReceiverDespawned();
        EXPECT_EQ(data.score(), step.score);
        EXPECT_EQ(data.multiplier(), step.multiplier);
        EXPECT_EQ(data.remainingAttempts(), step.attempts);
    }
}

class ThrowingAccuracyGameTest : public GameFixture {
protected:
    // The how-to-play pictures of this game were seen before: the games here are not a new
    // player's first (ThrowingAccuracyFirstGameTest is).
    void SetUp() override {
        // Boot marks only Running and Throwing as seen, so this game's own key is set here, before
        // the game is built.
        Prefs().SetInt("ThrowingAccuracy", 1);
        Boot();
    }

    // These look the objects up anew on each call and give null while this game is not the current
    // mode, so a wait can poll them during loading. Tests that use the result directly must have
    // started the game first.
    ThrowingAccuracyController* Game() const { return Controller<ThrowingAccuracyController>(); }
    ThrowingAccuracyLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    ThrowingAccuracyData* Data() const { return Game() ? Game()->Data() : nullptr; }
    TargetFactory* Factory() const { return Logic() ? Logic()->targetFactory() : nullptr; }

    Engine::Camera& Camera() const { return *root->mainCamera(); }
    glm::vec2 Screen(const glm::vec3& world) const { return glm::vec2(Camera().WorldToScreenPoint(world)); }
    void Touch(Engine::TouchPhase phase, const glm::vec2& at) { testScene->Input().InjectTouch(0, phase, at); }

    // False rather than a crash while there is no logic yet, which lets StartGame poll it.
    bool Playing() const {
        const ThrowingAccuracyLogic* logic = Logic();
        return logic && (logic->state() == GameState::Ready || logic->state() == GameState::InProgress);
    }
    // The default goal is far above any score these tests reach, so a test that doesn't pass its
    // own goal plays without completing it.
    bool StartGame(int attempts, int goalAmount = 100000) {
        auto goal = Goal(ChallengeType::ThrowingAccuracy, GoalType::Attempts, attempts, goalAmount);
        // Goal() sets the bonus goal to twice the amount, which would be 50 for a goal of 25. Out
        // of reach here, it keeps the bonus reward out of the coins a test counts.
        goal->bonusGoalAmount = 1000000;
        // Kept in the fixture so that a test can read completedChallenge and rewardAmount after
        // the game.
        this->goal = goal;
        return Play(goal) && testScene->RunUntil([this] { return Playing(); }, 1200, "the first press can come");
    }

    // A target standing still with the given size, the first one the factory has up.
    BullseyeTarget* StillTarget(BullseyeTarget::TargetSize size) {
        BullseyeTarget* found = nullptr;
        testScene->RunUntil(
            [&] {
                for (const auto& ref : Factory()->Targets()) {
                    auto* target = ref ? ref->GetComponent<BullseyeTarget>() : nullptr;
                    // A hit target can't be scored again, and one that runs out unhit costs an
                    // attempt. More than 4 of lifetime left gives the ball time to arrive first.
                    if (target && !target->IsHit() && target->RemainingLifetime() > 4.0f) found = target;
                }
                return found != nullptr;
            },
            600, "a target");
        if (found) {
            // Set up again with the wanted size, because the points depend on it and the factory's
            // target may have another.
            found->Initialize(size, true);
            found->StopMotion();
        }
        // Null when no target fits within 600 frames, so callers check it before use.
        return found;
    }

    // A press in front of the quarterback dragged back so that the aim (quarterback + four times
    // the pull back) is `aim`, and released.
    void Throw(const glm::vec3& aim) {
        // The factor (1, 0, 1) drops the height: press, drag and aim are all worked out on the
        // ground.
        const glm::vec3 qb = Logic()->quarterBackPosition() * glm::vec3(1, 0, 1);
        const glm::vec3 press = qb + glm::vec3(0, 0, 12);
        // The aim rule solved for the drag point. With a ratio of 4, an aim 40 in front of the
        // quarterback needs a pull of 10, so the press at 12 is dragged back to 2.
        const glm::vec3 drag = press - (aim * glm::vec3(1, 0, 1) - qb) / PassAim::AIM_RATIO;
        Touch(Engine::TouchPhase::Began, Screen(press));
        // One step per touch phase, so that the game sees press, drag and release in separate
        // frames.
        testScene->Step();
        Touch(Engine::TouchPhase::Moved, Screen(drag));
        testScene->Step();
        // Read before the release, while the drag still sets the aim.
        const glm::vec3 indicator = Logic()->ThrowTargetIndicator()->GetTransform().Position();
        EXPECT_LT(glm::length((indicator - aim) * glm::vec3(1, 0, 1)), 0.3f) << "the aim follows the pull back";
        Touch(Engine::TouchPhase::Ended, Screen(drag));
        testScene->Step();
    }
    // Waits until at most `inFlight` balls are still up: with two thrown, 1 waits for the first
    // landing and 0 for both. A failed ASSERT here leaves only this helper, and the test goes on.
    void UntilLanded(int inFlight = 0) {
        ASSERT_TRUE(testScene->RunUntil([this, inFlight] { return Logic()->BallsInFlight() <= inFlight; }, 300, "the landing"));
    }

    std::shared_ptr<ChallengeGoalData> goal;
    // Starts true so that a game which never saves fails the check for false.
    bool savedWithKeys = true;
};

TEST_F(ThrowingAccuracyGameTest, AnAimOnATargetScoresItsPointsTimesTheMultiplierAndAMissResetsIt) {
    ASSERT_TRUE(StartGame(3));
    struct Hit {
        BullseyeTarget::TargetSize size;
        int multiplierBefore, scoreAdded;
    };
    // Large is worth 25, Small 100 and Medium 50: 25 x 1, 100 x 2 and 50 x 3 make the 375 checked
    // after the miss.
    const Hit hits[] = {{BullseyeTarget::TargetSize::Large, 1, 25},
                        {BullseyeTarget::TargetSize::Small, 2, 200},
                        {BullseyeTarget::TargetSize::Medium, 3, 150}};  // +150 at x3
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.multiplierBefore);
        BullseyeTarget* target = StillTarget(hit.size);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(Data()->multiplier(), hit.multiplierBefore);
        const int before = Data()->score();
        Throw(target->GetTransform().Position());
        UntilLanded();
        EXPECT_EQ(Data()->score() - before, hit.scoreAdded);
        EXPECT_EQ(Data()->multiplier(), hit.multiplierBefore + 1);
        EXPECT_EQ(Data()->remainingAttempts(), 3) << "a hit costs no attempt";
        EXPECT_TRUE(target->IsHit());
    }

    // Onto empty grass beside the quarterback.
    Throw(Logic()->quarterBackPosition() + glm::vec3(-20, 0, 8));
    UntilLanded();
    EXPECT_EQ(Data()->score(), 375);
    EXPECT_EQ(Data()->multiplier(), 1);
    EXPECT_EQ(Data()->remainingAttempts(), 2);
}

TEST_F(ThrowingAccuracyGameTest, BallsInTheAirTogetherAreScoredInTheOrderTheyLand) {
    ASSERT_TRUE(StartGame(5));
    BullseyeTarget* far = StillTarget(BullseyeTarget::TargetSize::Medium);
    ASSERT_NE(far, nullptr);
    const glm::vec3 qb = Logic()->quarterBackPosition();
    // The far target first; then a short miss, thrown while the first ball flies, lands first.
    glm::vec3 farAt = far->GetTransform().Position();
    // A target too near could be reached before the short miss comes down. Moving it to 50 in
    // front, against 12 for the miss, keeps the landing order the test is about.
    if (farAt.z - qb.z < 40.0f) {
        farAt.z = qb.z + 50.0f;
        far->GetTransform().SetPosition(farAt);
    }
    Throw(farAt);
    Throw(qb + glm::vec3(6, 0, 12));
    // Both must be up at once, or the order of landing would prove nothing.
    EXPECT_EQ(Logic()->BallsInFlight(), 2);
    UntilLanded(1);
    EXPECT_EQ(Data()->score(), 0);
    EXPECT_EQ(Data()->remainingAttempts(), 4) << "the short miss landed first";
    UntilLanded();
    EXPECT_EQ(Data()->score(), 50) << "then the far hit, at x1 after the miss";
    // The miss landed at x1 and left it there, so the far hit raises it to 2; scored in throwing
    // order, the multiplier would end at 1.
    EXPECT_EQ(Data()->multiplier(), 2);
    EXPECT_EQ(Data()->remainingAttempts(), 4);
}

TEST_F(ThrowingAccuracyGameTest, ABallStillInTheAirWhenTheGameEndsChangesNothing) {
    // One attempt is enough: the hit below costs none, so the last attempt is still there for the
    // target that goes unhit.
    ASSERT_TRUE(StartGame(1));
    BullseyeTarget* target = StillTarget(BullseyeTarget::TargetSize::Large);
    ASSERT_NE(target, nullptr);
    Throw(target->GetTransform().Position());
    UntilLanded();
    ASSERT_EQ(Data()->multiplier(), 2);
    // A long throw onto empty grass, and while it flies the last attempt goes with a target.
    Throw(Logic()->quarterBackPosition() + glm::vec3(25, 0, 55));
    ASSERT_EQ(Logic()->BallsInFlight(), 1);
    // A different target from the first, since StillTarget passes over those already hit.
    BullseyeTarget* gone = StillTarget(BullseyeTarget::TargetSize::Large);
    ASSERT_NE(gone, nullptr);
    gone->BeginRemoval(0.0f, true);
    ASSERT_TRUE(testScene->RunUntil([this] { return Game()->GameCompleted(); }, 10, "the end of the game"));
    // Counted after the game has ended but before the ball lands, so that a throw event from the
    // late landing would show as a difference.
    const int passes = EventCount("Event_PrecisionPassing_Pass");
    UntilLanded();
    EXPECT_EQ(Data()->score(), 25);
    EXPECT_EQ(Data()->remainingAttempts(), 0);
    EXPECT_EQ(EventCount("Event_PrecisionPassing_Pass"), passes) << "the late landing is not counted as a throw";
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(GameOver()->CurrentScore(), 25);
    EXPECT_EQ(Best(BestKey), 25);
}

TEST_F(ThrowingAccuracyGameTest, ReachingTheGoalExactlyEarnsTheRewardAndTheBestIsStoredBeforeTheTurnToTheScreen) {
    // A Large target at x1 scores 25, exactly the goal.
    ASSERT_TRUE(StartGame(1, 25));
    BullseyeTarget* target = StillTarget(BullseyeTarget::TargetSize::Large);
    ASSERT_NE(target, nullptr);
    Throw(target->GetTransform().Position());
    UntilLanded();
    ASSERT_EQ(Data()->score(), 25);
    // The miss uses up the only attempt and so ends the game; the hit alone would not.
    Throw(Logic()->quarterBackPosition() + glm::vec3(-20, 0, 8));
    UntilLanded();
    ASSERT_TRUE(Game()->GameCompleted());
    // The moment the game is over (the 2 s after the last landing): the best is stored and the HUD
    // has the old one, so a quit now loses nothing.
    ASSERT_TRUE(testScene->RunUntil([this] { return Best(BestKey) != -1; }, 60 * 2 + 5, "the best stored"));
    EXPECT_EQ(Best(BestKey), 25);
    // Still the value from before this game, where -1 means no best was stored.
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1);
    EXPECT_TRUE(goal->completedChallenge) << "25 of a goal of 25";
    // The plain reward only: the bonus goal stays at 1000000.
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount);
    const auto results = LastEvent("v200_ThrowingAccuracy_Game");
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(results->at("score"), "25");
    EXPECT_EQ(results->at("tds"), "0");

    // Quits before the game-over modal has been waited for, so the best checked below is the one
    // stored earlier.
    Game()->QuitPressed();
    ASSERT_TRUE(RunUntilSettled<MenuMode>("back at the arcade", 600));
    EXPECT_EQ(Best(BestKey), 25);
}

TEST_F(ThrowingAccuracyGameTest, TheGameHasNoPlaysToSetUp) {
    ASSERT_TRUE(StartGame(3));
    // Both calls give null and a warning in the log, and the game must still be playable after
    // them.
    EXPECT_EQ(Logic()->SetupPlay(), nullptr);
    EXPECT_EQ(Logic()->SetupAnyPlay(), nullptr);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Warning, "has no plays"));
    EXPECT_TRUE(Playing());
}

TEST_F(ThrowingAccuracyGameTest, AnIdlePlayersTargetsGoUnhitUntilTheAttemptsAreGoneAndNothingScoredForgetsTheQuinKeys) {
    Prefs().SetString("korvo_quin_latest", "latest");
    Prefs().SetInt("korvo_quin_reward", 3);
    // The keys stand as of the last save: after the game the last save must not have them.
    root->PrefsManager()->SaveComplete += [this] { savedWithKeys = Prefs().HasKey("korvo_quin_latest"); };
    ASSERT_TRUE(StartGame(3));
    // Nothing is thrown: three targets run out unhit and take the three attempts with them.
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(Data()->score(), 0);
    EXPECT_EQ(Data()->remainingAttempts(), 0);
    EXPECT_EQ(GameOver()->CurrentScore(), 0);
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1) << "no best before is none, not a best of 0";
    EXPECT_EQ(Best(BestKey), 0);
    EXPECT_FALSE(goal->completedChallenge);
    EXPECT_FALSE(Prefs().HasKey("korvo_quin_latest"));
    EXPECT_FALSE(Prefs().HasKey("korvo_quin_reward"));
    EXPECT_FALSE(savedWithKeys);
    // No change is left unsaved, so the removal of the keys has reached the store as well.
    EXPECT_FALSE(root->PrefsManager()->IsDirty());
}

TEST_F(ThrowingAccuracyGameTest, AScoringGameKeepsTheQuinKeys) {
    Prefs().SetString("korvo_quin_latest", "latest");
    ASSERT_TRUE(StartGame(1));
    BullseyeTarget* target = StillTarget(BullseyeTarget::TargetSize::Large);
    ASSERT_NE(target, nullptr);
    Throw(target->GetTransform().Position());
    UntilLanded();
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(Data()->score(), 25);
    EXPECT_TRUE(Prefs().HasKey("korvo_quin_latest"));
}

// A new player: nothing stored. The first run, play now, the target game's tile, its how-to-play
// pictures skipped, and no throw at all: every target goes unhit until the twenty attempts are
// gone.
class ThrowingAccuracyFirstGameTest : public ThrowingAccuracyGameTest {
protected:
    // Replaces the base set-up entirely, so neither the seen pictures nor the finished first run
    // is stored beforehand.
    void SetUp() override { BootFresh(); }
};

TEST_F(ThrowingAccuracyFirstGameTest, ANewPlayersFirstGameShowsTheHowToPlayPicturesThenPlaysToTheGameOverModal) {
    // Fails by itself if the pictures don't show. This path doesn't go through StartGame, so the
    // fixture's `goal` stays null here.
    ASSERT_TRUE(StartFirstGame("Tile_PrecisionPasser"));
    // The same key the base fixture sets beforehand; here the game has to store it itself.
    EXPECT_TRUE(root->PrefsManager()->GetBool("ThrowingAccuracy", false));
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));
    EXPECT_EQ(Data()->remainingAttempts(), 0);
    EXPECT_EQ(GameOver()->CurrentScore(), 0);
    EXPECT_EQ(Best(BestKey), 0);
    EXPECT_FALSE(testScene->Log().Contains("Resource not found"));
}

} // namespace
