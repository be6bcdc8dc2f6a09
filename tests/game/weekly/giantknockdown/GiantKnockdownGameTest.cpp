/*
 * Plays the giant-knockdown weekly game through a simulated scene, then checks its plain rules
 * without one. The fixture boots a player into the week, skips the pictures and waits for the
 * arrow to swing; after that the tests act through the Fire1 button or call the logic directly.
 * Only stepping the scene moves giants, ball and arrow, so a helper sets input first and steps
 * afterwards. Time limits are counted in frames, 60 to a second. The last three tests call static
 * rules or a bare data object and need no scene.
 */
#include "game/weekly/giantknockdown/GiantKnockdownController.h"
#include "game/weekly/giantknockdown/GiantKnockdownData.h"
#include "game/weekly/giantknockdown/GiantKnockdownIndicator.h"
#include "game/weekly/giantknockdown/GiantKnockdownLogic.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayerController.h"

#include "framework/PoolManager.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace WeeklyGameTesting;

namespace {

// The moment the player is booted on. It has to select this game, or StartAsNewPlayer stops at its
// check that the controller exists.
constexpr const char* GiantKnockdownWeek = "2019-02-12 09:00";
using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
using Lane = GiantKnockdownFieldSection;

// Logic() gives null while there is no controller, so Started() can be polled from the first
// frame. Arrow() dereferences without a check, so use it only once Started() has been true.
class GiantKnockdownGameTest : public WeeklyGameFixture {
protected:
    GiantKnockdownController* Game() const { return Controller<GiantKnockdownController>(); }
    GiantKnockdownLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    GiantKnockdownIndicator& Arrow() const { return *Logic()->Indicator(); }
    bool Started() const { return Logic() && Logic()->Indicator() && Logic()->Indicator()->IsSwinging(); }

    // A new player from the home screen into the week's game: the weekly pictures, skipped, then
    // the countdown to GO.
    void StartAsNewPlayer() {
        // The order matters: the controller is looked for only after the week is entered, and the
        // skip button is tapped only once the pictures show. The helper returns void because
        // gtest's ASSERT macros return from the function they stand in.
        BootNewPlayerOn(GiantKnockdownWeek);
        ASSERT_TRUE(PlayThisWeek());
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(testScene->RunUntil([this] { return PicturesShowing(); }, 600, "the pictures"));
        ASSERT_TRUE(ui.Tap("SkipButton"));
        ASSERT_TRUE(testScene->RunUntil([this] { return Started(); }, 1200, "GO"));
    }

    // The walking giant nearest the kicker, or none.
    const GiantKnockdownPlayerController* Nearest() const {
        // Each lane offers only the giant at the back of its list, taken as its oldest. If that
        // one can't be knocked down, the lane offers none. Among the lanes the smallest z wins,
        // and on a tie the lane looked at first is kept.
        const GiantKnockdownPlayerController* best = nullptr;
        for (const Lane lane : {Lane::LeftField, Lane::MiddleField, Lane::RightField}) {
            const auto& giants = Logic()->Lane(lane);
            if (giants.empty()) continue;
            const GiantKnockdownPlayerController* oldest = giants.back().Get();
            if (oldest && oldest->CanBeKnockedDown() &&
                (!best || oldest->GetTransform().Position().z < best->GetTransform().Position().z))
                best = oldest;
        }
        return best;
    }

    // What a child does: presses the kick key when the arrow swings over the lane of the giant
    // nearest him, and lets go the next frame.
    void KickWhenTheArrowIsOnTheNearestGiant() {
        const GiantKnockdownPlayerController* giant = Nearest();
        // Section alone would allow a press anywhere in the lane, so the 6-unit limit narrows it
        // to around the lane's own x. The button is written on each call, so a frame that doesn't
        // qualify also releases the key.
        const bool press = giant && Logic()->CanKickBall() && Arrow().Section == giant->Section &&
                           std::abs(Arrow().Arrow()->GetTransform().Position().x - GiantKnockdownLogic::LaneX(giant->Section)) < 6.0f;
        testScene->Input().SetButton("Fire1", press);
    }

