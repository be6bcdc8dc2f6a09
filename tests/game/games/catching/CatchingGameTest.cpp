#include "engine/core/Transform.h"
#include "framework/PrefsManager.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/players/Runningback.h"
#include "game/core/props/LandingTarget.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/games/catching/CatchingController.h"
#include "game/games/catching/CatchingData.h"
#include "game/games/catching/CatchingLogic.h"
#include "game/games/catching/Jug.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace GameTesting;

namespace {

constexpr int GameFrames = 60 * 300;

class CatchingGameTest : public GameFixture {
protected:
    CatchingController* Game() const { return Controller<CatchingController>(); }
    CatchingLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Shooting() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // The games here are about the drill itself, not a first game: the how-to-play pictures were
    // seen (a new player's game is NewPlayerCatchingTest's).
    bool PlayDrill(const std::shared_ptr<ChallengeGoalData>& goal) {
        Prefs().SetInt("Catching", 1);
        return Play(goal) && testScene->RunUntil([this] { return Shooting(); }, 1200, "the drill running");
    }

    // The machine whose ball comes down soonest, if any is out.
    Jug* NextToLand() const {
        Jug* next = nullptr;
        for (const auto& ref : Logic()->Jugs())
            if (Jug* jug = ref.Get(); jug && jug->IsBallOut() && (!next || jug->hitTimer() < next->hitTimer())) next = jug;
        return next;
    }

    // Steers the running back onto the landing point of the next ball, slowing into it.
    void SteerToNextBall() {
        const Jug* jug = NextToLand();
        const Runningback* back = Logic()->GetRunningback();
        if (!jug || !back) {
            SetAxes(0.0f, 0.0f);
            return;
        }
        const glm::vec3 to = jug->LandingPoint() - back->GetTransform().Position();
        const auto axis = [](float d) { return std::abs(d) < 0.15f ? 0.0f : std::clamp(d / 10.0f, -1.0f, 1.0f); };
        SetAxes(axis(to.x), axis(to.z));
    }

