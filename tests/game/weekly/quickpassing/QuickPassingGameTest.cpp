/*
 * Plays the quick-passing weekly game through injected touches and mouse clicks, and checks the
 * score, multiplier, teams, logged events and the change of waves. The fixture boots a player into
 * the week. A test then waits until input is enabled, asks the game's own picking which receiver a
 * tap would hit, taps him and runs on until the score moves. The order matters: a tap during the
 * run-in throws nothing, and the score to compare with has to be the one from before the catch.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/field/Field.h"
#include "game/core/players/Quarterback.h"
#include "game/data/database/DataManager.h"
#include "game/weekly/quickpassing/QuickPassingController.h"
#include "game/weekly/quickpassing/QuickPassingData.h"
#include "game/weekly/quickpassing/QuickPassingInputController.h"
#include "game/weekly/quickpassing/QuickPassingLogic.h"
#include "game/weekly/quickpassing/QuickPassingReceiver.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

// An upper bound for waits that span a whole game: 150 seconds at 60 frames a second.
constexpr int GameFrames = 60 * 150;

class QuickPassingGameTest : public WeeklyGameFixture {
protected:
    // Looked up on each call instead of stored, so in a replay the same helper asks for the
    // controller of that moment.
    QuickPassingController* Game() const { return Controller<QuickPassingController>(); }
    QuickPassingLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    // Enabled input is taken as the sign that the wave stands at its points. Without a game this
    // is false, so it can be polled while one is still loading.
    bool WaveWaiting() const { return Logic() && Logic()->IsInputEnabled(); }

    bool RunUntilWaveWaits(const std::string& what) {
        return testScene->RunUntil([this] { return WaveWaiting(); }, 60 * 30, what);
    }

    // Where a finger lands on the receiver's chest.
    glm::vec2 ScreenOf(const QuickPassingReceiver& receiver) const {
        // Aims 1.3 units above his origin, at the body and not at the ground by his feet. The
        // result holds for the current frame: once he or the camera moves, the point has to be
        // worked out again.
        const glm::vec3 chest = receiver.GetTransform().Position() + glm::vec3(0.0f, 1.3f, 0.0f);
        return glm::vec2(root->mainCamera()->WorldToScreenPoint(chest));
    }

    void TouchAt(const glm::vec2& at) {
        // Press and release go into separate steps, so the game runs a frame with the finger down
        // before the one that lifts it.
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, at);
        testScene->Step();
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
        testScene->Step();
    }

    void ClickAt(const glm::vec2& at) {
        // The button calls carry no position, so the pointer has to be moved to the target first.
        testScene->Input().InjectMouseMove(at);
        testScene->Input().InjectMouseButton(0, true);
        testScene->Step();
        testScene->Input().InjectMouseButton(0, false);
        testScene->Step();
    }

    // A waiting receiver of that side whom a tap on his chest picks (nobody else on the ray comes
    // first); none when every one is hidden behind another.
    QuickPassingReceiver* TappableReceiver(bool teammate) const {
        // Asks PickReceiver with the same screen point a tap will use. If another man stands in
        // front, the pick returns him instead and the hidden receiver is passed over. Those
        // already selected are left out because they have had their ball.
        for (QuickPassingReceiver* receiver : Logic()->WaveReceivers())
            if (receiver->IsPlayerTeam == teammate && !receiver->Selected &&
                Logic()->inputController->PickReceiver(ScreenOf(*receiver)) == receiver)
                return receiver;
        return nullptr;
    }

    // Runs until the score has changed from `before`.
    bool RunUntilCaught(int before) {
        // Tests for a difference and not for a rise, since an opponent's catch lowers the score.
        // `before` must be the score from before the catch; read later, it would equal the current
        // score and the wait would run out after 120 frames.
        return testScene->RunUntil([this, before] { return Game()->Data()->score() != before; }, 120, "the catch");
    }

    bool IdleToThePostWeeklyScreen() {
        return testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen");
    }

    bool TapPlayAgain() {
        // The lookup gives null until the post-weekly screen exists, accepts input and holds a
        // PlayAgain child, so a screen that is not yet taking input offers no target.
        return ui.Tap(
            [this]() -> Engine::SceneObject* {
                UI::PostWeeklyChallengeScreen* post = PostWeekly();
                Engine::Transform* again = post && post->InputEnabled() ? Named(post->GetTransform(), "PlayAgain") : nullptr;
                return again ? &again->GetSceneObject() : nullptr;
            },
            "play again");
    }
};

// One long run, because later checks rest on earlier ones: the score built up by three catches is
// what the post-weekly screen must show, and the replay flag needs a finished first game.
TEST_F(QuickPassingGameTest, ANewPlayerPlaysItsWeekFromTheWeeklyScreenToThePostWeeklyScreenTwice) {
    BootNewPlayerOn(QuickPassingWeek);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr) << "this week's game is quick passing";
    EXPECT_TRUE(PicturesShowing()) << "the first weekly game shows its pictures";
    ASSERT_TRUE(ui.Tap("SkipButton"));

    // 3-2-1-GO, then the first wave runs in fast with the clock standing and taps ignored.
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->Waves() == 1; }, 60 * 20, "the first wave"));
    EXPECT_EQ(Engine::Time::TimeScale(), QuickPassingLogic::CUTSCENE_TIME_SCALE);
    const int waveSize = Logic()->TotalPlayers();
    EXPECT_GE(waveSize, 10);
    EXPECT_LE(waveSize, 15);
    // Holds because nobody has been served yet: in a wave of 12 with 8 team-mates left there must
    // be 4 opponents.
    EXPECT_EQ(Logic()->Opponents().size(), static_cast<size_t>(waveSize - Logic()->TeammatesLeft()));
    QuickPassingReceiver* early = Logic()->WaveReceivers().front();
    // Ten frames into the run-in. His screen point is taken right before the touch, so the tap is
    // aimed at where he is now and not at where he started.
    testScene->Step(10);
    TouchAt(ScreenOf(*early));
    EXPECT_FALSE(early->Selected) << "no throw while they run in";
    ASSERT_TRUE(RunUntilWaveWaits("the wave at its points"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Logic()->TimeLeft(), QuickPassingLogic::GAME_TIME) << "the clock stood still while they ran";

    // A team-mate: 3 at x1. Another, clicked with the mouse: 6 at x2.
    QuickPassingReceiver* first = TappableReceiver(true);
    ASSERT_NE(first, nullptr);
    TouchAt(ScreenOf(*first));
    ASSERT_TRUE(first->Selected);
    ASSERT_TRUE(RunUntilCaught(0));
    EXPECT_EQ(Game()->Data()->score(), 3);
    EXPECT_EQ(Game()->Data()->multiplier(), 2);
    EXPECT_FALSE(first->PassIndicator()->IsActiveSelf()) << "his diamond goes with his ball";
    QuickPassingReceiver* second = TappableReceiver(true);
    ASSERT_NE(second, nullptr);
    ClickAt(ScreenOf(*second));
    ASSERT_TRUE(RunUntilCaught(3));
    EXPECT_EQ(Game()->Data()->score(), 9);
    EXPECT_EQ(Game()->Data()->multiplier(), 3);

    // A receiver who has had his ball takes no other.
    TouchAt(ScreenOf(*first));
    // A fixed second instead of a wait for a change, because the point is that nothing happens.
    testScene->Step(60);
    EXPECT_EQ(Game()->Data()->score(), 9);

    // An opponent: -1, and the multiplier back to 1.
    QuickPassingReceiver* opponent = TappableReceiver(false);
    ASSERT_NE(opponent, nullptr) << "an opponent stands clear of the team-mates";
    TouchAt(ScreenOf(*opponent));
    ASSERT_TRUE(RunUntilCaught(9));
    // The multiplier stood at 3, yet the cost is 1 and not 3: 9 - 1 = 8.
    EXPECT_EQ(Game()->Data()->score(), 8);
    EXPECT_EQ(Game()->Data()->multiplier(), 1);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Info, "Enemy caught ball"));
    const auto passes = Events("Event_QuickPassing_Pass");
    // Three passes for five taps: neither the tap during the run-in nor the second tap on the
    // first receiver counted as one. The events carry the multiplier from before each catch
    // changed it, 1, 2 and 3, where the data shows 2, 3 and 1 afterwards.
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].at("team"), "friendly");
    EXPECT_EQ(passes[0].at("multiplier"), "1");
    EXPECT_EQ(passes[1].at("multiplier"), "2");
    EXPECT_EQ(passes[2].at("team"), "opponent");
    EXPECT_EQ(passes[2].at("multiplier"), "3");

    // Then nothing: the clock runs out, time's up, and the score goes to the post-weekly screen.
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->IsGameOver(); }, GameFrames, "time's up"));
    // The last step may carry the clock past zero, so exactly 0 is not demanded.
    EXPECT_LE(Logic()->TimeLeft(), 0.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return OutroOverlay().has_value(); }, 60 * 10, "the outro"));
    EXPECT_EQ(OutroOverlay(), JumbotronOverlayState::GreatJob);
    ASSERT_TRUE(IdleToThePostWeeklyScreen());
    EXPECT_EQ(PostWeekly()->Score(), 8);
    EXPECT_EQ(Weekly()->WeeklyChallengeHighScore(), 8);
    auto over = Events("Event_QuickPassing_GameOver");
    ASSERT_EQ(over.size(), 1u);
    // The event reports a band and not the exact score: 8 falls in 1-49, while the replay's 0 is
    // reported as plain 0.
    EXPECT_EQ(over[0].at("score"), "1-49");
    EXPECT_EQ(over[0].at("replay"), "False");
    // Read with a default of 0, so a key that was never written fails as well.
    EXPECT_NE(Prefs().GetInt("QuickPassing_PlayedBefore", 0), 0);

    // Again from the post-weekly screen, without a tap: 0, and now a replay.
    ASSERT_TRUE(TapPlayAgain());
    // The game is started anew here, so receivers picked in the first one must not be used below
    // this point.
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game again", 1200));
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(PicturesShowing()) << "the pictures once a week";
    ASSERT_TRUE(IdleToThePostWeeklyScreen());
    // Shows that the replay starts from a fresh score and does not carry over the 8.
    EXPECT_EQ(PostWeekly()->Score(), 0);
    over = Events("Event_QuickPassing_GameOver");
    ASSERT_EQ(over.size(), 2u);
    EXPECT_EQ(over[1].at("score"), "0");
    EXPECT_EQ(over[1].at("replay"), "True");
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Resource not found"));
}

TEST_F(QuickPassingGameTest, WithNoTeamSelectedThePlayerIsTheTeamTheStadiumWasDressedFor) {
    // Past the first run without having picked a team (as an old profile may be); the pictures
    // seen: this is about the teams.
    BootReturningPlayerOn(QuickPassingWeek, true);
    // The precondition of the test: with a team selected, the fallback to the stadium's team would
    // not be exercised.
    ASSERT_EQ(root->DataManager()->GetSelectedTeam(), nullptr);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_TRUE(RunUntilWaveWaits("the first wave"));
    const Field* stadium = testScene->GetScene().FindObjectOfType<Field>();
    ASSERT_NE(stadium, nullptr);
    // Two empty names would also compare equal below, so the stadium's has to be filled in.
    ASSERT_FALSE(stadium->playerTeam().empty());
    EXPECT_EQ(Logic()->PlayerTeam(), stadium->playerTeam());
    EXPECT_EQ(Logic()->quarterback->TeamAbbreviation(), stadium->playerTeam());
    for (const QuickPassingReceiver* receiver : Logic()->WaveReceivers())
        EXPECT_EQ(receiver->TeamAbbreviation(), receiver->IsPlayerTeam ? stadium->playerTeam() : Logic()->OpponentTeam());
    // Without this, the loop above would also pass with both sides in the same team.
    EXPECT_NE(Logic()->OpponentTeam(), stadium->playerTeam());
}

TEST_F(QuickPassingGameTest, OpponentsInThePlayersOwnColoursStillCostAPoint) {
    // A player who has seen the weekly pictures: this is about who is on whose side.
    BootReturningPlayerOn(QuickPassingWeek, true);
    auto goal = Goal(ChallengeType::QuickPassing, GoalType::Attempts, 1, 300);
    goal->playerTeamAbbrev = "AMB";
    goal->oppUlmarTeamAbbrev = "AMB";
    // Keeps the opponent set above from being replaced by a random one. The loop below then
    // confirms that the whole wave wears AMB, so colours cannot tell the sides apart and the
    // scoring has to go by IsPlayerTeam.
    goal->randomizeOpponentTeam = false;
    ASSERT_TRUE(Play(goal));
    ASSERT_TRUE(RunUntilWaveWaits("the first wave"));
    for (const QuickPassingReceiver* receiver : Logic()->WaveReceivers()) ASSERT_EQ(receiver->TeamAbbreviation(), "AMB");
    // Shared with the handler, which stays subscribed to the logic and may outlive this test body;
    // a reference to a local could dangle.
    auto enemies = std::make_shared<int>(0);
    Logic()->OnEnemyCaughtBall += [enemies](QuickPassingReceiver*) { ++*enemies; };
    QuickPassingReceiver* opponent = TappableReceiver(false);
    ASSERT_NE(opponent, nullptr);
    TouchAt(ScreenOf(*opponent));
    ASSERT_TRUE(RunUntilCaught(0));
    EXPECT_EQ(Game()->Data()->score(), -1) << "the score may go below 0";
    EXPECT_EQ(*enemies, 1);
    QuickPassingReceiver* teammate = TappableReceiver(true);
    ASSERT_NE(teammate, nullptr);
    TouchAt(ScreenOf(*teammate));
    ASSERT_TRUE(RunUntilCaught(-1));
    // -1 + 3 x 1 = 2: the opponent's catch left the multiplier at 1.
    EXPECT_EQ(Game()->Data()->score(), 2);
}

TEST_F(QuickPassingGameTest, AReceiverWhoCannotRunIsPutOnHisPointsSoTheWavesGoOn) {
    // A player who has seen the weekly pictures: this is about the waves.
    BootReturningPlayerOn(QuickPassingWeek, true);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->Waves() == 1; }, 60 * 20, "the first wave"));
    // His legs stop: the navigation takes him nowhere.
    QuickPassingReceiver* stuck = Logic()->WaveReceivers().back();
    stuck->SetUseExternalMovement(true);
    const glm::vec3 pause = stuck->PausePoint();
    ASSERT_TRUE(RunUntilWaveWaits("the wave at its points"));
    // The factor (1, 0, 1) drops the height, so this is distance over the ground. A bound of 0.01
    // asks for him to be put on the point, not merely near it.
    EXPECT_LT(glm::length((stuck->GetTransform().Position() - pause) * glm::vec3(1, 0, 1)), 0.01f);
    EXPECT_EQ(stuck->PathState(), QuickPassingReceiver::Path::Waiting);

    // Every team-mate served: everybody runs off, he too, and the next wave comes.
    while (QuickPassingReceiver* next = TappableReceiver(true)) {
        const int before = Game()->Data()->score();
        TouchAt(ScreenOf(*next));
        ASSERT_TRUE(RunUntilCaught(before));
        // When the last team-mate is served the wave runs off and input closes. Going on would
        // look for targets among men on the move.
        if (!WaveWaiting()) break;
    }
    // The loop also ends when the team-mates left are all hidden behind others, and in that case
    // no second wave would be due. This tells the two endings apart.
    ASSERT_EQ(Logic()->TeammatesLeft(), 0) << "every team-mate could be reached by a tap";
    ASSERT_TRUE(testScene->RunUntil([this] { return Logic()->Waves() == 2; }, 60 * 30, "the second wave"));
    ASSERT_TRUE(RunUntilWaveWaits("the second wave at its points"));
}

} // namespace
