#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/field/Field.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/games/running/RunningController.h"
#include "game/games/running/RunningData.h"
#include "game/games/running/RunningLogic.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace GameTesting;

namespace {

constexpr int GameFrames = 60 * 240;

class RunningGameTest : public GameFixture {
protected:
    RunningController* Game() const { return Controller<RunningController>(); }
    RunningLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }

    // Every play's scoring as the record saw it: (points added) per score change after the start.
    void RecordScores() {
        Game()->Data()->OnScoreChange += [this](int, int added) { pointsAdded.push_back(added); };
    }

    std::vector<int> pointsAdded;
};

TEST_F(RunningGameTest, ARunThroughADefenceThatCannotReachTheLaneScoresATouchdownAndEndsTheGame) {
    // The touchdown reaches the goal exactly: that is a win.
    auto goal = Goal(ChallengeType::Running, GoalType::Score, 1, 135);
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the snap can come"));
    RunningLogic* logic = Logic();
    ASSERT_NE(logic->currentPlay(), nullptr);
    EXPECT_EQ(logic->currentPlay()->startLocation(), 75);

    // The variant: the defence stands on the sidelines and does not move.
    for (size_t i = 0; i < logic->formationHandler->defenders.size(); ++i) {
        Player* defender = logic->formationHandler->defenders[i].Get();
        ASSERT_NE(defender, nullptr);
        defender->SetUseExternalMovement(true);
        const float side = i % 2 == 0 ? -33.0f : 33.0f;
        defender->GetTransform().SetPosition({side, 0.0f, -30.0f + 12.0f * static_cast<float>(i)});
    }

    SetAxes(0.0f, 1.0f);
    Runningback* runner = logic->runner.Get();
    ASSERT_NE(runner, nullptr);
    const auto* dance = runner->GetComponent<PlayerTouchdownCelebration>();
    ASSERT_NE(dance, nullptr);
    ASSERT_TRUE(testScene->RunUntil([dance] { return dance->IsAnimationPlaying(); }, GameFrames, "the dance"));
    testScene->Step(90);
    {
        // The dancer stands upright and faces the celebration camera.
        const Engine::Transform& figure = runner->GetTransform();
        const glm::vec3 eye = root->mainCamera()->GetTransform().Position();
        glm::vec3 toward = eye - figure.Position();
        toward.y = 0.0f;
        EXPECT_GT(figure.Up().y, 0.98f);
        EXPECT_GT(glm::dot(glm::normalize(toward), figure.Forward()), 0.7f) << "his face, not his back, to the camera";
    }
    ASSERT_TRUE(testScene->RunUntil([this] { return GameOver() != nullptr; }, GameFrames, "the game-over modal"));

    const RunningData* data = Game()->Data();
    EXPECT_EQ(data->score(), 135) << "75 yards and 60 for the touchdown";
    EXPECT_EQ(data->touchdowns(), 1);
    EXPECT_EQ(data->multiplier(), 2);
    EXPECT_EQ(data->remainingAttempts(), 1) << "a touchdown keeps the attempt";
    EXPECT_EQ(Best("RunningPracticeHighScore"), 135);
    EXPECT_TRUE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), goal->rewardAmount) << "no bonus below its goal";

    // The modal was given the goal, the score and "no best before" (-1).
    UI::GameOverScreen* over = GameOver();
    EXPECT_EQ(over->CurrentScore(), 135);
    EXPECT_TRUE(over->IsHighScoreGame());
    EXPECT_EQ(Game()->previousHighScore(), -1);
    ASSERT_NE(Game()->gameOverlay(), nullptr);
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1);

    const auto results = LastEvent("v200_Running_Game");
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(results->at("score"), "135");
    EXPECT_EQ(results->at("tds"), "1");
    EXPECT_EQ(EventCount("v200_Running_Game"), 1);
}

} // namespace

