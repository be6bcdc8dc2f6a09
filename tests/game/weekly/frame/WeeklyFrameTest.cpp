/*
 * Checks what the weekly frame does around a game: the how-to-play pictures, the end of a goal,
 * the score hand-over, the rewards, quitting and restarting. A fake controller puts the arcade's
 * run play into the frame, and PlayTheFakeEveryWeek registers it after the boot and before a game
 * is started. PlayOnePlay and PlayToTheOutro then steer with the axes until a play or the game
 * ends. The score runs from the controller's data through the manager's TemporaryScore to the
 * post-weekly screen, and the tests look at each of these stops.
 */
#include "engine/core/Log.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/Play.h"
#include "game/data/database/DataManager.h"
#include "game/data/constants/AssetConstants.h"
#include "game/games/running/RunningLogic.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/weekly/frame/WeeklyController.h"
#include "game/weekly/frame/WeeklyScoringData.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

// A limit of 240 s for the longer waits, not an expected length.
constexpr int GameFrames = 60 * 240;
// Names of the fake's own, so that the prefs and events found under them can only come from this
// controller.
constexpr std::string_view FakePlayedBefore = "Fake_PlayedBefore";
constexpr std::string_view FakeGameOver = "Event_Fake_GameOver";

// A weekly game of the frame alone: the arcade's run play, 2 points a yard and 120 a touchdown,
// the ghost's icons on a power button its runner has no power for.
class FakeWeeklyController final : public WeeklyController {
public:
    // One constant set shared by all instances and handed to the base class. The type stays
    // GhostRush even when the fake is registered for another week's challenge type.
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::GhostRush,
        .formationTemplate = "Games/Running/RunningFormation",
        .factory = &WeeklyGameValues::RunningFrom<75>,
        .tutorialType = WeeklyGameValues::TutorialType::GhostRush,
        .tutorialPictures = AssetConstants::Tutorial::GhostRushImages,
        .logsShowTutorial = true,
        .power = PowerupType::Stealth,
        .playedBeforeKey = FakePlayedBefore,
        .gameOverEvent = FakeGameOver,
    };

    explicit FakeWeeklyController(std::shared_ptr<ChallengeGoalData> goal) : WeeklyController(std::move(goal), Values) {}

    RunningLogic* Logic() const { return _logic.Get(); }
    // Null until LoadGameAssets has run, so the tests wait for Ready() or the outro before they
    // read it.
    WeeklyRunningData* Data() const { return _data.get(); }

protected:
    // Nothing else in the class sets _data: the call fills it along with returning the logic.
    void LoadGameAssets() override { _logic = LoadWeeklyGame<RunningLogic>(_data); }

private:
    Engine::Ref<RunningLogic> _logic;
    // The two numbers are points a yard and points a touchdown: 10 yards and a touchdown make 10 x
    // 2 + 120 = 140.
    std::unique_ptr<WeeklyScoringData<2, 120>> _data;
};

class WeeklyFrameTest : public WeeklyGameFixture {
protected:
    // The fake plays every week's game.
    void PlayTheFakeEveryWeek() {
        // The goal record is loaded only to learn its challenge type. Two weeks of the same type
        // just register the same factory twice, and a week whose goal does not load is passed
        // over.
        for (const auto& weekly : Weekly()->WeeklyChallenges()) {
            const auto goal = ChallengeGoalData::Load(fmt::format("{0}/{1}", WeeklyChallengeManager::WEEKLY_CHALLENGE_CHALLENGE_FOLDER,
                                                                  weekly->ChallengeGoalDataPath));
            if (!goal) continue;
            root->ChallengeControllers().Register(goal->assignedChallengeType, [](std::shared_ptr<ChallengeGoalData> g) {
                // Makes a new controller for each game, which is why a restart can be told from
                // the old game by its address.
                return std::make_unique<FakeWeeklyController>(std::move(g));
            });
        }
    }

    FakeWeeklyController* Game() const { return Controller<FakeWeeklyController>(); }
    // Checks each link first, because it is polled while a game is still loading or being
    // replaced.
    bool Ready() const { return Game() && Game()->Logic() && Game()->Logic()->state() == GameState::Ready; }

