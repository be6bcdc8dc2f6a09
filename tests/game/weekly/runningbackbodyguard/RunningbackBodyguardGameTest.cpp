/*
 * Plays the running-back bodyguard weekly game with taps and swipes, checking blocks, tackles, the
 * swipe prompt, score and events, and then tests the difficulty, charge times and swipe threshold
 * on plain values. The scene tests follow one path: wait for Ready, tap the field to snap, wait
 * for InProgress, then wait for a defender who can be hit. The logic keeps defenders in a left and
 * a right list and a swipe acts on one side, so a test has to know a defender's list before it
 * swipes at him.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/PoolManager.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/Play.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardController.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardData.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardLogic.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOpponent.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSpawner.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSwipeControls.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

// An upper bound for waits that span a whole game: five minutes at 60 frames a second.
constexpr int GameFrames = 60 * 300;
using Side = RunningbackBodyguardSpawner::EnemySide;

class RunningbackBodyguardGameTest : public WeeklyGameFixture {
protected:
    RunningbackBodyguardController* Game() const { return Controller<RunningbackBodyguardController>(); }
    RunningbackBodyguardLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    // Ready is the state before a snap and InProgress the play itself. Both are false without a
    // game, so they can be polled while it loads.
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }
    bool InProgress() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // A tap on the field, off every button: the snap.
    void TapTheField() { ui.Drag({1024.0f, 900.0f}, {1024.0f, 900.0f}, 1); }
    void SwipeTo(Side side) {
        // 400 to either side of 1024, well past the 120 a swipe needs, and level, so the direction
        // is never in doubt.
        const float to = side == Side::Right ? 1424.0f : 624.0f;
        ui.Drag({1024.0f, 700.0f}, {to, 700.0f}, 4);
    }

    // A returning player in the bodyguard's week, the pictures seen (the tests are about the
    // blocks), at the first snap.
    void AtTheFirstSnap() {
        // A failed ASSERT leaves just this helper, not the test that called it, which then carries
        // on. The macros also need the helper to return void.
        BootReturningPlayerOn(RunningbackBodyguardWeek, true);
        ASSERT_TRUE(PlayThisWeek());
        ASSERT_NE(Logic(), nullptr) << "this week's game is running-back bodyguard";
        ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    }

    // The next defender the spawner sends, once he is in reach.
    RunningbackBodyguardOpponent* NextInReach() {
        RunningbackBodyguardOpponent* found = nullptr;
        // The search is done by the wait condition itself, which leaves its match in `found`. On a
        // timeout that stays null, so callers assert the result before using it.
        testScene->RunUntil(
            [&] {
                // The left list is read before the right and nothing stops at a match, so with
                // several in reach the last one on the right is returned. References that no
                // longer hold a defender are skipped.
                for (const auto* list : {&Logic()->DefendersLeft(), &Logic()->DefendersRight()})
                    for (const auto& ref : *list)
                        if (RunningbackBodyguardOpponent* o = ref.Get(); o && o->CanBeHit() && !o->IsHit()) found = o;
                return found != nullptr;
            },
            600, "a defender in reach");
        return found;
    }
    static Side SideOf(const RunningbackBodyguardLogic& logic, const RunningbackBodyguardOpponent& o) {
        // Whoever is not on the left is taken to be on the right, so the answer means something
        // just for a defender who is still in one of the lists.
        for (const auto& ref : logic.DefendersLeft())
            if (ref.Get() == &o) return Side::Left;
        return Side::Right;
    }
};

TEST_F(RunningbackBodyguardGameTest, ANewPlayerPlaysItsWeekFromTheWeeklyScreenToThePostWeeklyScreen) {
    BootNewPlayerOn(RunningbackBodyguardWeek);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr) << "this week's game is running-back bodyguard";
    EXPECT_TRUE(PicturesShowing()) << "the first weekly game shows its pictures";
    ASSERT_TRUE(ui.Tap("SkipButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    EXPECT_EQ(Logic()->currentPlay()->startLocation(), 80);
    EXPECT_TRUE(Game()->ShowedTutorial());

    // The first defender in reach stops the game under the swipe prompt; a swipe goes on.
    TapTheField();
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 30, "the snap"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Game()->IsPromptUp(); }, 600, "the swipe prompt"));
    // Time stands still under the prompt, so the defender cannot run on while the test looks him
    // up and swipes.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    ASSERT_NE(Game()->Prompt(), nullptr);
    RunningbackBodyguardOpponent* first = NextInReach();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SideOf(*Logic(), *first), Side::Right) << "the game's first defender comes from the right";
    SwipeTo(Side::Right);
    testScene->Step(2);
    EXPECT_FALSE(Game()->IsPromptUp());
    EXPECT_GT(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(first->IsHit());
    // One block at x1: 10 points.
    EXPECT_EQ(Game()->Data()->score(), 10);
    ASSERT_EQ(Events("Event_RBB_Block").size(), 1u);

    // Swiping both ways to the end.
    int frame = 0;
    const bool over = testScene->RunUntil(
        [&] {
            if (OutroOverlay()) return true;
            // The condition also plays the game. `frame` counts frames in progress, not those
            // spent waiting for a snap. A swipe falls on each 20th: frame 20 goes right, 40 left,
            // 60 right. That is quicker than the half-second push, so some swipes come while no
            // block is possible.
            if (Ready()) TapTheField();
            else if (InProgress() && ++frame % 20 == 0) SwipeTo(frame % 40 == 0 ? Side::Left : Side::Right);
            return false;
        },
        GameFrames, "the outro");
    ASSERT_TRUE(over);
    EXPECT_FALSE(Game()->IsPromptUp()) << "prompted once";
    const int blocks = static_cast<int>(Events("Event_RBB_Block").size());
    EXPECT_GE(blocks, 1);
    // The run can end without a single tackle just if the attempts were used up some other way, so
    // a hit is expected here.
    EXPECT_FALSE(Events("Event_RBB_Hit").empty()) << "tackles cost the attempts";
    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    // How many blocks this run makes is not fixed, so the screen is compared with the stored high
    // score, which a first game sets, and not with a number.
    EXPECT_EQ(PostWeekly()->Score(), Weekly()->WeeklyChallengeHighScore());
    const auto gameOver = Events("Event_RBB_GameOver");
    ASSERT_EQ(gameOver.size(), 1u);
    EXPECT_EQ(gameOver[0].at("replay"), "False");
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Resource not found"));
}

// A swipe knocks down that side's defenders in reach, 10 x multiplier each; the other side's are
// left, and for half a second no swipe blocks.
TEST_F(RunningbackBodyguardGameTest, ASwipeKnocksDownThatSidesDefendersInReach) {
    AtTheFirstSnap();
    EXPECT_FALSE(Game()->ShowedTutorial());
    TapTheField();
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 30, "the snap"));
    RunningbackBodyguardOpponent* first = NextInReach();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Game()->IsPromptUp()) << "no prompt when the pictures were seen before";
    const Side side = SideOf(*Logic(), *first);
    // The wrong side comes first on purpose: it must miss him and still start the push, which the
    // next swipe, to the right side, then runs into.
    SwipeTo(side == Side::Right ? Side::Left : Side::Right);
    EXPECT_FALSE(first->IsHit()) << "the other way";
    EXPECT_FALSE(Logic()->CanBlock()) << "the push goes out all the same";
    SwipeTo(side);
    EXPECT_FALSE(first->IsHit()) << "no block during the push";
    // 40 frames are about 0.67 seconds, enough for the half-second push to end.
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->CanBlock(); }, 40, "the push back"));
    // He must still be in reach after the wait, or a miss below would say nothing about the push.
    ASSERT_TRUE(first->CanBeHit());
    SwipeTo(side);
    EXPECT_TRUE(first->IsHit());
    // Just the last of the three swipes scored, and the two before it left the multiplier at 1.
    EXPECT_EQ(Game()->Data()->score(), 10);
    const auto block = Events("Event_RBB_Block");
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(block[0].at("multiplier"), "1");
}

// Two defenders of one side in reach: one swipe knocks both down, 10 points each.
TEST_F(RunningbackBodyguardGameTest, OneSwipeKnocksDownTwoDefendersOfASide) {
    AtTheFirstSnap();
    TapTheField();
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 30, "the snap"));
    // Watching the right list is enough, as the game's first defender comes from that side.
    ASSERT_TRUE(testScene->RunUntil([this] { return !Logic()->DefendersRight().empty(); }, 60, "the first charge"));
    RunningbackBodyguardOpponent* first = Logic()->DefendersRight().front().Get();
    // A second one from the pool alongside him, as the spawner sends one.
    auto* second = Logic()->Spawner()->Pool()->GetNextPooledObjectAsComponent<RunningbackBodyguardOpponent>();
    ASSERT_NE(second, nullptr);
    // The pool must not hand out the man already charging, or one defender would be counted as
    // two.
    ASSERT_NE(second, first);
    second->GetSceneObject().SetActive(true);
    // Same path and same travel time, moved 1.5 along z, so that both are in reach together for a
    // while.
    second->SetTargets(first->StartPosition() + glm::vec3(0.0f, 0.0f, 1.5f), first->EndPosition() + glm::vec3(0.0f, 0.0f, 1.5f),
                       first->TimeToHit());
    second->Launch();
    // Registers him with the logic under the right side, the side the swipe below clears.
    Logic()->OnOpponentSpawned(second, Side::Right);
    ASSERT_TRUE(testScene->RunUntil([&] { return first->CanBeHit() && second->CanBeHit(); }, 300, "both in reach"));
    SwipeTo(Side::Right);
    EXPECT_TRUE(first->IsHit());
    EXPECT_TRUE(second->IsHit());
    // 10 + 10: the first block does not raise the multiplier for the second within the same swipe.
    EXPECT_EQ(Game()->Data()->score(), 20);
    EXPECT_EQ(Events("Event_RBB_Block").size(), 2u);
}

TEST_F(RunningbackBodyguardGameTest, ATackleCostsTenSecondsOfDifficultyAndTheAttempt) {
    AtTheFirstSnap();
    TapTheField();
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 30, "the snap"));
    const int attempts = Game()->Data()->remainingAttempts();
    float before = 0.0f;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            // While the play runs, `before` is overwritten with the current time, so when the
            // state changes it holds the last value from before the tackle.
            if (!InProgress()) return true;
            before = Logic()->InGameTime();
            return false;
        },
        60 * 20, "the tackle"));
    // Ten seconds come off but never below 0: a tackle at 14 seconds leaves 4, one at 6 leaves 0.
    // The tolerance of 0.05 is three frames, for time that passes between the last sample and the
    // tackle.
    EXPECT_NEAR(Logic()->InGameTime(), std::max(0.0f, before - 10.0f), 0.05f);
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 600, "the next play"));
    EXPECT_EQ(Game()->Data()->remainingAttempts(), attempts - 1);
    const auto hit = Events("Event_RBB_Hit");
    ASSERT_EQ(hit.size(), 1u);
    // The event carries the count from before this attempt is taken off, so it is one more than
    // the data shows at the next snap.
    EXPECT_EQ(hit[0].at("attempts_left"), std::to_string(attempts));
    EXPECT_EQ(Game()->Data()->score(), 0) << "yards score nothing";
}

// A defender knocked down in reach who never raised InBounds (a fast charge across the outer band
// between two frames) does not count out of reach: the count stays at 0, not -1.
TEST_F(RunningbackBodyguardGameTest, OnlyADefenderWhoCameIntoReachLeavesIt) {
    AtTheFirstSnap();
    TapTheField();
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 30, "the snap"));
    RunningbackBodyguardOpponent* first = NextInReach();
    ASSERT_NE(first, nullptr);
    // The count falls just for a defender who raised it on the way in, so this has to hold for the
    // drop from 1 to 0 below.
    ASSERT_TRUE(first->WasInBounds());
    EXPECT_EQ(Logic()->PlayersInBounds(), 1);
    Logic()->PlayerOutOfBounds(*first);
    EXPECT_EQ(Logic()->PlayersInBounds(), 0);
    // One who skipped the band, as a fast one does.
    RunningbackBodyguardOpponent skipped;
    // Made here and never launched, he has not been in bounds. The count already stands at 0, so
    // taking him off would show as -1.
    Logic()->PlayerOutOfBounds(skipped);
    EXPECT_EQ(Logic()->PlayersInBounds(), 0);
}

TEST(RunningbackBodyguardRules, TheDifficultyAndTheChargesTimes) {
    struct Difficulty {
        float d;
        const char* text;
    };
    // One decimal, with no trailing zero: 0.04 becomes 0 and 0.96 becomes 1.
    for (const Difficulty& c : std::vector<Difficulty>{{0.0f, "0"}, {0.04f, "0"}, {0.2f, "0.2"}, {0.5f, "0.5"}, {0.96f, "1"}})
        EXPECT_EQ(RunningbackBodyguardLogic::DifficultyString(c.d), c.text) << c.d;
    EXPECT_NEAR(RunningbackBodyguardLogic::DifficultyAt(20.0f), 0.2f, 1e-5f);
    EXPECT_EQ(RunningbackBodyguardLogic::DifficultyAt(0.0f), 0.0f);
    // The rise is not a straight line: 20 seconds give 0.2, but 50 give 0.929 and not 0.5.
    EXPECT_NEAR(RunningbackBodyguardLogic::DifficultyAt(50.0f), 0.929f, 1e-4f);

    struct Charge {
        float d, u;
        float travel, pause;
    };
    // At difficulty 0 the second input changes nothing: 0.5 and 1 both give 2.25 and 5.1875. At
    // difficulty 1 it doubles the travel time, from 0.75 to 1.5, and lengthens the pause from
    // 1.0625 to 3.125.
    for (const Charge& c : std::vector<Charge>{{0.0f, 0.5f, 2.25f, 5.1875f}, {0.0f, 1.0f, 2.25f, 5.1875f}, {1.0f, 0.0f, 0.75f, 0.5f + 0.5625f},
                                              {1.0f, 1.0f, 1.5f, 1.5f + 0.5f + 1.125f}}) {
        const float travel = RunningbackBodyguardSpawner::TravelTime(c.d, c.u);
        EXPECT_NEAR(travel, c.travel, 1e-5f) << "d " << c.d << " u " << c.u;
        // Pause takes the travel time just computed, so an error in TravelTime can show in both
        // checks.
        EXPECT_NEAR(RunningbackBodyguardSpawner::Pause(c.d, travel, c.u), c.pause, 1e-5f) << "d " << c.d << " u " << c.u;
    }
}

TEST(RunningbackBodyguardRules, ASwipeCountsFromItsThresholdOnSidewaysOnly) {
    struct Case {
        glm::vec2 from, to;
        int right, left;
    };
    // 119.9 across is too short and 120 is enough. Only the sideways part counts: 400 straight up
    // or down gives nothing, while 500 across with 500 of height still counts as right.
    const std::vector<Case> cases{
        {{1000, 700}, {1119.9f, 700}, 0, 0}, {{1000, 700}, {1120, 700}, 1, 0}, {{1000, 700}, {880, 650}, 0, 1},
        {{1000, 700}, {1000, 1100}, 0, 0},   {{1000, 700}, {1500, 200}, 1, 0},
    };
    for (const Case& c : cases) {
        RunningbackBodyguardSwipeControls swipes;
        // The distances in the table are built around 120. Should the threshold change, the test
        // stops here instead of failing in single rows.
        ASSERT_EQ(swipes._swipeMagnitudePercentage, 120.0f);
        int right = 0, left = 0;
        swipes.SwipedRight += [&right] { ++right; };
        swipes.SwipedLeft += [&left] { ++left; };
        swipes.OnPointerDown(c.from);
        swipes.OnPointerUp(c.to);
        EXPECT_EQ(right, c.right) << c.to.x - c.from.x;
        EXPECT_EQ(left, c.left) << c.to.x - c.from.x;
    }
}

} // namespace