namespace {

// Sideways away from the nearest defender in front of the runner.
float Dodge(const RunningLogic& logic) {
    const Runningback* runner = logic.GetRunningback();
    if (!runner) return 0.0f;
    const glm::vec3 at = runner->GetTransform().Position();
    float nearest = 15.0f;
    float away = 0.0f;
    for (const auto& d : logic.formationHandler->defenders) {
        const Player* defender = d.Get();
        if (!defender) continue;
        const glm::vec3 to = defender->GetTransform().Position() - at;
        const float distance = std::sqrt(to.x * to.x + to.z * to.z);
        if (to.z > -1.0f && distance < nearest) {
            nearest = distance;
            away = to.x > 0.0f ? -1.0f : 1.0f;
        }
    }
    // Back toward the middle near a sideline.
    if (std::abs(at.x) > 25.0f) away = at.x > 0.0f ? -1.0f : 1.0f;
    return away;
}

// How a scripted player runs each play of the arcade's running game.
enum class Style { Good, Bad };

// One play as the scripted player saw it: where it started and ended and the multiplier it was
// run at.
struct RunRecord {
    int start = 0;
    int end = 0;
    bool touchdown = false;
    int multiplier = 1;
};

class ArcadeRunningTest : public RunningGameTest, public ::testing::WithParamInterface<Style> {
protected:
    // Plays the game to its modal: a good player runs at the goal line, stepping away from the
    // nearest defender ahead, until two touchdowns, then runs backwards on purpose; a bad player
    // always runs backwards.
    void PlayToTheEnd(Style style) {
        std::shared_ptr<Zorvex::Project::Play> watched;
        int touchdowns = 0;
        int snapMultiplier = 1;
        bool wasInProgress = false;
        const bool ended = testScene->RunUntil(
            [&] {
                RunningLogic* logic = Logic();
                if (GameOver()) return true;
                if (!logic) return false;
                if (logic->currentPlay() && logic->currentPlay() != watched) {
                    watched = logic->currentPlay();
                    Zorvex::Project::Play* play = watched.get();
                    play->OnPlayResultsRecorded += [this, play, &snapMultiplier, &touchdowns](Zorvex::Project::Play&) {
                        const bool td = play->wasPlaySuccessful() && play->endLocation() == 0;
                        plays.push_back({play->startLocation(), play->endLocation(), td, snapMultiplier});
                        touchdowns += td ? 1 : 0;
                    };
                }
                const bool inProgress = logic->state() == GameState::InProgress;
                if (inProgress && !wasInProgress) snapMultiplier = Game()->Data()->multiplier();
                wasInProgress = inProgress;
                const bool attack = style == Style::Good && touchdowns < 2;
                float horizontal = 0.0f;
                if (attack) horizontal = Dodge(*logic);
                SetAxes(horizontal, attack ? 1.0f : -1.0f);
                return false;
            },
            GameFrames, "the game-over modal");
        ASSERT_TRUE(ended);
        SetAxes(0.0f, 0.0f);
    }

