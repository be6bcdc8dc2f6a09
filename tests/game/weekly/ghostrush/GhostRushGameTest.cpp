/*
 * Plays the ghost rush weekly game from the snap to the score and checks its points, its analytics
 * events and what the ghost does to the defence. RunATouchdown clears a lane and holds the stick
 * up the field until the play's result is recorded, while LoseTheRestToTheOutro runs the wrong way
 * to use up the attempts. Both wait for the Ready state first, since the stick has to be set
 * before the snap. Some tests come in through the weekly screen, others start a goal they build
 * themselves to fix the kind of goal and the ghost power.
 */
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/Play.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/StealthPower.h"
#include "game/weekly/ghostrush/GhostRushBoostedPlayer.h"
#include "game/weekly/ghostrush/GhostRushController.h"
#include "game/weekly/ghostrush/GhostRushData.h"
#include "game/weekly/ghostrush/GhostRushLogic.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

// 14400 frames, or 240 seconds of play: an upper limit for the long waits, which end as soon as
// their condition holds.
constexpr int GameFrames = 60 * 240;

class GhostRushGameTest : public WeeklyGameFixture {
protected:
    GhostRushController* Game() const { return Controller<GhostRushController>(); }
    // Gives null while the controller is not there, so Ready() and InProgress() can be polled
    // during loading and simply answer false.
    GhostRushLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }
    bool InProgress() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // The power button held for a few polls, as a player's tap.
    void PressPower() {
        // The frames after the release matter as well: they let the game see the button up, so a
        // later call counts as a new press.
        testScene->Input().SetButton("Fire1", true);
        testScene->Step(6);
        testScene->Input().SetButton("Fire1", false);
        testScene->Step(2);
    }

    // A run up the field through a cleared lane, the ghost used right after the snap when asked.
    bool RunATouchdown(bool ghost) {
        if (!testScene->RunUntil([this] { return Ready(); }, 1800, "the snap can come")) return false;
        // Shared with the listener, which stays on the play after this function has returned. A
        // plain local captured by reference would be gone if the play recorded again.
        auto recorded = std::make_shared<bool>(false);
        // Attached before the snap and to this play alone, so a result from another play cannot
        // end the wait.
        Logic()->currentPlay()->OnPlayResultsRecorded += [recorded](Zorvex::Project::Play&) { *recorded = true; };
        ClearTheLane(*Logic()->formationHandler);
        SetAxes(0.0f, 1.0f);
        if (!testScene->RunUntil([this] { return InProgress(); }, 120, "the snap")) return false;
        if (ghost) PressPower();
        const bool ended = testScene->RunUntil([recorded] { return *recorded; }, GameFrames, "the touchdown");
        SetAxes(0.0f, 0.0f);
        // The defence is put back even when the touchdown did not come in time, so the next play
        // meets all its defenders.
        RestoreTheDefence(*Logic()->formationHandler);
        return ended;
    }

    // Runs backwards into the defence until the stadium screen's outro.
    bool LoseTheRestToTheOutro() {
        return testScene->RunUntil(
            [this] {
                if (OutroOverlay()) return true;
                // The stick is set only when a snap can come and then stays pulled back through
                // the play. The condition itself does the steering and ends the wait only at the
                // outro.
                if (Ready()) SetAxes(0.0f, -1.0f);
                return false;
            },
            GameFrames, "the outro");
    }
};

TEST_F(GhostRushGameTest, ANewPlayerPlaysItsWeekFromTheWeeklyScreenToThePostWeeklyScreen) {
    BootNewPlayerOn(GhostRushWeek);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr) << "this week's game is ghost rush";
    EXPECT_TRUE(PicturesShowing()) << "the first weekly game shows its pictures";
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Info, "Show tutorial"));
    ASSERT_TRUE(ui.Tap("SkipButton"));

    // The ghost power sits on the runner and the button is not clickable before the snap.
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    ASSERT_NE(Game()->Power(), nullptr);
    SpecialPowerButton* button = Hud()->GetSpecialPowerButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->PowerType, PowerupType::Stealth);
    EXPECT_FALSE(button->IsClickable());
    EXPECT_EQ(Logic()->currentPlay()->startLocation(), 10) << "an Attempts goal starts at the 10";

    ASSERT_TRUE(RunATouchdown(true));
    EXPECT_EQ(Game()->Power()->StealthsUsed, 1);
    // Scored with 2 points a yard and 120 for the touchdown: 10 x 2 + 120 = 140. The multiplier
    // already reads 2 afterwards, yet it has not doubled this touchdown.
    EXPECT_EQ(Game()->Data()->score(), 140) << "10 yards x 2 and 120";
    EXPECT_EQ(Game()->Data()->multiplier(), 2);
    const auto play = Events("Event_GhostRush_PlayComplete");
    ASSERT_EQ(play.size(), 1u);
    // Yards are reported in steps of five, so a gain of exactly 10 falls into the first value of
    // its range.
    EXPECT_EQ(play[0].at("yards_gained"), "10-14");
    EXPECT_EQ(play[0].at("touchdown"), "True");
    EXPECT_EQ(play[0].at("ghost_used"), "1");

    ASSERT_TRUE(LoseTheRestToTheOutro());
    EXPECT_EQ(OutroOverlay(), JumbotronOverlayState::GreatJob);
    const int plays = Game()->Plays();
    EXPECT_EQ(plays, 5) << "a touchdown keeps its attempt: 1 + 4";
    // The four plays lost on purpose each end in a tackle; the touchdown adds none.
    EXPECT_EQ(Events("Event_GhostRush_Tackle").size(), 4u);
    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    // Still the 140 of the touchdown: the four plays run backwards neither add to the score nor
    // take from it.
    EXPECT_EQ(PostWeekly()->Score(), 140);
    EXPECT_EQ(Weekly()->WeeklyChallengeHighScore(), 140);
    const auto over = Events("Event_GhostRush_GameOver");
    ASSERT_EQ(over.size(), 1u);
    // Scores are reported in ranges too, and 140 lies between 101 and 200.
    EXPECT_EQ(over[0].at("score"), "101-200");
    EXPECT_EQ(over[0].at("plays"), "5");
    EXPECT_EQ(over[0].at("replay"), "False");
    // The default of 0 is what a missing entry gives, so this passes only if the game has stored
    // that it was played.
    EXPECT_NE(Prefs().GetInt("GhostRush_PlayedBefore", 0), 0);
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Resource not found"));
}

