/*
 * Tests a game in which goalposts slide sideways to stand under each kicked ball. The first tests
 * call UprightLogic's static rules directly with seeded random sources and check segments, times
 * and bounds. The fixture tests play the game in a test scene, frame by frame. There PlayOneKick
 * ties the helpers together: it waits for an arrow, turns the arrow's x into a post position,
 * slides there by tapping the HUD's buttons, and waits for a catch or miss event. The waits have a
 * frame limit, so a stalled game fails its test instead of hanging it.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/hud/UIStatTracker.h"
#include "game/core/players/Kicker.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/weekly/uprights/UprightController.h"
#include "game/weekly/uprights/UprightData.h"
#include "game/weekly/uprights/UprightLogic.h"
#include "game/weekly/uprights/UprightOverlay.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

using Kick = UprightLogic::Kick;

// ---- the rules ----

TEST(UprightRules, ASegmentIsAlwaysAtLeastThreeGapsFromTheLast) {
    struct Case {
        int previous;
        std::vector<int> allowed;
    };
    // Segments run from 0 to 5, and the next one must differ from the last by three or more: after
    // 2 only 5 qualifies, after 0 it is 3, 4 or 5. The FIRST_PREVIOUS_SEGMENT row leaves the whole
    // range open for the first kick.
    const std::vector<Case> cases{{2, {5}}, {3, {0}}, {0, {3, 4, 5}}, {5, {0, 1, 2}}, {UprightLogic::FIRST_PREVIOUS_SEGMENT, {0, 1, 2, 3, 4, 5}}};
    Engine::Random random(7);
    for (const Case& c : cases) {
        std::vector<bool> seen(6, false);
        // Repeated draws test both halves of the rule: no draw may leave the allowed set, and each
        // allowed segment has to turn up. The fixed seed keeps the outcome repeatable.
        for (int i = 0; i < 200; ++i) {
            const int segment = UprightLogic::NextSegment(c.previous, random);
            // An ASSERT rather than an EXPECT, because a segment outside 0 to 5 would index past
            // the end of seen on the next line.
            ASSERT_NE(std::find(c.allowed.begin(), c.allowed.end(), segment), c.allowed.end()) << "after " << c.previous << ": " << segment;
            seen[static_cast<size_t>(segment)] = true;
        }
        for (const int s : c.allowed) EXPECT_TRUE(seen[static_cast<size_t>(s)]) << "after " << c.previous << " never " << s;
    }
}

TEST(UprightRules, KicksComeSoonerAsThePlannedTimeGrows) {
    // Seven positions, 8 apart, bound six segments. Segment s lies between positions s and s + 1,
    // so segment 2 spans -8 to 0; the offset checks below rely on this.
    const std::vector<glm::vec3> positions{{-24, 0, 0}, {-16, 0, 0}, {-8, 0, 0}, {0, 0, 0}, {8, 0, 0}, {16, 0, 0}, {24, 0, 0}};
    Engine::Random random(11);
    const Kick first = UprightLogic::PlanKick(UprightLogic::FIRST_PREVIOUS_SEGMENT, 0.0f, positions, random);
    EXPECT_FLOAT_EQ(first.timeToKick, 6.0f) << "the first kick's distance is 10 to 15";
    EXPECT_FLOAT_EQ(first.timeBetweenKicks, 1.0f);
    EXPECT_GE(first.offset, positions[static_cast<size_t>(first.segment)].x);
    EXPECT_LE(first.offset, positions[static_cast<size_t>(first.segment) + 1].x);
    struct Case {
        float planned;
        float kickDifficulty;
        float spawnDifficulty;
    };
    // Both values start at 1 and fall to 0, the spawn value sooner: at 10 s it is 0.5 while the
    // kick value is still 1, and at 60 s it is 0 while the kick value is 0.4.
    for (const Case c : {Case{0.0f, 1.0f, 1.0f}, Case{10.0f, 1.0f, 0.5f}, Case{60.0f, 0.4f, 0.0f}, Case{120.0f, 0.0f, 0.0f}}) {
        EXPECT_NEAR(UprightLogic::KickDifficulty(c.planned), c.kickDifficulty, 1e-5f) << c.planned;
        EXPECT_NEAR(UprightLogic::SpawnDifficulty(c.planned), c.spawnDifficulty, 1e-5f) << c.planned;
    }
    // Late kicks: distance 3 to 5 at 0.3 s a gap, never under 0.9 s.
    for (int i = 0; i < 50; ++i) {
        // After segment 2 only segment 5 is far enough away, so the distance is 3 gaps and the
        // time 3 * 0.3 = 0.9 s on each draw, exactly the lower limit.
        const Kick late = UprightLogic::PlanKick(2, 120.0f, positions, random);
        EXPECT_EQ(late.segment, 5);
        EXPECT_FLOAT_EQ(late.timeToKick, 0.9f);
        EXPECT_EQ(late.timeBetweenKicks, 0.0f);
    }
}

TEST(UprightRules, ABallOnABoundMisses) {
    struct Case {
        float x;
        bool good;
    };
    // The range excludes its ends: 3.89 is good, 3.9 is not. The edge cases use the same float
    // literals as the bounds, so they compare as exactly equal.
    for (const Case c : {Case{0.0f, true}, Case{-3.89f, true}, Case{3.89f, true}, Case{-3.9f, false}, Case{3.9f, false}, Case{5.0f, false}})
        EXPECT_EQ(UprightLogic::IsBetween(c.x, -3.9f, 3.9f), c.good) << c.x;
}

// ---- the game ----

constexpr int GameFrames = 60 * 240;

class UprightGameTest : public WeeklyGameFixture {
protected:
    UprightController* Game() const { return Controller<UprightController>(); }
    // Null while no game controller exists, which lets Kicking() be polled during loading. The
    // helpers below dereference the result, so a test waits for Kicking() before using them.
    UprightLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Kicking() const { return Logic() && Logic()->isGameplayInProgress(); }

    // A missing tracker or text reads as "-", so a comparison with the expected number fails with
    // a message instead of crashing.
    static std::string Value(const UIStatTracker* tracker) { return tracker && tracker->Value() ? tracker->Value()->GetText() : "-"; }

    // Where the ball of the newest arrow on the field will cross; NAN with none.
    float NewestArrowX() const {
        float x = NAN;
        Engine::Transform& root = Logic()->GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            Engine::Transform* child = root.GetChild(i);
            // There is no early exit: the last active match in child order wins, which is how the
            // newest arrow is told from older ones still on the field.
            if (child->GetSceneObject().Name() == "UprightArrow" && child->GetSceneObject().IsActiveSelf()) x = child->Position().x;
        }
        return x;
    }

    // The post position nearest to x, or the one farthest from it.
    int PositionFor(float x, bool catching) const {
        const auto positions = Logic()->Positions();
        int best = 0;
        for (int i = 1; i < static_cast<int>(positions.size()); ++i) {
            const float d = std::abs(positions[static_cast<size_t>(i)].x - x);
            const float b = std::abs(positions[static_cast<size_t>(best)].x - x);
            // Strict comparisons keep the lower index on a tie. With posts at -24 to 24 in steps
            // of 8 and x = 5, catching picks index 4 (x = 8, 3 away), and avoiding picks index 0
            // (x = -24, 29 away).
            if (catching ? d < b : d > b) best = i;
        }
        return best;
    }

    // The posts slid to `target` with the HUD's buttons.
    bool SlideTo(int target) {
        for (int presses = 0; presses < 12 && Logic()->CurrentPosition() != target; ++presses) {
            // The logic ignores presses during a move, so each tap has to wait for the posts to
            // rest. Going from one end to the other takes 6 presses, and the limit of 12 leaves
            // room to spare.
            if (!testScene->RunUntil([this] { return !Logic()->IsMoving(); }, 120, "the posts at rest")) return false;
            if (!ui.Tap(Logic()->CurrentPosition() < target ? "RightButton" : "LeftButton")) return false;
        }
        // CurrentPosition can reach the target while the posts are still sliding, so the loop may
        // end during the last move. The bounds travel with the posts, so that move has to finish
        // too.
        return testScene->RunUntil([this] { return !Logic()->IsMoving(); }, 120, "the posts at rest") &&
               Logic()->CurrentPosition() == target;
    }

    // Waits for the next arrow and slides the posts under it (or away from it), then waits for the
    // ball's verdict.
    bool PlayOneKick(bool catching) {
        // The verdict count tells which kick comes next: with 2 verdicts logged, the wait below is
        // for KicksMade() to reach 3. It ends at once if that arrow is already out.
        const size_t verdicts = Verdicts();
        if (!testScene->RunUntil([&] { return Logic()->KicksMade() > static_cast<int>(verdicts); }, 60 * 10, "an arrow"))
            return false;
        if (!SlideTo(PositionFor(NewestArrowX(), catching))) return false;
        // True means that some verdict arrived, whether catch or miss. Callers check the events or
        // the score to learn which it was.
        return testScene->RunUntil([&] { return Verdicts() > verdicts; }, 60 * 10, "the verdict");
    }
    size_t Verdicts() const { return Events("Event_Upright_Catch").size() + Events("Event_Upright_Miss").size(); }
};

TEST_F(UprightGameTest, ANewPlayerPlaysItsWeekFromTheWeeklyScreenToThePostWeeklyScreen) {
    BootNewPlayerOn(UprightsWeek);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr) << "this week's game is uprights";
    EXPECT_TRUE(PicturesShowing()) << "the first weekly game shows its pictures";
    EXPECT_EQ(testScene->GetScene().Find("GoalPostBottom"), nullptr) << "the game's own posts stand at the kicked end";
    ASSERT_TRUE(ui.Tap("SkipButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Kicking(); }, 1800, "the first kick"));

    UprightOverlay* hud = Game()->Overlay();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Value(hud->LeftTracker()), "0");
    EXPECT_EQ(Value(hud->CenterTracker()), "3");
    EXPECT_EQ(Value(hud->RightTracker()), "1");
    EXPECT_TRUE(hud->RightButton()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(hud->Joystick() ? hud->Joystick()->GetSceneObject().IsActiveInHierarchy() : false, false);

    ASSERT_TRUE(PlayOneKick(true));
    EXPECT_EQ(Game()->Data()->score(), 12);
    EXPECT_EQ(Game()->Data()->multiplier(), 2);
    EXPECT_EQ(Value(hud->LeftTracker()), "12");
    EXPECT_EQ(Value(hud->RightTracker()), "2");
    ASSERT_EQ(Events("Event_Upright_Catch").size(), 1u);
    // The event carries the multiplier the catch was scored with, 1, while the game data above has
    // already moved on to 2.
    EXPECT_EQ(Events("Event_Upright_Catch")[0].at("multiplier"), "1");

    // The third miss ends the game in the same call: watched from a handler after the controller's.
    bool endedWithTheThirdMiss = false;
    // The lambda holds a reference to a local flag, so it must not run after this test body
    // returns. It records the state during the third miss itself, since checking after PlayOneKick
    // returns could not rule out an end that came later.
    Logic()->OnKickFailure += [&](Kick) {
        if (Game()->Data()->remainingAttempts() == 0)
            endedWithTheThirdMiss = !Logic()->isGameplayInProgress() && Events("Event_Upright_GameOver").size() == 1;
    };
    for (int miss = 0; miss < 3; ++miss) ASSERT_TRUE(PlayOneKick(false)) << "miss " << miss;
    EXPECT_TRUE(endedWithTheThirdMiss);
    const auto misses = Events("Event_Upright_Miss");
    ASSERT_EQ(misses.size(), 3u);
    // Attempts are logged as they stood before the miss is taken off, so the three events count 3,
    // 2, 1, and the last reads 1 although none remain.
    EXPECT_EQ(misses[0].at("attempts_left"), "3");
    EXPECT_EQ(misses[2].at("attempts_left"), "1");
    EXPECT_EQ(Game()->Data()->multiplier(), 1);
    EXPECT_FALSE(hud->RightButton()->GetSceneObject().IsActiveSelf());

    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    EXPECT_EQ(PostWeekly()->Score(), 12);
    // Checked again after the outro, because balls kicked before the third miss could still cross
    // the posts in the meantime.
    EXPECT_EQ(Events("Event_Upright_Miss").size(), 3u) << "a ball in the air after the end gets no verdict";
    const auto over = Events("Event_Upright_GameOver");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].at("replay"), "False");
    EXPECT_NE(Prefs().GetInt("Upright_PlayedBefore", 0), 0);
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Resource not found"));
}

TEST_F(UprightGameTest, ThreeAttemptsWhateverTheGoalAndAReachedScoreGoalDoesNotEndIt) {
    // A player who has seen the weekly pictures: this is about the goal record.
    BootReturningPlayerOn(UprightsWeek, true);
    // One catch scores 12, which already passes the 10 asked for here, so a single kick is enough
    // to test a reached goal.
    auto goal = Goal(ChallengeType::Upright, GoalType::Score, 7, 10);
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Kicking(); }, 1800, "the first kick"));
    EXPECT_EQ(Value(Game()->Overlay()->CenterTracker()), "3");
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 3);

    // The first ball crosses 6 s after its arrow, the second arrow comes 7 s after the first.
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->KicksMade() == 1; }, 60, "the first arrow"));
    // Taken as soon as the arrow appears, before PlayOneKick spends frames on sliding. Both times
    // below are measured from this frame at 60 frames a second, with 0.05 s, or 3 frames, of
    // tolerance.
    const int64_t arrowFrame = Engine::Time::FrameCount();
    ASSERT_TRUE(PlayOneKick(true));
    EXPECT_NEAR(static_cast<double>(Engine::Time::FrameCount() - arrowFrame) / 60.0, 6.0, 0.05);
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->KicksMade() == 2; }, 60 * 3, "the second arrow"));
    // The sum of the first kick's two planned times: 6 s for the ball to cross and 1 s before the
    // next kick.
    EXPECT_NEAR(static_cast<double>(Engine::Time::FrameCount() - arrowFrame) / 60.0, 7.0, 0.05);

    EXPECT_EQ(Game()->Data()->score(), 12) << "past the goal amount";
    EXPECT_TRUE(Kicking()) << "a score goal does not end the game";
    EXPECT_FALSE(OutroOverlay());
}

TEST_F(UprightGameTest, TheScoreIsHandedBackOnceWhenTheOutroEnds) {
    // A player who has seen the weekly pictures: this is about the end of a game.
    BootReturningPlayerOn(UprightsWeek, true);
    ASSERT_TRUE(Play(Goal(ChallengeType::Upright, GoalType::Attempts, 3, 900)));
    ASSERT_TRUE(testScene->RunUntil([this] { return Kicking(); }, 1800, "the first kick"));
    // No score in this game is negative, so a value still at -1 proves that nothing has been
    // written. The checks below look after the third miss and again when the outro appears.
    Weekly()->TemporaryScore = -1;
    ASSERT_TRUE(PlayOneKick(true));
    for (int miss = 0; miss < 3; ++miss) ASSERT_TRUE(PlayOneKick(false)) << "miss " << miss;
    EXPECT_EQ(Weekly()->TemporaryScore, -1) << "nothing handed back at the third miss";
    ASSERT_TRUE(testScene->RunUntil([this] { return OutroOverlay().has_value(); }, GameFrames, "the outro"));
    EXPECT_EQ(Weekly()->TemporaryScore, -1) << "nor during the outro";
    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    EXPECT_EQ(PostWeekly()->Score(), 12);
}

} // namespace

namespace {

TEST_F(UprightGameTest, APressSlidesThePostsOneStepAndPressesDuringAMoveAreIgnored) {
    // A player who has seen the weekly pictures: this is about the posts.
    BootReturningPlayerOn(UprightsWeek, true);
    ASSERT_TRUE(Play(Goal(ChallengeType::Upright, GoalType::Attempts, 3, 900)));
    ASSERT_TRUE(testScene->RunUntil([this] { return Kicking(); }, 1800, "the first kick"));
    UprightLogic& logic = *Logic();
    const auto positions = logic.Positions();
    ASSERT_EQ(positions.size(), 7u);
    EXPECT_EQ(logic.CurrentPosition(), 3);
    EXPECT_EQ(logic.Side(), UprightLogic::UprightSide::Left);

    logic.RightPressed();
    EXPECT_TRUE(logic.IsMoving());
    logic.LeftPressed();
    logic.RightPressed();
    EXPECT_EQ(logic.CurrentPosition(), 4) << "presses during a move do nothing";
    // Twenty frames, a third of a second, are enough for a whole move to end, including one that
    // starts with the linebacker's swing.
    testScene->Step(20);
    EXPECT_FALSE(logic.IsMoving());
    EXPECT_FLOAT_EQ(logic.uprights->GetTransform().Position().x, positions[4].x);
    EXPECT_FLOAT_EQ(logic.uprightsLeftBound->GetTransform().Position().x, positions[4].x - 3.9f) << "the bounds go with the posts";

    // A left press swings the linebacker to the right side, then slides.
    logic.LeftPressed();
    testScene->Step(20);
    EXPECT_EQ(logic.Side(), UprightLogic::UprightSide::Right);
    EXPECT_EQ(logic.CurrentPosition(), 3);
    EXPECT_NEAR(logic.linebacker->GetTransform().Position().x, logic.linebackerRightPosition->GetTransform().Position().x, 1e-3f);

    // Three steps take the posts from position 3 to 0. Each needs its own 20 frames, or the next
    // press would fall into the move and be lost.
    for (int i = 0; i < 3; ++i) {
        logic.LeftPressed();
        testScene->Step(20);
    }
    ASSERT_EQ(logic.CurrentPosition(), 0);
    logic.LeftPressed();
    EXPECT_TRUE(logic.IsMoving()) << "a press at the end still runs a move";
    testScene->Step(20);
    EXPECT_EQ(logic.CurrentPosition(), 0);
    EXPECT_FLOAT_EQ(logic.uprights->GetTransform().Position().x, positions[0].x);
}

} // namespace