    // What the scripted player saw: each ball's points when caught (0 for a miss) and the
    // multiplier the record held after it.
    struct Landing {
        int points;
        int multiplier;
    };
    void RecordLandings() {
        CatchingLogic* logic = Logic();
        logic->OnCatch += [this](int points) { landings.push_back({points, Game()->Data()->multiplier()}); };
        logic->OnMiss += [this] { landings.push_back({0, Game()->Data()->multiplier()}); };
    }
    std::vector<Landing> landings;
};

class NewPlayerCatchingTest : public CatchingGameTest {
protected:
    void SetUp() override { BootFresh(); }
};

// A new player meets the drill from its arcade tile: the first run, the how-to-play pictures on
// the stadium screen, and a drill he does not play (he never moves): the balls land beside him
// until the attempts are gone, and the game-over modal shows his score against no best.
TEST_F(NewPlayerCatchingTest, ANewPlayerWhoNeverMovesPlaysToTheModalFromTheTile) {
    ASSERT_TRUE(StartFirstGame("Tile_BestHands"));
    ASSERT_NE(Game(), nullptr);
    ChallengeGoalData* goal = Game()->challengeGoalData();
    ASSERT_EQ(goal->goalType, GoalType::Attempts);
    const int attempts = goal->attemptAmount;
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));

    const CatchingData* data = Game()->Data();
    EXPECT_EQ(data->remainingAttempts(), 0);
    EXPECT_TRUE(Game()->IsGameCompleted());
    EXPECT_EQ(Best("CatchingChallengeHighScore"), data->score());
    EXPECT_EQ(GameOver()->CurrentScore(), data->score());
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1);
    EXPECT_TRUE(Logic()->Jugs().empty()) << "the last miss takes the machines away";
    EXPECT_EQ(Logic()->difficulty, 0);

    int misses = 0;
    for (const auto& call : eventClient->Calls()) {
        if (call.name != "Event_BestHands_Pass") continue;
        const std::string& success = call.parameters.at("success");
        EXPECT_TRUE(success == "True" || success == "False") << success;
        misses += success == "False" ? 1 : 0;
    }
    EXPECT_EQ(misses, attempts);
    const auto last = LastEvent("Event_BestHands_Pass");
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->at("success"), "False");
    EXPECT_EQ(last->at("score"), "0");
    EXPECT_EQ(last->at("attempts remaining"), "0");
    EXPECT_EQ(last->at("multiplier"), "1");
    EXPECT_EQ(EventCount("v200_Catching_Game"), 1);

    ASSERT_TRUE(TapInGameOver("Panel/ExitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 600));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::ArcadeScreen);
    for (const auto& entry : testScene->Log().Entries()) {
        EXPECT_EQ(entry.message.find("not found"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("Missing"), std::string::npos) << entry.message;
    }
}

// A player who runs under every ball: catches score the target's points times the multiplier and
// raise it, the misses reset it, and the game ends with the last attempt, the score the sum of
// the catches.
TEST_F(CatchingGameTest, RunningUnderTheBallsCatchesThemAndTheScoreIsTheirSum) {
    Prefs().SetInt("korvo_quin_latest", 3);
    ASSERT_TRUE(PlayDrill(Goal(ChallengeType::Catching, GoalType::Attempts, 2, 100000)));
    RecordLandings();
    ASSERT_TRUE(testScene->RunUntil(
        [this] {
            if (GameOver()) return true;
            if (Logic() && Shooting()) SteerToNextBall();
            return false;
        },
        GameFrames, "the game-over modal"));
    SetAxes(0.0f, 0.0f);

    int expected = 0;
    int multiplier = 1;
    int catches = 0;
    for (const Landing& landing : landings) {
        if (landing.points > 0) {
            expected += landing.points * multiplier;
            multiplier = std::min(multiplier + 1, 5);
            ++catches;
        } else {
            multiplier = 1;
        }
        EXPECT_EQ(landing.multiplier, multiplier);
    }
    EXPECT_GE(catches, 5) << "the player stood under the balls";
    const CatchingData* data = Game()->Data();
    EXPECT_EQ(data->score(), expected);
    EXPECT_EQ(data->remainingAttempts(), 0);
    EXPECT_EQ(Best("CatchingChallengeHighScore"), expected);
    EXPECT_TRUE(Prefs().HasKey("korvo_quin_latest")) << "a game that scored keeps the quin keys";
    const auto last = LastEvent("Event_BestHands_Pass");
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->at("success"), "False");
}

// The machines speed up with the catches, up to difficulty 20: a countdown is never shorter than
// 4.25 - 20 / 15 s; the clean-up at the end sets the count back to 0.
TEST_F(CatchingGameTest, TheMachinesReadTheDifficultyCappedAtTwenty) {
    ASSERT_TRUE(PlayDrill(Goal(ChallengeType::Catching, GoalType::Attempts, 50, 100000)));
    Logic()->difficulty = 33;
    float shortest = 10.0f;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            for (const auto& ref : Logic()->Jugs())
                if (const Jug* jug = ref.Get(); jug && jug->IsBallOut()) shortest = std::min(shortest, jug->timeToHit());
            int capped = 0;
            for (const auto& ref : Logic()->Jugs())
                if (const Jug* jug = ref.Get()) capped += jug->difficulty() == 20.0f ? 1 : 0;
            return capped == static_cast<int>(Logic()->Jugs().size()) && shortest < 4.0f;
        },
        60 * 40, "every machine at difficulty 20"));
    EXPECT_EQ(Logic()->difficulty, 20);
    EXPECT_NEAR(shortest, Jug::CountdownFor(20.0f), 1e-4f);
    Logic()->Cleanup();
    EXPECT_EQ(Logic()->difficulty, 0);
}