TEST_F(GhostRushGameTest, ATouchdownFromTheSeventyFiveScoresTwoHundredSeventyAtMultiplierTwo) {
    // A player who has seen the weekly pictures: this is about the scoring.
    BootReturningPlayerOn(GhostRushWeek, true);
    auto goal = Goal(ChallengeType::GhostRush, GoalType::Score, 3, 5000);
    // Set before the goal is played, so that the runner has the ghost when the game starts.
    goal->userTeamPowerup = PowerupType::Stealth;
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    // A Score goal starts far out, unlike the Attempts goal of the first test, which starts at the
    // 10.
    EXPECT_EQ(Logic()->currentPlay()->startLocation(), 75);
    std::vector<std::string> callouts;
    ASSERT_TRUE(RunATouchdown(false));
    // The same sum as from the 10, with more yards: 75 x 2 + 120 = 270.
    EXPECT_EQ(Game()->Data()->score(), 270);
    EXPECT_EQ(Game()->Data()->multiplier(), 2);
    // Still the 3 the goal was made with, because a touchdown does not use up an attempt.
    EXPECT_EQ(Game()->Data()->remainingAttempts(), 3);
    const auto play = Events("Event_GhostRush_PlayComplete");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].at("yards_gained"), "75-79");
    EXPECT_EQ(play[0].at("ghost_used"), "0");
    const auto ghost = Events("Event_GhostRush_GhostMode");
    ASSERT_EQ(ghost.size(), 1u) << "a touchdown tells whether the ghost was on";
    // The field tells whether the touchdown was made as a ghost, not whether there was one. It
    // reads False here although the play scored.
    EXPECT_EQ(ghost[0].at("touchdown"), "False");
}