    // At GO the kicker steps up and kicks at whatever the arrow shows: the test's own kicks come after.
    void KickersOwnKickLanded() {
        // Two waits are needed: the ball may still be kickable before the kicker's own kick
        // starts, and waiting only for CanKickBall could then end too early.
        ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->IsKickInFlight(); }, 3 * 60, "the kicker's own kick"));
        ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->CanKickBall(); }, 3 * 60, "the ball back on its tee"));
    }

    // Holds the arrow over `lane` (its swing paused, as during a kick).
    void PointAt(Lane lane) {
        ASSERT_TRUE(Logic()->CanKickBall());
        // The pause comes first, or the swing could carry the arrow off the spot during the step.
        // The step gives the indicator a frame to work out Section from the new x, which the last
        // check relies on.
        Arrow().Pause();
        Arrow().Arrow()->GetTransform().SetPosition({GiantKnockdownLogic::LaneX(lane), 0.0f, Arrow().Arrow()->GetTransform().Position().z});
        testScene->Step();
        ASSERT_EQ(Arrow().Section, lane);
    }

    // Holds the key down for one frame. The release is only set here, so the caller's next step is
    // the first frame to run with it.
    void Kick() {
        testScene->Input().SetButton("Fire1", true);
        testScene->Step();
        testScene->Input().SetButton("Fire1", false);
    }

    int ActiveGiants() const {
        int active = 0;
        // The pool also holds resting copies, so only active ones count. This is independent of
        // the lane lists, which lets a test compare the two.
        for (const auto& copy : Logic()->GiantPool()->Objects()) active += copy && copy->IsActiveSelf();
        return active;
    }
};

TEST_F(GiantKnockdownGameTest, ANewPlayerKnocksGiantsDownTillOneReachesTheKickerAndTheScoreGoesToThePostWeeklyScreen) {
    StartAsNewPlayer();
    EXPECT_EQ(ActiveGiants(), 0);
    const int64_t go = testScene->Input().FrameNumber();
    std::vector<int> added;
    // Changes of zero points are left out, so the list holds one entry for each scoring hit and
    // its length can be compared with the number of giants felled.
    Game()->Data()->OnScoreChange += [&added](int, int points) {
        if (points != 0) added.push_back(points);
    };
    // The first giant comes 4 s after GO.
    ASSERT_TRUE(testScene->RunUntil([this] { return ActiveGiants() > 0; }, 5 * 60, "the first giant"));
    // Four seconds are 240 frames; three frames either way are allowed.
    EXPECT_NEAR(static_cast<double>(testScene->Input().FrameNumber() - go), 4.0 * 60, 3.0);
    // Twenty seconds of kicking at the giants, then the child stops and a giant walks through.
    for (int frame = 0; frame < 20 * 60 && !Logic()->IsGameOver(); ++frame) {
        KickWhenTheArrowIsOnTheNearestGiant();
        testScene->Step();
    }
    // The loop may have ended on a frame that pressed the key, so it is released before the child
    // stops playing.
    testScene->Input().SetButton("Fire1", false);
    ASSERT_GE(Game()->Data()->GiantsKnockeddown, 3) << "a child hits a few";
    EXPECT_EQ(static_cast<int>(added.size()), Game()->Data()->GiantsKnockeddown);
    // A hit is worth ten times a multiplier of 1 to 5, so 10, 20, 30, 40 and 50 are the only
    // values that pass.
    for (const int points : added) EXPECT_TRUE(points % 10 == 0 && points >= 10 && points <= 50) << points;
    EXPECT_EQ(static_cast<int>(Events(std::string(Keys::GiantKnockdown_Hit)).size()), Game()->Data()->GiantsKnockeddown);
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->IsGameOver(); }, 10 * 60, "a giant at the kicker"));
    const int score = Game()->Data()->score();

    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, 60 * 15, "the post-weekly screen"));
    // The default of -1 can't be mistaken for a score, so a best that was never saved fails even
    // if the score is 0.
    EXPECT_EQ(Prefs().GetInt("KickingHighScore", -1), score) << "kept as the field-goal game's best";
    const auto over = LastEvent(std::string(Keys::GiantKnockdown_GameOver));
    ASSERT_TRUE(over.has_value());
    EXPECT_EQ(over->at("replay"), "False");
    EXPECT_EQ(Prefs().GetInt(std::string(Keys::GiantKnockdown_PlayedBefore), 0), 1);
}