    std::vector<RunRecord> plays;
};

TEST_P(ArcadeRunningTest, TheArcadeGameScoresEveryPlayItRecordsAndEndsOnTheModal) {
    ASSERT_TRUE(PlayFromArcade("Tile_RunningHero"));
    ASSERT_NE(Game(), nullptr);
    ChallengeGoalData* goal = Game()->challengeGoalData();
    ASSERT_NE(goal, nullptr);
    ASSERT_EQ(goal->goalType, GoalType::Attempts);
    const int attempts = goal->attemptAmount;
    PlayToTheEnd(GetParam());

    const RunningData* data = Game()->Data();
    int expected = 0;
    int failures = 0;
    int touchdowns = 0;
    for (const RunRecord& play : plays) {
        expected += (play.start - play.end) * play.multiplier + (play.touchdown ? 60 * play.multiplier : 0);
        failures += play.touchdown ? 0 : 1;
        touchdowns += play.touchdown ? 1 : 0;
    }
    EXPECT_EQ(data->score(), expected) << "the score is the sum of the plays";
    EXPECT_EQ(failures, attempts) << "the game ends when the attempts are used up";
    EXPECT_EQ(data->touchdowns(), touchdowns);
    EXPECT_EQ(data->remainingAttempts(), 0);
    if (GetParam() == Style::Good) {
        EXPECT_GT(touchdowns, 0) << "the good player reached the end zone";
    }
    if (GetParam() == Style::Bad) {
        EXPECT_EQ(data->score(), 0);
        EXPECT_EQ(touchdowns, 0);
    }
    // An Attempts goal starts each series 10 yards farther out for every touchdown.
    int series = 0;
    for (size_t i = 0; i < plays.size(); ++i) {
        if (i == 0 || plays[i - 1].touchdown) {
            EXPECT_EQ(plays[i].start, 10 + 10 * series) << "play " << i;
        }
        series += plays[i].touchdown ? 1 : 0;
    }

    EXPECT_EQ(Best("RunningPracticeHighScore"), data->score()) << "the first game's score is the best";
    UI::GameOverScreen* over = GameOver();
    EXPECT_EQ(over->CurrentScore(), data->score());
    EXPECT_EQ(Game()->gameOverlay()->PreviousHighScore, -1);
    EXPECT_EQ(goal->completedChallenge, data->score() >= goal->goalAmount);

    // The player leaves: back to the arcade.
    ASSERT_TRUE(TapInGameOver("Panel/ExitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 600));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::ArcadeScreen);
}

INSTANTIATE_TEST_SUITE_P(Players, ArcadeRunningTest, ::testing::Values(Style::Good, Style::Bad),
                         [](const ::testing::TestParamInfo<Style>& info) { return info.param == Style::Good ? "Good" : "Bad"; });

} // namespace

namespace {

// Between plays a view opening lets go of the unused resources (the view stacks' unload step);
// the sounds of the game stay loaded while it runs, so a stretch of plays reads each clip once.
TEST_F(RunningGameTest, AStretchOfPlaysReadsEachOfItsSoundsFromDiskOnce) {
    const Engine::ResourceStore& store = Engine::Resources::Store();
    const std::map<std::string, int, std::less<>> before = store.FileReadsByPath();
    ASSERT_TRUE(Play(Goal(ChallengeType::Running, GoalType::Attempts, 8, 100000)));
    std::shared_ptr<Zorvex::Project::Play> watched;
    int plays = 0;
    SetAxes(0.3f, 1.0f);
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            RunningLogic* logic = Logic();
            if (logic && logic->currentPlay() && logic->currentPlay() != watched) {
                watched = logic->currentPlay();
                ++plays;
                Engine::Resources::UnloadUnused();
            }
            return plays > 6 || GameOver();
        },
        GameFrames, "six plays"));
    int clips = 0;
    for (const auto& [path, reads] : store.FileReadsByPath()) {
        const auto earlier = before.find(path);
        const int inGame = reads - (earlier == before.end() ? 0 : earlier->second);
        if (!path.starts_with("Audio/") || inGame == 0) continue;
        ++clips;
        EXPECT_EQ(inGame, 1) << path << " was read from disk again";
    }
    EXPECT_GT(clips, 5) << "the snap, the tackle, the whistle, the crowd and the callouts were heard";
}

TEST_F(RunningGameTest, ASeededGamePlayedTwiceKeepsTheSameScoreFrameByFrame) {
    struct Frame {
        int score, touchdowns, attempts, multiplier;
        bool operator==(const Frame&) const = default;
    };
    const auto playOnce = [this](uint64_t seed) {
        Reboot(seed);
        std::vector<Frame> record;
        auto goal = Goal(ChallengeType::Running, GoalType::Attempts, 2, 1000);
        if (!Play(goal)) return record;
        testScene->RunUntil(
            [&] {
                if (GameOver()) return true;
                RunningLogic* logic = Logic();
                if (logic) SetAxes(Dodge(*logic), 1.0f);
                if (const RunningData* data = Game() ? Game()->Data() : nullptr)
                    record.push_back({data->score(), data->touchdowns(), data->remainingAttempts(), data->multiplier()});
                return false;
            },
            GameFrames, "the game-over modal");
        return record;
    };
    const std::vector<Frame> first = playOnce(11);
    const std::vector<Frame> second = playOnce(11);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size()) << "the game ended in the same frame";
    for (size_t i = 0; i < first.size(); ++i) ASSERT_TRUE(first[i] == second[i]) << "frame " << i;
    EXPECT_GT(first.back().score, 0) << "the runs gained ground";
}

} // namespace

