#include "tests/game/ui/weekly/WeeklyFixture.h"

#include "game/GameStartup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace WeeklyTesting;

namespace {

class WeeklyChallengesScreenTest : public WeeklyFixture {};

// The week's lobby to the week's game, the game's end to the post-weekly screen and its payment,
// and back to a fresh home screen, tapping as a player does.
TEST_F(WeeklyChallengesScreenTest, PlaysTheWeeksGameAndPaysThePlacesReached) {
    Boot();
    const int32_t balanceBefore = Data().GetCurrencyAmount();
    ShowMenu(MenuState::WeeklyChallenges);
    ASSERT_NE(Screen<WeeklyChallengesScreen>(), nullptr);

    TestSupport::UiDriver driver = Driver();
    // Drops what was journalled up to here, so that the comparison below sees only what Play
    // causes.
    modes.clear();
    ASSERT_TRUE(driver.Tap("UICanvas/Screens/WeeklyChallengeScreen/Play"));
    ASSERT_NE(Screen<WeeklyChallengesScreen>(), nullptr) << "still under the curtain";
    // Called directly rather than tapped, since the curtain already covers the screen. It must not
    // start a second game.
    Screen<WeeklyChallengesScreen>()->OnPlayClicked();  // a second tap
    ASSERT_TRUE(RunUntilSettled<GameMode>("the weekly game"));
    EXPECT_EQ(modes, (Journal{"changed GameMode", "ready GameMode"})) << "the game starts once";
    ASSERT_EQ(gamesGoals.size(), 1u);
    ASSERT_NE(gamesGoals[0], nullptr);
    EXPECT_NE(gamesGoals[0].get(), Manager()->GetChallengeGoalData()) << "the game gets a copy to own";
    EXPECT_EQ(gamesGoals[0]->assignedChallengeType, Manager()->GetChallengeGoalData()->assignedChallengeType);
    EXPECT_EQ(Current<GameMode>()->Type(), Manager()->GetChallengeGoalData()->assignedChallengeType);

    FinishWeeklyGame(Threshold(2));  // third place, the first game of the week
    // Good only until Back is tapped below, because the screen goes with the change to the home
    // screen.
    PostWeeklyChallengeScreen& post = *Screen<PostWeeklyChallengeScreen>();
    EXPECT_EQ(Manager()->TemporaryScore, 0) << "read once";
    EXPECT_EQ(post.Earned(), 10 + 20 + 30);
    ASSERT_TRUE(RunUntilPaid(post));
    EXPECT_EQ(RowRains(), (std::vector<int32_t>{10, 20, 30})) << "fifth place first, each rain its place's reward";
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 60);
    EXPECT_EQ(Manager()->HighestRewardTier(), 3);
    // Third place and the two below it are claimed, but the new badge marks only the best place
    // reached, not each place that paid.
    for (int index = 0; index < 5; ++index) {
        const WeeklyChallengeScoreEntry& row = *post._scoreEntries[static_cast<size_t>(index)].Get();
        EXPECT_EQ(row._claimedRewardObject->IsActiveSelf(), index >= 2) << "row " << index;
        EXPECT_EQ(row._newBadgeObject->IsActiveSelf(), index == 2) << "row " << index;
    }
    EXPECT_EQ(post._scoreEntries[2]->_scoreText->GetText(), "+" + std::to_string(Threshold(2)));