    // Plays the current play out: a touchdown through a cleared lane, or a run backwards into
    // the defence.
    bool PlayOnePlay(bool touchdown) {
        // Waits before touching currentPlay, so that the handler goes on the play about to start
        // and not on the one just finished.
        if (!testScene->RunUntil([this] { return Ready(); }, 1800, "the snap can come")) return false;
        // Shared with the handler, which stays on the play after this function returns; a plain
        // local would be left dangling there.
        auto recorded = std::make_shared<bool>(false);
        Game()->Logic()->currentPlay()->OnPlayResultsRecorded += [recorded](Zorvex::Project::Play&) { *recorded = true; };
        // The lane is cleared before the run begins and the defence put back after it, so the next
        // play meets a full defence again.
        if (touchdown) ClearTheLane(*Game()->Logic()->formationHandler);
        // Plus one on the second axis runs towards the touchdown, minus one back from the line.
        SetAxes(0.0f, touchdown ? 1.0f : -1.0f);
        const bool ended = testScene->RunUntil([recorded] { return *recorded; }, GameFrames, "the play's end");
        SetAxes(0.0f, 0.0f);
        if (touchdown) RestoreTheDefence(*Game()->Logic()->formationHandler);
        return ended;
    }

    // Plays touchdowns first, then runs backwards until the game is over at the stadium screen.
    bool PlayToTheOutro(int touchdowns) {
        // These plays are waited out one by one; a play that never ends makes the whole helper
        // return false.
        for (int i = 0; i < touchdowns; ++i)
            if (!PlayOnePlay(true)) return false;
        return testScene->RunUntil(
            [this] {
                if (OutroOverlay()) return true;
                // The push is set at each snap and then simply held. No result is awaited here,
                // because the last play leads into the outro and not to another Ready.
                if (Ready()) SetAxes(0.0f, -1.0f);
                return false;
            },
            GameFrames, "the outro");
    }
};

TEST_F(WeeklyFrameTest, AnAttemptsGoalPlaysOutItsAttemptsHandsTheScoreOverAndItsPlacesPayOnceAWeek) {
    // A player who has seen the weekly pictures: this is about the game's end.
    BootReturningPlayerOn(GhostRushWeek, true);
    PlayTheFakeEveryWeek();
    // Taken before the first game, so the final check covers both games together.
    const int coinsBefore = root->DataManager()->GetCurrencyAmount();
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr);
    const ChallengeGoalData* goal = Game()->challengeGoalData();
    ASSERT_EQ(goal->goalType, GoalType::Attempts);
    // The helper below plays one touchdown and leaves the other three attempts to backward runs,
    // which add no points.
    ASSERT_EQ(goal->attemptAmount, 4);
    EXPECT_FALSE(PicturesShowing());

    // The first play of an Attempts goal starts at the 10: 10 yards and a touchdown, 20 + 120.
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    EXPECT_EQ(Game()->Logic()->currentPlay()->startLocation(), 10);
    // The button appears because this goal names a power for the team, even though the run play's
    // runner has none to use.
    SpecialPowerButton* button = Hud()->GetSpecialPowerButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetSceneObject().IsActiveSelf()) << "the week's goal gives the team a power";
    ASSERT_TRUE(PlayToTheOutro(1));
    EXPECT_EQ(OutroOverlay(), JumbotronOverlayState::GreatJob);
    EXPECT_EQ(Game()->Data()->score(), 140);
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 0);
    // Together with the zero after the screen opens, this brackets the hand-over: the score is on
    // the screen although the slot is empty both before and after.
    EXPECT_EQ(Weekly()->TemporaryScore, 0) << "handed over only when the outro ends";

    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    UI::PostWeeklyChallengeScreen* screen = PostWeekly();
    EXPECT_EQ(screen->Score(), 140);
    EXPECT_EQ(Weekly()->TemporaryScore, 0) << "the screen took it";
    EXPECT_EQ(screen->Earned(), WeeklyChallengeManager::FIFTH_PLACE_REWARD) << "140 reaches fifth place (120)";
    EXPECT_EQ(Weekly()->WeeklyChallengeHighScore(), 140);
    const auto first = Events(std::string(FakeGameOver));
    ASSERT_EQ(first.size(), 1u);
    // The event carries a range and not the score itself; 140 falls in 101-200.
    EXPECT_EQ(first[0].at("score"), "101-200");
    EXPECT_EQ(first[0].at("replay"), "False");
    EXPECT_TRUE(Prefs().GetInt(std::string(FakePlayedBefore), 0) != 0);

    // The same score again this week pays nothing more; the event now says it is a replay.
    ASSERT_TRUE(ui.Tap([this]() -> Engine::SceneObject* {
        UI::PostWeeklyChallengeScreen* post = PostWeekly();
        Engine::Transform* again = post && post->InputEnabled() ? Named(post->GetTransform(), "PlayAgain") : nullptr;
        return again ? &again->GetSceneObject() : nullptr;
    }, "play again"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game again", 1200));
    // The same single touchdown again, for the same 140 points, so that only the week's earlier
    // reward can make the difference.
    ASSERT_TRUE(PlayToTheOutro(1));
    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen again"));
    EXPECT_EQ(PostWeekly()->Score(), 140);
    EXPECT_EQ(PostWeekly()->Earned(), 0);
    const auto second = Events(std::string(FakeGameOver));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1].at("replay"), "True");
    // The back button is used only after the credited amount has caught up with the earned one,
    // which is 0 this time.
    ASSERT_TRUE(testScene->RunUntil([&] { return PostWeekly()->Credited() == PostWeekly()->Earned(); }, 900, "the rains"));
    ASSERT_TRUE(ui.Tap([this]() -> Engine::SceneObject* {
        UI::PostWeeklyChallengeScreen* post = PostWeekly();
        Engine::Transform* back = post && post->InputEnabled() ? Named(post->GetTransform(), "Back") : nullptr;
        return back ? &back->GetSceneObject() : nullptr;
    }, "back"));
    // Waits for the exact sum: one fifth-place reward over two games. A second payment would
    // overshoot it, and the balance may take a while to arrive.
    ASSERT_TRUE(testScene->RunUntil([&] { return root->DataManager()->GetCurrencyAmount() == coinsBefore + WeeklyChallengeManager::FIFTH_PLACE_REWARD; }, 900, "the coins"));
}

