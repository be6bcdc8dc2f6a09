/*
 * Plays the whole weekly game from a new player's home screen and checks coins, score, blasts,
 * football pace, placement and the clock. Each test begins with StartAsNewPlayer, because the
 * accessors reach the logic through the controller of the running game. Time is counted in frames
 * stepped by testScene, 60 to the second. Input goes in through SetAxes or by acting on pooled
 * objects directly, and results are read from the logic, the score data, the prefs and the
 * recorded analytics events.
 */
#include "game/weekly/flamingfootballmayhem/CoinPickup.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballController.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemController.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemLogic.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"

#include "framework/PoolManager.h"
#include "game/weekly/timed/TimedGame.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace WeeklyGameTesting;

namespace {

// StartAsNewPlayer boots on this moment and then asserts that Game() is there, so it has to fall
// in a week that plays this game.
constexpr const char* FlamingFootballMayhemWeek = "2019-01-15 09:00";

class FlamingFootballMayhemGameTest : public WeeklyGameFixture {
protected:
    FlamingFootballMayhemController* Game() const { return Controller<FlamingFootballMayhemController>(); }
    // Null while no game is up, which lets Playing() be polled during loading; the tests
    // dereference it unchecked once StartAsNewPlayer has passed.
    FlamingFootballMayhemLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Playing() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // A new player from the home screen into the week's game: its own how-to-play pictures, skipped,
    // then the countdown to GO.
    void StartAsNewPlayer() {
        // The ASSERT macros of gtest return from the function without a value, so this helper has
        // to stay void.
        BootNewPlayerOn(FlamingFootballMayhemWeek);
        ASSERT_TRUE(PlayThisWeek());
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(testScene->RunUntil([this] { return PicturesShowing(); }, 600, "the pictures"));
        ASSERT_TRUE(ui.Tap("SkipButton"));
        ASSERT_TRUE(testScene->RunUntil([this] { return Playing(); }, 1200, "GO"));
    }

    // The joystick toward the nearest coin, as a child chasing coins would push it.
    void SteerToNearestCoin() {
        const glm::vec3 from = Logic()->FlamingPlayer()->GetTransform().Position();
        const CoinPickup* nearest = nullptr;
        for (const auto& ref : Logic()->Coins()) {
            const CoinPickup* coin = ref.Get();
            // The list can hold coins that are no longer out; only active ones count as targets.
            if (!coin || !coin->GetSceneObject().IsActiveSelf()) continue;
            if (!nearest || glm::distance(from, coin->GetTransform().Position()) < glm::distance(from, nearest->GetTransform().Position()))
                nearest = coin;
        }
        // With no coin out, the stick keeps its last push.
        if (!nearest) return;
        glm::vec3 to = nearest->GetTransform().Position() - from;
        // Height is dropped because the stick only has x and z: an offset of (3, 1.5, 4) becomes a
        // push of (0.6, 0.8). The length check below avoids normalizing a zero vector, which would
        // put NaN on the axes.
        to.y = 0.0f;
        if (glm::length(to) > 0.01f) to = glm::normalize(to);
        SetAxes(to.x, to.z);
    }