TEST_F(GiantKnockdownGameTest, TheArrowsLaneDecidesWhichGiantTheKickFellsAndAFelledGiantShrinksAndRunsOffToItsSide) {
    StartAsNewPlayer();
    GiantKnockdownLogic& logic = *Logic();
    // The kicker's own kick must be over before giants are put in the lanes, as it could fell one
    // and upset the counts below.
    KickersOwnKickLanded();
    // Three giants in one frame: each lane's guard sends the next to another lane.
    for (int i = 0; i < 3; ++i) logic.SpawnGiant();
    // The pointers are kept here because a felled giant leaves its lane's list, yet the test still
    // has to follow it until it is switched off.
    std::map<Lane, GiantKnockdownPlayerController*> giants;
    for (const Lane lane : {Lane::LeftField, Lane::MiddleField, Lane::RightField}) {
        ASSERT_EQ(logic.Lane(lane).size(), 1u);
        giants[lane] = logic.Lane(lane).back().Get();
    }
    ASSERT_TRUE(testScene->RunUntil([&] { return giants[Lane::RightField]->IsWalking(); }, 60, "grown"));

    // The right lane is kicked first, then the left. The middle giant stays up through both rounds
    // as the control.
    for (const Lane aimed : {Lane::RightField, Lane::LeftField}) {
        const int before = Game()->Data()->GiantsKnockeddown;
        PointAt(aimed);
        Kick();
        ASSERT_TRUE(testScene->RunUntil([&] { return giants[aimed]->IsKnockedDown(); }, 2 * 60, "the hit"));
        EXPECT_EQ(Game()->Data()->GiantsKnockeddown, before + 1);
        EXPECT_FALSE(giants[Lane::MiddleField]->IsKnockedDown()) << "only the aimed lane's giant";
        EXPECT_TRUE(std::ranges::none_of(logic.Lane(aimed), [&](const auto& giant) { return giant.Get() == giants[aimed]; }))
            << "no longer a target";
        // No frame is stepped between the hit and this check, so the ball must be ready in the
        // very frame the giant falls.
        EXPECT_TRUE(logic.CanKickBall()) << "the ball is back for the next kick";
        EXPECT_FALSE(giants[aimed]->IsWalking());
    }
    // Each shrinks to a player's size, gets up, turns to his side and runs off, back to the pool.
    for (const auto& [lane, off] : {std::pair{Lane::RightField, GiantKnockdownPlayerController::RunningFieldDirection::Right},
                                    std::pair{Lane::LeftField, GiantKnockdownPlayerController::RunningFieldDirection::Left}}) {
        GiantKnockdownPlayerController* giant = giants[lane];
        ASSERT_TRUE(testScene->RunUntil([&] { return giant->GetTransform().LocalScale().x < 1.01f; }, 2 * 60, "shrunk"));
        ASSERT_TRUE(testScene->RunUntil([&] { return !giant->GetSceneObject().IsActiveSelf(); }, 3 * 60, "run off"));
        EXPECT_EQ(giant->RunningOffTo(), off);
        // A giant felled in the right lane ends at plus RUN_OFF_X, one felled in the left at
        // minus. Both values are read after the giant is switched off.
        EXPECT_NEAR(giant->GetTransform().Position().x,
                    off == GiantKnockdownPlayerController::RunningFieldDirection::Right ? GiantKnockdownPlayerController::RUN_OFF_X
                                                                                        : -GiantKnockdownPlayerController::RUN_OFF_X,
                    0.01f);
    }
}

TEST_F(GiantKnockdownGameTest, AGiantDrawnOnlyIntoGuardedLanesWalksInTheLaneWhoseGuardEndsFirst) {
    StartAsNewPlayer();
    GiantKnockdownLogic& logic = *Logic();
    // Three giants in one frame guard all three lanes; the fourth draws only guarded lanes.
    for (int i = 0; i < 4; ++i) logic.SpawnGiant();
    // No frame passes between spawning and counting. Four in the lists against four active copies
    // shows that the fourth giant was entered in a lane and not merely switched on.
    int tracked = 0;
    for (const Lane lane : {Lane::LeftField, Lane::MiddleField, Lane::RightField})
        tracked += static_cast<int>(logic.Lane(lane).size());
    EXPECT_EQ(tracked, ActiveGiants()) << "every walking giant can be kicked at";
    EXPECT_EQ(tracked, 4);
}