// One row for the test below: the goal, how it is played, and what must be on the board at the
// outro.
struct EndCase {
    const char* name;
    GoalType goalType;
    int goalAmount;
    int attempts;
    int touchdowns;  // played before the rest are run backwards
    JumbotronOverlayState outro;
    int finalScore;
    // At the outro. In the winning row it equals attempts, because the touchdown that reaches the
    // goal uses none up.
    int attemptsLeft;
};

// Joins the helpers of WeeklyFrameTest with GetParam(), in a suite of its own so that the plain
// tests are not run once a row.
class WeeklyFrameEndTest : public WeeklyFrameTest, public ::testing::WithParamInterface<EndCase> {};

// A goal of another kind than Attempts ends as soon as the score reaches it, and that is a win.
TEST_P(WeeklyFrameEndTest, AGoalOfScoreEndsWhenReachedAsAWinElseWhenTheAttemptsAreOut) {
    const EndCase& c = GetParam();
    // A player who has seen the weekly pictures: this is about the game's end.
    BootReturningPlayerOn(GhostRushWeek, true);
    PlayTheFakeEveryWeek();
    // Built by hand and not taken from the week's record, so that each row can set its own kind,
    // amount and attempts.
    auto goal = Goal(ChallengeType::GhostRush, c.goalType, c.attempts, c.goalAmount);
    // Has to be cleared before Play: the fake's values still name a power, and the hidden button
    // shows that the goal decides.
    goal->userTeamPowerup = PowerupType::NONE;
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    // 75 is the start that RunningFrom<75> gives; the Attempts goal of the first test starts at
    // 10.
    EXPECT_EQ(Game()->Logic()->currentPlay()->startLocation(), 75) << "no start-yard step for this goal";
    EXPECT_FALSE(Hud()->GetSpecialPowerButton()->GetSceneObject().IsActiveSelf()) << "no power on this goal";
    ASSERT_TRUE(PlayToTheOutro(c.touchdowns));
    EXPECT_EQ(OutroOverlay(), c.outro);
    EXPECT_EQ(Game()->Data()->score(), c.finalScore);
    EXPECT_EQ(Game()->Data()->remainingAttempts(), c.attemptsLeft);
    EXPECT_FALSE(Hud()->GetSpecialPowerButton()->GetSceneObject().IsActiveSelf());
}