    int LiveFootballs() const {
        int live = 0;
        // Each term is a bool that adds 0 or 1, and an empty entry stops at the null check.
        for (const auto& copy : Logic()->FootballPool()->Objects()) live += copy && copy->IsActiveSelf();
        return live;
    }
};

TEST_F(FlamingFootballMayhemGameTest, ANewPlayersGameKeepsTenCoinsOutScoresEachAt15TimesTheMultiplierAndEndsAtTimeUp) {
    StartAsNewPlayer();
    EXPECT_TRUE(Prefs().GetInt("FlamingFootballMayhem", 0) == 1) << "its own how-to-play flag";
    EXPECT_EQ(Logic()->CoinsOnField(), 10);
    const int goFrame = static_cast<int>(testScene->Input().FrameNumber());
    // From coin to coin, through the fire when it is in the way.
    int second = 0;
    // The limit is 64 s of frames, 4 s more than the game should last, so a slightly late end is
    // reported by the frame check below and not as a timeout.
    const bool over = testScene->RunUntil(
        [&] {
            const int frame = static_cast<int>(testScene->Input().FrameNumber()) - goFrame;
            // Aims again six times a second; in between the push is held.
            if (frame % 10 == 0) SteerToNearestCoin();
            if (frame % 60 == 0) {
                ++second;
                // The count of ten is only required while the game runs, so the last pass through
                // here may skip it.
                if (!Logic()->IsGameOver()) {
                    EXPECT_EQ(Logic()->CoinsOnField(), 10) << "at " << second << " s";
                }
            }
            return Logic()->IsGameOver();
        },
        60 * 64, "time up");
    ASSERT_TRUE(over);
    // Measured from GO, so the pictures and the countdown do not count towards the 60 s.
    const int endFrame = static_cast<int>(testScene->Input().FrameNumber()) - goFrame;
    EXPECT_NEAR(endFrame, 60 * 60, 3) << "60 s of play";
    SetAxes(0, 0);

    // The score is worked out a second time from the events alone: pickups under multipliers 1, 2
    // and 3 would give 15 + 30 + 45 = 90. Asking for at least ten events keeps the comparison from
    // passing as 0 against 0.
    const auto coins = Events(std::string(UserDefines::AnalyticsWeeklyChallengesKeys::FlamingFootballMayhem_Coin));
    ASSERT_GE(coins.size(), 10u) << "a minute of chasing coins";
    int expected = 0;
    for (const auto& coin : coins) expected += 15 * std::atoi(coin.at("multiplier").c_str());
    const int score = Game()->Data()->score();
    EXPECT_EQ(score, expected) << "each coin 15 x the multiplier it was picked up under";

    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, 60 * 15, "the post-weekly screen"));
    const auto gameOver = LastEvent(std::string(UserDefines::AnalyticsWeeklyChallengesKeys::FlamingFootballMayhem_GameOver));
    ASSERT_TRUE(gameOver.has_value());
    // The first game is reported as no replay, although the played-before flag checked next
    // already reads 1.
    EXPECT_EQ(gameOver->at("replay"), "False");
    EXPECT_EQ(Prefs().GetInt(std::string(UserDefines::AnalyticsWeeklyChallengesKeys::FlamingFootballMayhem_PlayedBefore), 0), 1);
    EXPECT_EQ(Weekly()->TemporaryScore, 0) << "the post-weekly screen took the score";
}

TEST_F(FlamingFootballMayhemGameTest, TheBlastKnocksTheStandingRunnerDownAndTakesHisMultiplierBackToOne) {
    StartAsNewPlayer();
    FlamingFootballPlayer& runner = *Logic()->FlamingPlayer();
    // Any value but 1 would do: it makes the reset visible and gives the hit event a number to
    // carry.
    Game()->Data()->SetMultiplier(4);
    // A football landing where he stands.
    auto* unit = Logic()->FootballPool()->GetNextPooledObjectAsComponent<FlamingFootballController>();
    ASSERT_NE(unit, nullptr);
    unit->GetSceneObject().SetActive(true);
    // Initialize takes a point relative to the pool, so the pool's own position is subtracted: a
    // runner at x 5 with the pool at x 2 gives 3.
    const glm::vec3 at = runner.GetTransform().Position() - Logic()->FootballPool()->GetTransform().Position();
    unit->Initialize({at.x, FlamingFootballMayhemLogic::FLAMING_FOOTBALL_HEIGHT_FROM_FIELD, at.z});
    ASSERT_TRUE(testScene->RunUntil([&] { return runner.IsStunned; }, 4 * 60, "the knock-down"));
    EXPECT_EQ(Game()->Data()->multiplier(), 1);
    const auto hit = LastEvent(std::string(UserDefines::AnalyticsWeeklyChallengesKeys::FlamingFootballMayhem_Hit));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->at("multiplier"), "4") << "the multiplier before the reset";
    EXPECT_EQ(Logic()->state(), GameState::InProgress) << "a knock-down is no tackle: the game goes on";
    // A full push for half a second; the small tolerance allows a little drift but no run.
    SetAxes(1.0f, 0.0f);
    const glm::vec3 down = runner.GetTransform().Position();
    testScene->Step(30);
    EXPECT_NEAR(glm::distance(runner.GetTransform().Position(), down), 0.0f, 0.2f) << "he cannot move while down";
}