namespace {

TEST_F(RunningGameTest, TheFirstGameShowsTheHowToPlayPicturesOnceAndTheIntroWaitsForThem) {
    root->PrefsManager()->SetBool("Running", false);
    ASSERT_TRUE(Play(Goal(ChallengeType::Running, GoalType::Attempts, 2, 100)));
    EXPECT_TRUE(root->PrefsManager()->GetBool("Running", false)) << "seen from now on";
    EXPECT_TRUE(Game()->isTutorialActive());
    testScene->Step(60 * 8);
    EXPECT_EQ(Logic()->state(), GameState::Intro) << "the intro waits for the pictures";
}

} // namespace

namespace {

// A new player: nothing stored at all. The first run, play now (the first time it tries the skill
// tutorial, which comes back to the arcade), the running tile, the how-to-play pictures skipped on
// the stadium screen, and the game played by holding up to its game-over modal; the next game
// starts without the pictures.
class RunningFirstGameTest : public RunningGameTest {
protected:
    void SetUp() override { BootFresh(); }
};

TEST_F(RunningFirstGameTest, ANewPlayersFirstGameShowsTheHowToPlayPicturesThenPlaysToTheGameOverModal) {
    ASSERT_TRUE(StartFirstGame("Tile_RunningHero"));
    ASSERT_TRUE(testScene->RunUntil(
        [this] {
            SetAxes(0.0f, 1.0f);
            return GameOver() != nullptr;
        },
        GameFrames, "the game-over modal"));
    SetAxes(0.0f, 0.0f);
    const RunningData* data = Game()->Data();
    EXPECT_EQ(data->remainingAttempts(), 0);
    EXPECT_EQ(GameOver()->CurrentScore(), data->score());
    EXPECT_EQ(Best("RunningPracticeHighScore"), data->score());
    EXPECT_TRUE(root->PrefsManager()->GetBool("Running", false));

    // Play again: straight into the game, no pictures.
    ASSERT_TRUE(TapInGameOver("Panel/PlayAgainButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1200, "the second game's first snap"));
    EXPECT_FALSE(Game()->field()->jumbotron()->IsTutorialVisible());
}

// A runner who stands after the snap dodges the first tackle of the first play and none after it:
// each play's analytics count the tackles broken in that play only.
TEST_F(RunningGameTest, EachRunReportsTheTacklesBrokenInThatRunOnly) {
    ASSERT_TRUE(Play(Goal(ChallengeType::Running, GoalType::Attempts, 3, 1000)));
    std::vector<int> dodged;
    bool wasReady = false;
    Runningback* watched = nullptr;
    const bool over = testScene->RunUntil(
        [&] {
            if (GameOver()) return true;
            RunningLogic* logic = Logic();
            Runningback* runner = logic ? logic->runner.Get() : nullptr;
            if (!runner) return false;
            if (runner != watched) {
                watched = runner;
                runner->OnDodgedTackle += [&dodged, runner] {
                    if (!dodged.empty()) ++dodged.back();
                    runner->SetTackleDodgeChance(0.0f);
                };
            }
            if (Ready() && !wasReady) {
                // The first play's first tackle is dodged; every later one brings him down.
                runner->SetTackleDodgeChance(dodged.empty() ? 1.0f : 0.0f);
                dodged.push_back(0);
            }
            wasReady = Ready();
            // A push to snap, then he stands.
            SetAxes(0.0f, Ready() ? 1.0f : 0.0f);
            return false;
        },
        GameFrames, "the game-over modal");
    ASSERT_TRUE(over);
    std::vector<std::string> reported;
    for (const auto& call : eventClient->Calls())
        if (call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent && call.name == RunningController::RunEvent)
            reported.push_back(call.parameters.at("broken tackles"));
    ASSERT_EQ(reported.size(), 3u);
    ASSERT_EQ(dodged.size(), 3u);
    EXPECT_EQ(dodged[0], 1) << "the first tackle was dodged";
    for (size_t i = 0; i < reported.size(); ++i) EXPECT_EQ(reported[i], std::to_string(dodged[i])) << "run " << i;
}

} // namespace
