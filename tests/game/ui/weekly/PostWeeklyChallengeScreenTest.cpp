/*
 * Runs the score of a finished weekly game through the post-weekly screen and checks what is paid,
 * which rows rain coins and what is recorded. FinishWeeklyGame hands the score to the manager and
 * opens the screen; RunUntilPaid then steps until everything earned is credited and no row still
 * owes coins, so the payment can be compared after it. RowRains gathers the rains of a whole test
 * across visits, lowest place first within a frame. Balances are compared with one read before the
 * game ends, so the starting amount does not matter.
 */
#include "tests/game/ui/weekly/WeeklyFixture.h"

#include "framework/PrefsManager.h"
#include "game/shell/AvatarAnimationPlayer.h"
#include "game/ui/coins/Coin.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace WeeklyTesting;

namespace {

// Writes each animation it is asked for.
class RecordingAvatarAnimation final : public AvatarAnimationPlayer {
public:
    // Both overrides append to this one list, so the order between the idle pose and a place's
    // event can be checked.
    std::vector<std::string> played;
    void PlayEventAnimation(std::string_view eventName) override { played.emplace_back(eventName); }
    void PlayAnimation(UserDefines::AvatarAnimation animation) override {
        // Other animations share one word, which is enough to make an unexpected one fail the
        // comparison.
        played.push_back(animation == UserDefines::AvatarAnimation::Idle ? "Idle" : "other");
    }
};

class PostWeeklyChallengeScreenTest : public WeeklyFixture {
protected:
    // Leaves the post-weekly screen for the home screen.
    void Leave() { ShowMenu(MenuState::Default); }
};

TEST_F(PostWeeklyChallengeScreenTest, AScoreEqualToAThresholdPaysThatPlaceOnce) {
    Boot();
    const int32_t balanceBefore = Data().GetCurrencyAmount();
    // Index 4 is fifth place, the lowest, worth 10. The score is exactly its threshold, so a
    // strict comparison in the screen would pay nothing here.
    FinishWeeklyGame(Threshold(4));
    ASSERT_TRUE(RunUntilPaid(*Screen<PostWeeklyChallengeScreen>()));
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 10);
    EXPECT_EQ(Manager()->HighestRewardTier(), 5) << "the manager counts the equal score as reaching fifth place";
    Leave();

    // The same score again is no new best, and fifth place has nothing more to pay. The long run
    // of steps gives a late coin time to land before the balance is compared.
    FinishWeeklyGame(Threshold(4));
    EXPECT_EQ(Screen<PostWeeklyChallengeScreen>()->Earned(), 0);
    testScene->Step(600);
    Leave();
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 10);
    // The list spans both visits, so a single 10 shows that the second one rained nothing.
    EXPECT_EQ(RowRains(), (std::vector<int32_t>{10}));
}

// Each row rains on its own shower: a row's rain never stops the one before it, so every coin of
// every place flies and credits its share as it lands; the menus' shared shower is left alone.
TEST_F(PostWeeklyChallengeScreenTest, EachRowRainsAllItsCoinsOnItsOwnShower) {
    Boot();
    const int32_t balanceBefore = Data().GetCurrencyAmount();
    // One point above the first-place threshold reaches all five places, worth 10 + 20 + 30 + 40 +
    // 100 = 200.
    FinishWeeklyGame(Threshold(0) + 1);
    PostWeeklyChallengeScreen& post = *Screen<PostWeeklyChallengeScreen>();
    ASSERT_TRUE(RunUntilPaid(post));
    EXPECT_EQ(RowRains(), (std::vector<int32_t>{10, 20, 30, 40, 100}));
    for (size_t index = 0; index < WeeklyRewards::PLACE_COUNT; ++index) {
        const CoinShower* shower = post._scoreEntries[index]->Shower();
        ASSERT_NE(shower, nullptr);
        EXPECT_EQ(&shower->GetSceneObject(), &post._scoreEntries[index]->GetSceneObject()) << "row " << index;
        // The watcher counts launches, not pooled objects, so a coin that lands and is used again
        // counts once more towards the 20.
        EXPECT_EQ(rows->launches[index], 20) << "every coin of row " << index << " flew";
    }
    EXPECT_TRUE(Shower().rains.empty());
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 200);
}