// Pushed backwards at the line, the running back only moves sideways.
TEST_F(CatchingGameTest, AtTheLineABackwardPushMovesHimOnlySideways) {
    ASSERT_TRUE(PlayDrill(Goal(ChallengeType::Catching, GoalType::Attempts, 50, 100000)));
    Runningback* back = Logic()->GetRunningback();
    SetAxes(0.0f, -1.0f);
    ASSERT_TRUE(testScene->RunUntil([back] { return back->GetTransform().Position().z <= CatchingLogic::BACKWARD_LIMIT_Z; },
                                    60 * 10, "the back at the line"));
    testScene->Step(30);
    const glm::vec3 at = back->GetTransform().Position();
    SetAxes(1.0f, -1.0f);
    testScene->Step(60);
    const glm::vec3 after = back->GetTransform().Position();
    SetAxes(0.0f, 0.0f);
    EXPECT_GT(after.x, at.x + 5.0f);
    EXPECT_GE(after.z, at.z - 0.5f) << "no farther back than the line";
    EXPECT_GT(after.z, CatchingLogic::LINE_Z);
}

// Two balls coming down in the same frame after the last attempt end the game once: one
// game-over event, one best stored, no score change after it.
TEST_F(CatchingGameTest, TwoMissesInOneFrameAfterTheLastAttemptEndTheGameOnce) {
    ASSERT_TRUE(PlayDrill(Goal(ChallengeType::Catching, GoalType::Attempts, 1, 100000)));
    CatchingLogic* logic = Logic();
    const glm::vec3 far(30.0f, 0.1f, 80.0f);
    logic->OnBallReachedDestination(far, 1.0f, 25);
    logic->OnBallReachedDestination(far, 1.0f, 25);
    logic->OnBallReachedDestination(logic->GetRunningback()->GetTransform().Position(), 1.0f, 100);
    EXPECT_EQ(EventCount("v200_Catching_Game"), 1);
    EXPECT_EQ(Game()->Data()->score(), 0) << "a catch after the end scores nothing";
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 0);
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, 60 * 20, "the game-over modal"));
    EXPECT_EQ(EventCount("v200_Catching_Game"), 1);
}

// The end stores the best and hands the old one to the HUD at once, before the turn to the
// stadium screen; a game that scored nothing lets go of the quin keys and saves that; reaching
// the goal exactly (0 of 0) wins the reward.
TEST_F(CatchingGameTest, TheEndStoresTheBestAtOnceDropsTheQuinKeysAndRewardsTheGoalReachedExactly) {
    Prefs().SetInt("korvo_quin_latest", 3);
    Prefs().SetString("korvo_quin_reward", "coins");
    Prefs().SetInt("CatchingChallengeHighScore", 0);
    // Saves come until the scene goes, after this test's locals.
    auto keySeenAtLastSave = std::make_shared<bool>(true);
    root->PrefsManager()->SaveComplete += [store = &Prefs(), keySeenAtLastSave] {
        *keySeenAtLastSave = store->HasKey("korvo_quin_latest") || store->HasKey("korvo_quin_reward");
    };
    auto goal = Goal(ChallengeType::Catching, GoalType::Attempts, 1, 0);
    ASSERT_TRUE(PlayDrill(goal));
    Logic()->OnBallReachedDestination(glm::vec3(30.0f, 0.1f, 80.0f), 1.0f, 25);

    // In the frame of the last miss.
    EXPECT_TRUE(Game()->IsGameCompleted());
    EXPECT_EQ(Game()->previousHighScore(), 0);
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, 0);
    EXPECT_EQ(Best("CatchingChallengeHighScore"), 0);
    EXPECT_FALSE(Prefs().HasKey("korvo_quin_latest"));
    EXPECT_FALSE(Prefs().HasKey("korvo_quin_reward"));
    EXPECT_FALSE(*keySeenAtLastSave) << "the removal reached storage";
    EXPECT_FALSE(root->PrefsManager()->IsDirty());
    EXPECT_TRUE(goal->completedChallenge) << "0 reaches a goal of 0";
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount + goal->bonusRewardAmount);

    // A quit at once, while the camera turns: back to the arcade, nothing left behind.
    ASSERT_TRUE(testScene->RunUntil([this] { return Game()->gameOverlay() && !Game()->gameOverlay()->IsPaused(); }, 10, "a frame"));
    root->ModeManager()->ChangeMode<MenuMode>({});
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 600));
    EXPECT_EQ(testScene->GetScene().FindObjectOfType<Jug>(true), nullptr);
    EXPECT_EQ(testScene->GetScene().FindObjectOfType<LandingTarget>(true), nullptr);
}

} // namespace