TEST_F(FlamingFootballMayhemGameTest, FootballsComeFasterAsTheClockRunsDown) {
    StartAsNewPlayer();
    // The three values lie on a line, 0.5 + 1.25 x timeLeft / 60: with 30 s left that is 0.5 +
    // 0.625 = 1.125.
    EXPECT_FLOAT_EQ(FlamingFootballMayhemLogic::FootballInterval(60.0f), 1.75f);
    EXPECT_FLOAT_EQ(FlamingFootballMayhemLogic::FootballInterval(30.0f), 1.125f);
    EXPECT_FLOAT_EQ(FlamingFootballMayhemLogic::FootballInterval(0.0f), 0.5f);
    // Starts counted by the sound of their arrival, over the first and the last 15 s.
    int starts = 0;
    int previous = LiveFootballs();
    auto countFor = [&](int frames) {
        starts = 0;
        for (int i = 0; i < frames; ++i) {
            testScene->Step();
            const int live = LiveFootballs();
            // A start shows as a rise in the live count from one frame to the next; a fall is a
            // unit going back and adds nothing.
            if (live > previous) starts += live - previous;
            previous = live;
        }
        return starts;
    };
    // Over the first 15 s the interval shrinks from 1.75 to about 1.44 s, which makes roughly nine
    // starts.
    const int early = countFor(15 * 60);
    testScene->Step(30 * 60);
    // 14 s and not 15, so that the count ends at 59 s, before time up stops the footballs.
    const int late = countFor(14 * 60);
    EXPECT_GE(early, 8);
    EXPECT_LE(early, 10);
    EXPECT_GE(late, 18) << "about twice as many in the last seconds";
}

TEST_F(FlamingFootballMayhemGameTest, CoinsAndLandingPointsStayOnTheFieldAndLandingPointsKeepApart) {
    StartAsNewPlayer();
    FlamingFootballMayhemLogic& logic = *Logic();
    const PlacementWalk::Area field = logic.PlayableArea();
    EXPECT_FLOAT_EQ(field.maxZ, 75.0f);
    EXPECT_FLOAT_EQ(field.minZ, -75.0f);
    // Every unit of the pool at once: the crowded field makes for long walks.
    logic.SpawnFlamingFootball(FlamingFootballMayhemLogic::FLAMING_FOOTBALL_POOL_SIZE);
    const auto& live = logic.FlamingFootballs();
    ASSERT_EQ(static_cast<int>(live.size()), FlamingFootballMayhemLogic::FLAMING_FOOTBALL_POOL_SIZE);
    int apart = 0;
    int pairs = 0;
    for (size_t i = 0; i < live.size(); ++i) {
        const glm::vec3 p = live[i]->LandingPoint();
        EXPECT_TRUE(field.Contains(p)) << p.x << ", " << p.z;
        for (size_t j = i + 1; j < live.size(); ++j) {
            ++pairs;
            apart += glm::distance(p, live[j]->LandingPoint()) >= FlamingFootballMayhemLogic::FLAMING_FOOTBALL_SPAWN_DISTANCE;
        }
    }
    // Fifty units make 1225 pairs and the integer division asks for 1163 of them, so 62 may be
    // closer than the spawn distance.
    EXPECT_GE(apart, pairs * 95 / 100) << "nearly all 15 apart even with fifty at once";
    // A hundred coins picked up one after another: every new one on the field, the list no longer
    // than the pool.
    for (int i = 0; i < 100; ++i) {
        // No break in the search, so the last active coin of the list is the one picked up.
        CoinPickup* coin = nullptr;
        for (const auto& ref : logic.Coins())
            if (ref && ref->GetSceneObject().IsActiveSelf()) coin = ref.Get();
        ASSERT_NE(coin, nullptr);
        // Does by hand what a touch would: tells the listeners, then retires the coin. The count
        // of ten at the end shows that each one was replaced.
        coin->OnPickup.Raise(coin);
        coin->Die();
        for (const auto& ref : logic.Coins()) {
            if (ref && ref->GetSceneObject().IsActiveSelf()) {
                EXPECT_TRUE(field.Contains(ref->GetTransform().LocalPosition()));
            }
        }
    }
    // A list that only grew would hold 110 entries by now, the first ten and a hundred more.
    EXPECT_LE(logic.Coins().size(), static_cast<size_t>(FlamingFootballMayhemLogic::COIN_POOL_SIZE));
    EXPECT_EQ(logic.CoinsOnField(), 10);
}

TEST_F(FlamingFootballMayhemGameTest, TheClockCallsTimeUpEvenWhenThePlayHasStoppedInProgress) {
    StartAsNewPlayer();
    // What a tackle would do: the play no longer in progress.
    Logic()->SetIsGameplayInProgress(false);
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->IsGameOver(); }, 62 * 60, "time up"));
    EXPECT_GE(Logic()->GameTimer(), -0.1f) << "the clock stopped at 0";
    // Units already out may still burn down during the next 5 s, so the count may fall but must
    // not rise.
    const int live = LiveFootballs();
    testScene->Step(5 * 60);
    EXPECT_LE(LiveFootballs(), live) << "no footballs after time up";
    EXPECT_FALSE(Logic()->Timer()->IsClockRunning());
}

} // namespace