// Leaving during the rains: the coins in flight belong to the screen, so they stay under the
// loading curtain and go with the screen; the screen and its rows' showers together pay what was
// earned exactly once, and a change of the balance made meanwhile stands.
TEST_F(PostWeeklyChallengeScreenTest, LeavingDuringTheRainsPaysTheRestOnceAndKeepsOtherChanges) {
    Boot();
    const int32_t balanceBefore = Data().GetCurrencyAmount();
    FinishWeeklyGame(Threshold(0) + 1);
    // Refers to the screen's own transform, so it must not be used once the screen has gone.
    const Engine::Transform& screen = Screen<PostWeeklyChallengeScreen>()->GetTransform();
    // Leaving after the second rain is meant to catch coins in the air; the curtained flag below
    // confirms that it did.
    ASSERT_TRUE(testScene->RunUntil([&] { return RowRains().size() >= 2; }, 900, "two rains"));
    Data().AdjustCurrencyAmount(500);  // paid by something else while the rows rain

    ASSERT_TRUE(Driver().Tap("UICanvas/Screens/PostWeeklyChallengeScreen/Back"));
    // Both flags are set inside the wait, because what they look for lasts only some frames and
    // can no longer be seen once the screen has gone.
    bool curtained = false;
    bool coinOutsideTheScreen = false;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            std::vector<UI::Coin*> coins;
            Scene().FindObjectsOfType(coins);
            if (LoadingOverlayTop() && !coins.empty()) curtained = true;
            // The check for the screen comes before IsChildOf, since the transform it is compared
            // with leaves together with the screen during this very wait.
            for (const UI::Coin* coin : coins)
                if (Screen<PostWeeklyChallengeScreen>() && !coin->GetTransform().IsChildOf(screen)) coinOutsideTheScreen = true;
            return Current<MenuMode>() && Screen<PostWeeklyChallengeScreen>() == nullptr;
        },
        300, "the screen to go"));
    EXPECT_TRUE(curtained) << "coins were still flying when the curtain came";
    EXPECT_FALSE(coinOutsideTheScreen);
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    std::vector<UI::Coin*> left;
    Scene().FindObjectsOfType(left);
    EXPECT_TRUE(left.empty()) << "the coins went with the screen";
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 500 + 200);
    // Further steps give a late landing the chance to pay a second time; the total must not move.
    testScene->Step(180);
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 500 + 200);
    EXPECT_TRUE(Shower().rains.empty());
}

TEST_F(PostWeeklyChallengeScreenTest, ATemplateWithFewerRowsStillPaysEveryPlace) {
    Boot([](Engine::Scene& s) -> Engine::SceneObject& {
        Engine::SceneObject& root = WeeklyScreenBuilders::BuildPostWeeklyChallengeScreen(s);
        auto* screen = root.GetComponent<PostWeeklyChallengeScreen>();
        // Indices 3 and 4 are fourth and fifth place, worth 20 and 10. With their entries null no
        // row can rain for them, yet the total must still come to 30 + 40 + 100 + 20 + 10 = 200.
        for (const size_t index : {size_t{3}, size_t{4}}) {
            screen->_scoreEntries[index]->GetSceneObject().SetActive(false);
            screen->_scoreEntries[index] = nullptr;
        }
        return root;
    });
    const int32_t balanceBefore = Data().GetCurrencyAmount();
    FinishWeeklyGame(Threshold(0));
    ASSERT_TRUE(RunUntilPaid(*Screen<PostWeeklyChallengeScreen>()));
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 200);
    EXPECT_EQ(RowRains(), (std::vector<int32_t>{30, 40, 100})) << "the rows there rain; the others pay at once";
    EXPECT_TRUE(Screen<PostWeeklyChallengeScreen>()->_scoreEntries[0]->_newBadgeObject->IsActiveSelf());
}