TEST_F(GhostRushGameTest, TheGhostSlowsTheDefenceAndItsEndSendsEveryDefenderAfterTheCarrier) {
    // A player who has seen the weekly pictures: this is about the ghost mode.
    BootReturningPlayerOn(GhostRushWeek, true);
    auto goal = Goal(ChallengeType::GhostRush, GoalType::Attempts, 3, 5000);
    goal->userTeamPowerup = PowerupType::Stealth;
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    // The boosted defender follows his own rules, so he is checked apart from the others: his base
    // speed is 25, drops to 10 during the ghost and returns to 25.
    Player* boosted = Logic()->BoostedDefender();
    ASSERT_NE(boosted, nullptr);
    EXPECT_TRUE(boosted->IsSuperHuman());
    EXPECT_EQ(boosted->baseSpeed(), 25.0f);
    ASSERT_NE(Logic()->BoostedPlayer()->Particles(), nullptr);
    EXPECT_EQ(Logic()->BoostedPlayer()->Particles()->startSize, 1.75f);

    // Sideways along the line: the play lasts through the ghost mode.
    SetAxes(1.0f, 0.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 120, "the snap"));
    // The snap itself shrinks the particles from 1.75 to 1.0; the ghost has not been used yet.
    EXPECT_EQ(Logic()->BoostedPlayer()->Particles()->startSize, 1.0f);
    EXPECT_TRUE(Hud()->GetSpecialPowerButton()->IsClickable());
    PressPower();
    StealthPower* ghost = Logic()->HeldPower();
    ASSERT_NE(ghost, nullptr);
    ASSERT_EQ(ghost, Game()->Power()) << "the runner holds the ball and the ghost";
    ASSERT_TRUE(ghost->PowerActive());
    EXPECT_EQ(boosted->baseSpeed(), 10.0f);
    std::vector<Player*> others;
    for (const auto& ref : Logic()->DefensivePlayers)
        if (Player* defender = ref.Get(); defender && defender != boosted) others.push_back(defender);
    // Six others and the boosted one make a defence of seven.
    ASSERT_EQ(others.size(), 6u);
    for (Player* defender : others) {
        // A defender whose target is himself has nobody to chase, which is how the ghost takes
        // their attention off the runner.
        EXPECT_EQ(defender->ImpedeTarget(), defender) << "he wanders on";
        EXPECT_LE(defender->speedModifier(), 0.8f + 1e-5f) << "the ghost's pace";
    }
    ASSERT_TRUE(testScene->RunUntil([ghost] { return !ghost->PowerActive(); }, 240, "the ghost's end"));
    ASSERT_TRUE(InProgress()) << "nobody tackles a ghost";
    {
        EXPECT_EQ(boosted->baseSpeed(), 25.0f);
        // Adds up the distances of all six, so one number shows whether the group as a whole
        // closes in. The carrier's position is read afresh on each call.
        const auto distanceToTheCarrier = [&] {
            const glm::vec3 carrier = Logic()->GetRunningback()->GetTransform().Position();
            float total = 0.0f;
            for (Player* defender : others) total += glm::length(defender->GetTransform().Position() - carrier);
            return total;
        };
        const float before = distanceToTheCarrier();
        // The runner stops, so a smaller total must come from the defenders moving and not from
        // him running towards them.
        SetAxes(0.0f, 0.0f);
        testScene->Step(1);
        // One defender above normal speed is enough here, since they need not all start in the
        // same frame.
        bool rushing = false;
        for (Player* defender : others) rushing = rushing || defender->speedModifier() > 1.0f;
        EXPECT_TRUE(rushing) << "the rush after the ghost";
        testScene->Step(50);
        ASSERT_TRUE(InProgress());
        EXPECT_LT(distanceToTheCarrier(), before) << "every defender after the carrier again";
        // 1 + 50 + 20 = 71 frames since the stick was let go, which is more than the 60 of a one
        // second rush, so every modifier must be back to 1 or below. The small margin absorbs
        // float rounding.
        testScene->Step(20);
        for (Player* defender : others) EXPECT_LE(defender->speedModifier(), 1.0f + 1e-5f) << "the rush lasts a second";
    }
    SetAxes(0.0f, 0.0f);
}

// A touchdown scored as a ghost says so; the play's end ends the ghost.
TEST_F(GhostRushGameTest, ATouchdownScoredAsAGhostSaysSoAndEndsTheGhost) {
    // A player who has seen the weekly pictures: this is about the ghost mode.
    BootReturningPlayerOn(GhostRushWeek, true);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    // Counts rather than flags, so that a play recorded twice shows up in the last checks.
    auto results = std::make_shared<int>(0);
    Logic()->currentPlay()->OnPlayResultsRecorded += [results](Zorvex::Project::Play&) { ++*results; };
    ClearTheLane(*Logic()->formationHandler);
    SetAxes(0.0f, 1.0f);
    // The ghost lasts only a few seconds, so it is used within 3 yards of the goal to be still on
    // when he crosses the line.
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress() && Logic()->GetBallLocation() <= 3; }, 600, "near the goal"));
    PressPower();
    StealthPower* ghost = Game()->Power();
    ASSERT_TRUE(ghost->PowerActive());
    // Kept so the check after the touchdown can show that he really moved up the field as a ghost
    // and was not stopped where he used it.
    const glm::vec3 before = Logic()->GetRunningback()->GetTransform().Position();
    ASSERT_TRUE(testScene->RunUntil([results] { return *results == 1; }, 120, "the touchdown")) << "a ghost runs on";
    EXPECT_GT(Logic()->GetRunningback()->GetTransform().Position().z, before.z + 3.0f);
    EXPECT_FALSE(ghost->PowerActive()) << "the play's end ends the ghost";
    SetAxes(0.0f, 0.0f);
    RestoreTheDefence(*Logic()->formationHandler);
    const auto ghostModes = Events("Event_GhostRush_GhostMode");
    // The order is fixed: the first event comes from the ghost ending and carries the yards, the
    // second from the touchdown and says it was scored as a ghost.
    ASSERT_EQ(ghostModes.size(), 2u) << "the ghost's own end, then the touchdown's";
    EXPECT_EQ(ghostModes[0].count("yards_gained"), 1u);
    EXPECT_EQ(ghostModes[1].at("touchdown"), "True");
    // Two more seconds leave time for a second recording, which would raise the count and the
    // score checked below.
    testScene->Step(120);
    EXPECT_EQ(*results, 1) << "the play was scored once";
    EXPECT_EQ(Game()->Data()->score(), 140);
}

} // namespace