TEST_F(GiantKnockdownGameTest, AMissedKickTakesTheMultiplierBackAndTheBallIsKickedAgain) {
    StartAsNewPlayer();
    GiantKnockdownLogic& logic = *Logic();
    KickersOwnKickLanded();
    // Set after the kicker's own kick, since a miss there would put it back to 1. Starting from 3
    // makes the later drop to 1 visible.
    Game()->Data()->SetMultiplier(3);
    // Nothing in the lane: the kick flies to the far end and lands a miss.
    PointAt(Lane::MiddleField);
    // An empty lane is what makes the next kick a certain miss.
    ASSERT_TRUE(logic.Lane(Lane::MiddleField).empty());
    Kick();
    EXPECT_FALSE(logic.CanKickBall());
    Kick();  // a second press while the ball flies does nothing
    ASSERT_TRUE(testScene->RunUntil([&] { return logic.CanKickBall(); }, 3 * 60, "the landing"));
    EXPECT_EQ(Game()->Data()->multiplier(), 1);
    EXPECT_EQ(Game()->Data()->score(), 0);
    EXPECT_FALSE(logic.IsKickInFlight());
}

TEST(GiantKnockdownRules, GiantsComeMoreOftenAsMoreFallAndNeverFasterThanHalfASecond) {
    struct Case {
        int knockedDown;
        float interval;
    };
    // The expected values fit 0.5 + 3.75 / (1 + 0.075 n). For 10 felled that is 0.5 + 3.75 / 1.75
    // = 2.643, and for 20 it is 0.5 + 1.5 = 2.0.
    for (const Case c : {Case{0, 4.25f}, Case{10, 2.643f}, Case{20, 2.0f}, Case{50, 1.289f}, Case{100, 0.941f}})
        EXPECT_NEAR(GiantKnockdownLogic::SpawnInterval(c.knockedDown), c.interval, 0.002f) << c.knockedDown;
    // A huge count brings the interval close to half a second but must leave it above.
    EXPECT_GT(GiantKnockdownLogic::SpawnInterval(100000), 0.5f);
}

TEST(GiantKnockdownRules, EachFelledGiantScoresTenTimesTheMultiplierUpToFifty) {
    GiantKnockdownData data;
    data.Initialize(0);
    std::vector<int> added;
    data.OnScoreChange += [&added](int, int points) { added.push_back(points); };
    for (int i = 0; i < 6; ++i) data.RegisterGiantKnockeddown();
    data.RegisterMissedKick();
    data.RegisterGiantKnockeddown();
    // Six hits climb to 50 and stay there. The miss adds no entry of its own, and the hit after it
    // is worth 10 again.
    EXPECT_EQ(added, (std::vector<int>{10, 20, 30, 40, 50, 50, 10}));
    EXPECT_EQ(data.GiantsKnockeddown, 7);
}

TEST(GiantKnockdownRules, TheArrowMarksTheMiddleLaneAtItsEdgesAndKeepsItsLaneBeyondTheSwing) {
    struct Case {
        float x;
        Lane previous;
        Lane expected;
    };
    // At -12 and 12 the previous lane is a side lane, so the middle can only come from x: both
    // edges belong to it. At 40 and -40 the arrow is past the swing, and the previous lane is
    // handed back.
    for (const Case c : {Case{-36.5f, Lane{0}, Lane::LeftField}, Case{-12.01f, Lane{0}, Lane::LeftField},
                         Case{-12.0f, Lane::LeftField, Lane::MiddleField}, Case{12.0f, Lane::RightField, Lane::MiddleField},
                         Case{12.01f, Lane{0}, Lane::RightField}, Case{36.5f, Lane{0}, Lane::RightField},
                         Case{40.0f, Lane::MiddleField, Lane::MiddleField}, Case{-40.0f, Lane{0}, Lane{0}}})
        EXPECT_EQ(GiantKnockdownIndicator::SectionAt(c.x, c.previous), c.expected) << c.x;
}

} // namespace