TEST_F(PostWeeklyChallengeScreenTest, FirstPlaceBeatenAgainBelowTheBestRainsFiftyAtOnce) {
    Boot();
    // Logging directly sets the week's best without opening the screen. It is done before the
    // balance is read, so that only the next game's payment is measured.
    Manager()->LogScore(Threshold(0) + 100);
    const int32_t balanceBefore = Data().GetCurrencyAmount();
    // Enough for first place but 100 short of the best, so the row pays its repeat reward instead
    // of 100 and gets no new badge.
    FinishWeeklyGame(Threshold(0));
    PostWeeklyChallengeScreen& post = *Screen<PostWeeklyChallengeScreen>();
    ASSERT_TRUE(RunUntilPaid(post));
    EXPECT_EQ(RowRains(), (std::vector<int32_t>{50}));
    EXPECT_EQ(Data().GetCurrencyAmount(), balanceBefore + 50);
    EXPECT_FALSE(post._scoreEntries[0]->_newBadgeObject->IsActiveSelf());
    EXPECT_TRUE(post._particles.at(0)->IsPlaying()) << "first place still celebrates";
    EXPECT_EQ(Manager()->WeeklyChallengeHighScore(), Threshold(0) + 100);
}

// A new best at first place: the avatar idles, then plays the place's animation; the count of new
// bests goes up and is reported in its range.
TEST_F(PostWeeklyChallengeScreenTest, ANewBestPlaysThePlaceAndCountsTheWin) {
    RecordingAvatarAnimation* avatar = nullptr;
    Boot([&avatar](Engine::Scene& s) -> Engine::SceneObject& {
        Engine::SceneObject& root = WeeklyScreenBuilders::BuildPostWeeklyChallengeScreen(s);
        // The component sits on the screen's root and goes with it, so its list is read before
        // Leave. The pointer stays null until the builder has run.
        avatar = root.AddComponent<RecordingAvatarAnimation>();
        return root;
    });
    // 25 is the last value of its range, so one more win takes the count to 26 and the reported
    // range to 26-30.
    root->PrefsManager()->SetInt("Weekly_FirstPlaceGamesWon", 25);
    FinishWeeklyGame(Threshold(0));
    ASSERT_TRUE(RunUntilPaid(*Screen<PostWeeklyChallengeScreen>()));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->played, (std::vector<std::string>{"Idle", "1st"}));
    EXPECT_EQ(root->PrefsManager()->GetInt("Weekly_FirstPlaceGamesWon", 0), 26);
    // The visit's event gets its parameters when the screen is left, so Events is read only after
    // this.
    Leave();
    const auto events = Events("Screen_WeeklyChallengeMenu_PostGame");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("rank"), "1");
    EXPECT_EQ(events[0].at("new_best"), "True");
    EXPECT_EQ(events[0].at("win_count"), "26-30");
}

struct RangeCase {
    int value;
    const char* range;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RangeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.value; }

class WinCountRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(WinCountRangeTest, GroupsTheCountAboveTwenty) {
    EXPECT_EQ(PostWeeklyChallengeScreen::GetRangeFromValue(GetParam().value), GetParam().range);
}

// Both ends of a range belong to it: 25 is still in 21-25 and 26 starts the next. 20 is reported
// as itself, and from 41 on a single open range is used.
INSTANTIATE_TEST_SUITE_P(Counts, WinCountRangeTest,
                         testing::Values(RangeCase{0, "0"}, RangeCase{20, "20"}, RangeCase{21, "21-25"}, RangeCase{25, "21-25"},
                                         RangeCase{26, "26-30"}, RangeCase{30, "26-30"}, RangeCase{31, "31-40"},
                                         RangeCase{40, "31-40"}, RangeCase{41, "41+"}));

} // namespace