// The name of each row becomes the end of its test name, so it must be unique and hold only
// letters, digits or underscores. The second row runs backwards twice and ends at 0 points with no
// attempts left.
INSTANTIATE_TEST_SUITE_P(
    Goals, WeeklyFrameEndTest,
    ::testing::Values(
        // 75 yards x 2 + 120: the touchdown reaches 270 exactly.
        EndCase{"ScoreReached", GoalType::Score, 270, 3, 1, JumbotronOverlayState::GreatJob, 270, 3},
        EndCase{"ScoreMissed", GoalType::Score, 5000, 2, 0, JumbotronOverlayState::TryAgain, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeeklyFrameTest, QuittingGoesBackToTheWeeklyScreenAndHandsNothingBack) {
    // A player who has seen the weekly pictures: this is about leaving a game.
    BootReturningPlayerOn(GhostRushWeek, true);
    PlayTheFakeEveryWeek();
    ASSERT_TRUE(PlayThisWeek());
    // One touchdown of a four-attempt goal puts 140 on the board, so there is a score to lose when
    // the player leaves.
    ASSERT_TRUE(PlayOnePlay(true));
    // Pauses between plays, when the touchdown has been counted.
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the next snap"));
    ASSERT_EQ(Game()->Data()->score(), 140);
    ASSERT_TRUE(PauseAndTap("QuitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 1200));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::WeeklyChallengeScreen);
    EXPECT_EQ(Weekly()->TemporaryScore, 0);
    // The 140 must leave no trace: no high score, no event, and no played-before flag, so the next
    // full game still counts as the first.
    EXPECT_EQ(Weekly()->WeeklyChallengeHighScore(), 0);
    EXPECT_TRUE(Events(std::string(FakeGameOver)).empty());
    EXPECT_EQ(Prefs().GetInt(std::string(FakePlayedBefore), 0), 0);
}

TEST_F(WeeklyFrameTest, RestartingPlaysTheSameGoalAfreshWithoutAnalytics) {
    // A player who has seen the weekly pictures: this is about the restart.
    BootReturningPlayerOn(GhostRushWeek, true);
    PlayTheFakeEveryWeek();
    ASSERT_TRUE(PlayThisWeek());
    // Holds the record itself, as the controller it came from is replaced by the restart; the
    // later comparison is by identity and not by content.
    const std::shared_ptr<ChallengeGoalData> goal = Game()->sharedGoalData();
    ASSERT_TRUE(PlayOnePlay(true));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the next snap"));
    ASSERT_EQ(Game()->Data()->score(), 140);
    // The length now marks where the restart's calls begin in the recorded list.
    const size_t callsBefore = eventClient->Calls().size();
    // Only compared as an address after the restart, never followed, because the old controller
    // may be gone by then.
    const FakeWeeklyController* before = Game();
    ASSERT_TRUE(PauseAndTap("ResetButton"));
    // Ready() alone would be true at once, since the old game was also waiting for its snap; a
    // different controller proves that the new one is up.
    ASSERT_TRUE(testScene->RunUntil([&] { return Game() && Game() != before && Ready(); }, 2400, "the new game's first snap"));
    EXPECT_EQ(Game()->sharedGoalData(), goal) << "the same goal record";
    EXPECT_EQ(Game()->Data()->score(), 0);
    EXPECT_EQ(Game()->Data()->remainingAttempts(), goal->attemptAmount);
    EXPECT_EQ(Game()->Logic()->currentPlay()->startLocation(), 10);
    EXPECT_FALSE(PicturesShowing());
    // Other calls are allowed after the restart; only a game-over or a reset event would be wrong.
    for (size_t i = callsBefore; i < eventClient->Calls().size(); ++i) {
        const std::string& name = eventClient->Calls()[i].name;
        EXPECT_TRUE(name != std::string(FakeGameOver) && name != "v200_Game_Reset") << name << " sent for the abandoned game";
    }
    EXPECT_EQ(Prefs().GetInt(std::string(FakePlayedBefore), 0), 0);
}

TEST_F(WeeklyFrameTest, TheFirstWeeklyGameOfAWeekShowsItsPicturesAndANewWeeksGameShowsThemAgain) {
    BootNewPlayerOn(GhostRushWeek);
    // Covers the goals of all the weeks in one go, so the new week at the end plays the fake as
    // well without registering it again.
    PlayTheFakeEveryWeek();
    ASSERT_TRUE(PlayThisWeek());
    EXPECT_TRUE(PicturesShowing()) << "a new player's first weekly game";
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Info, "Show tutorial"));
    // The pictures hold the game back, so they have to be skipped before the snap can come.
    ASSERT_TRUE(ui.Tap("SkipButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the snap after the pictures"));
    // Quitting is enough: the pictures count as seen for this week although the game was never
    // finished.
    ASSERT_TRUE(PauseAndTap("QuitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 1200));

    // Within the week: no pictures the second time.
    ASSERT_TRUE(GoHomeOn(GhostRushWeek));
    ASSERT_TRUE(PlayThisWeek());
    EXPECT_FALSE(PicturesShowing()) << "the week's second weekly game";
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the snap without pictures"));
    ASSERT_TRUE(PauseAndTap("QuitButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 1200));

    // A new week's game brings them back.
    ASSERT_TRUE(GoHomeOn(InvisibleDefenseWeek));
    // Makes sure that the week really changed; otherwise the pictures check below would be about
    // the old week's game.
    ASSERT_EQ(Weekly()->GetChallengeGoalData()->assignedChallengeType, ChallengeType::InvisibleDefense);
    ASSERT_TRUE(PlayThisWeek());
    EXPECT_TRUE(PicturesShowing()) << "the first weekly game of a new week";
}

} // namespace