    ASSERT_TRUE(driver.Tap("UICanvas/Screens/PostWeeklyChallengeScreen/Back"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen again"));
    EXPECT_EQ(TopPath("Screens"), AssetPaths::UI::MainMenuScreen);
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 60) << "nothing more when the screen goes";
    const auto navigation = Events("Screen_WeeklyChallengeMenu_PostGame");
    ASSERT_FALSE(navigation.empty());
    EXPECT_EQ(navigation.back().at("navigation"), "back");
}

// Each weekly screen times its visit: started when it is made, ended once when the player leaves,
// with what the visit was and where the player went.
TEST_F(WeeklyChallengesScreenTest, EachScreenTimesItsVisitFromItsCreationAndEndsItOnce) {
    using Kind = RecordingEventAnalyticsClient::Kind;
    Boot();
    ShowMenu(MenuState::WeeklyChallenges);
    // Calls returns copies of what was recorded so far, so the list has to be fetched again after
    // each step.
    auto lobby = Calls("Screen_WeeklyChallengeMenu");
    // One start and no end yet: the event stays open while the player is in the lobby.
    ASSERT_EQ(lobby.size(), 1u);
    EXPECT_EQ(lobby[0].kind, Kind::StartTimedEvent);
    ASSERT_TRUE(Driver().Tap("UICanvas/Screens/WeeklyChallengeScreen/Play"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the weekly game"));
    lobby = Calls("Screen_WeeklyChallengeMenu");
    ASSERT_EQ(lobby.size(), 2u);
    EXPECT_EQ(lobby[1].kind, Kind::EndTimedEvent);
    // The whole parameter set is compared, so an added or renamed entry fails here as well. The
    // rank is N/A because no score has been logged for the week yet.
    EXPECT_EQ(lobby[1].parameters,
              (AnalyticsParameters{{"game", Manager()->ActiveWeeklyChallenge()->WeeklyChallengeName},
                                   {"first_time", "True"},
                                   {"days_left", std::to_string(Manager()->DaysUntilRollover())},
                                   {"rank", "N/A"},
                                   {"navigation", "play"}}));

    FinishWeeklyGame(Threshold(4));
    auto post = Calls("Screen_WeeklyChallengeMenu_PostGame");
    ASSERT_EQ(post.size(), 1u);
    EXPECT_EQ(post[0].kind, Kind::StartTimedEvent);
    ASSERT_TRUE(RunUntilPaid(*Screen<PostWeeklyChallengeScreen>()));
    ASSERT_TRUE(Driver().Tap("UICanvas/Screens/PostWeeklyChallengeScreen/Back"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    post = Calls("Screen_WeeklyChallengeMenu_PostGame");
    ASSERT_EQ(post.size(), 2u);
    EXPECT_EQ(post[1].kind, Kind::EndTimedEvent);
    // The win count is 1 although the score only made fifth place: a new best raises it there too,
    // not just at first place.
    EXPECT_EQ(post[1].parameters,
              (AnalyticsParameters{{"rank", "5"}, {"new_best", "True"}, {"win_count", "1"}, {"navigation", "back"}}));
    // Back leads to the home screen, so the lobby is not opened again and keeps its one start and
    // one end.
    EXPECT_EQ(Calls("Screen_WeeklyChallengeMenu").size(), 2u);
}

struct ClaimedCase {
    const char* name;
    int bestIndex;        // the place index the week's best reaches; -1 none
    const char* rank;
    std::vector<bool> claimed;            // by row, first place first
    // Compared for unclaimed rows too, so the text has to be set even while the badge is hidden.
    std::vector<std::string> claimedText; // what each claimed badge shows
};

// GoogleTest looks this up in the struct's own namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const ClaimedCase& c, std::ostream* os) { *os << c.name; }

class WeeklyClaimedRowsTest : public WeeklyFixture, public testing::WithParamInterface<ClaimedCase> {};

// A claimed row shows what it paid; only first place pays its again-reward of 50.
TEST_P(WeeklyClaimedRowsTest, ClaimedRowsShowWhatTheyPaid) {
    const ClaimedCase& c = GetParam();
    Boot();
    // The best is logged before the lobby opens, so that it is in place when the rows are filled.
    // With -1 nothing is logged and no row counts as claimed.
    if (c.bestIndex >= 0) Manager()->LogScore(Threshold(c.bestIndex));
    ShowMenu(MenuState::WeeklyChallenges);
    const WeeklyChallengesScreen& screen = *Screen<WeeklyChallengesScreen>();
    for (size_t index = 0; index < 5; ++index) {
        const WeeklyChallengeScoreEntry& row = *screen._scoreEntries[index].Get();
        EXPECT_EQ(row._scoreText->GetText(), std::to_string(Threshold(static_cast<int>(index))));
        EXPECT_EQ(row._claimedRewardObject->IsActiveSelf(), c.claimed[index]) << "row " << index;
        // The open reward and the claimed one exclude each other: a row shows one of them and
        // hides the other.
        EXPECT_EQ(row._rewardObject->IsActiveSelf(), !c.claimed[index]) << "row " << index;
        EXPECT_EQ(row._claimedRewardText->GetText(), c.claimedText[index]) << "row " << index;
    }
    ASSERT_TRUE(Driver().Tap("UICanvas/Screens/WeeklyChallengeScreen/Back"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    const auto visits = Events("Screen_WeeklyChallengeMenu");
    // Events leaves out the start calls, so one completed visit gives one entry.
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].at("rank"), c.rank);
    EXPECT_EQ(visits[0].at("first_time"), "True");
    EXPECT_EQ(visits[0].at("game"), Manager()->ActiveWeeklyChallenge()->WeeklyChallengeName);
    EXPECT_EQ(visits[0].at("navigation"), "back");
}

// A best at index 2 claims rows 2, 3 and 4 and is reported as rank 3. The first row's badge text
// is +100 while that place is open and changes to +50 once it has been claimed; the other rows
// keep their amounts.
INSTANTIATE_TEST_SUITE_P(
    Tiers, WeeklyClaimedRowsTest,
    testing::Values(ClaimedCase{"NoPlace", -1, "N/A", {false, false, false, false, false}, {"+100", "+40", "+30", "+20", "+10"}},
                    ClaimedCase{"ThirdPlace", 2, "3", {false, false, true, true, true}, {"+100", "+40", "+30", "+20", "+10"}},
                    ClaimedCase{"FirstPlace", 0, "1", {true, true, true, true, true}, {"+50", "+40", "+30", "+20", "+10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeeklyChallengesScreenTest, OnlyTheFirstVisitOfAChallengeIsReportedAsFirst) {
    Boot();
    ShowMenu(MenuState::WeeklyChallenges);
    ShowMenu(MenuState::Default);
    ShowMenu(MenuState::WeeklyChallenges);
    // Leaving ends the second visit. Without this step it would have only its start call, and
    // Events would return one entry instead of two.
    ShowMenu(MenuState::Default);
    const auto visits = Events("Screen_WeeklyChallengeMenu");
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].at("first_time"), "True");
    EXPECT_EQ(visits[1].at("first_time"), "False");
    EXPECT_TRUE(Manager()->HaveVisitedScreen());
}

// What `--report` prints of the weekly game: the score it handed over, once the post-weekly screen
// has taken it, and the week's best the screen wrote.
TEST_F(WeeklyChallengesScreenTest, TheRunReportTellsTheWeeklyScoreHandedOverAndTheBestWritten) {
    Boot();
    EXPECT_EQ(GameStartup::Report(Scene()).weeklyScore, std::nullopt) << "no weekly game yet";
    FinishWeeklyGame(Threshold(3));
    ASSERT_EQ(Manager()->TemporaryScore, 0) << "taken by the screen";
    const GameRunReport report = GameStartup::Report(Scene());
    // The report still knows the score although TemporaryScore is back at 0, so it cannot be
    // reading it from there.
    EXPECT_EQ(report.weeklyScore, Threshold(3));
    // Bests are kept by week and challenge, so the key is built from the manager's current values
    // instead of being written out here.
    const std::string key = WeeklyChallengeManager::ScoreKey(Manager()->WeekNumber(), Manager()->ActiveWeeklyChallenge()->ID);
    EXPECT_EQ(report.weeklyBestScores, (std::vector<std::pair<std::string, int32_t>>{{key, Threshold(3)}}));
    const std::vector<std::string> lines = report.GameLines();
    // Whole lines are compared, so the wording has to match exactly, while their position and the
    // other lines are left free.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "weekly score: " + std::to_string(Threshold(3))), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "best " + key + ": " + std::to_string(Threshold(3))), lines.end());
}

} // namespace
