/*
 * Plays the kicking tutorial on a stepped scene, from its demonstration to its end, and checks
 * what the logic, the meter, the ball and the overlay report on the way. A test starts the logic
 * first, because the helpers reach the overlay, meter and ball through it. It then steps frames
 * until a state comes or the frame budget runs out, and puts touches in between the steps. What
 * the logic raises lands in the fixture's journal `heard`, so comparing the whole journal checks
 * the number and the order of events together.
 */
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/players/Kicker.h"
#include "game/core/props/Ball.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/games/tutorials/KickingTutorialLogic.h"
#include "game/games/tutorials/KickingTutorialOverlayView.h"
#include "tests/game/games/tutorials/TutorialFixture.h"

#include <cmath>

using namespace TutorialTesting;

namespace {

class KickingTutorialTest : public TutorialFixture {
protected:
    KickingTutorialLogic* StartKicking() {
        logic = Start<KickingTutorialLogic>(KickingTutorialLogic::TemplatePath);
        return logic;
    }
    KickingTutorialOverlayView* Overlay() const { return logic->Overlay(); }
    EndzoneIndicator* Meter() const { return logic->Meter(); }
    Engine::SceneObject* BallObject() const { return logic->ball.Get(); }
    // How far the arrow stands from the middle of the zone, in meter widths.
    float ArrowOffCentre() const {
        // Adding 0.5 brings the arrow's local x onto the scale of the zone's centre. With the
        // centre at 0.7, an arrow at x 0.2 gives 0, and one at x -0.3 gives 0.5.
        return std::fabs(Meter()->arrowTransform()->LocalPosition().x + 0.5f - Meter()->successZoneCentrePosition());
    }
    // A tap on the field, on the ball.
    void TapTheField() {
        // Worked out anew for each tap, since the ball may have moved since the last one. Began
        // and Ended get a frame each, so a tap takes two frames.
        const glm::vec2 at(root->mainCamera()->WorldToScreenPoint(BallObject()->GetTransform().Position()));
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, at);
        testScene->Step();
        testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
        testScene->Step();
    }
    // The player's stage, its title card gone and the arrow swinging.
    bool PlayersTurn() {
        // Control passes to the player while the title card is still up, so PlayerControls alone
        // would return too early.
        return testScene->RunUntil([this] { return logic->PlayerControls() && !TitleCard() && Overlay()->CurrentScreen() == 1; },
                                   Seconds(20), "the player's turn");
    }
    // Waits for the arrow to be near the middle of the zone (a good kick) or far off it (a miss)
    // and taps then.
    bool TapWithTheArrow(bool inTheZone) {
        // Between 0.03 and 0.3 neither wait ends, which keeps a tap away from the edge of the
        // zone, where its result would be in doubt.
        const bool ready = testScene->RunUntil([&] { return inTheZone ? ArrowOffCentre() < 0.03f : ArrowOffCentre() > 0.3f; },
                                               Seconds(3), inTheZone ? "the arrow in the zone" : "the arrow off the zone");
        // Without the arrow in place there is no tap, and the caller gets false.
        if (ready) TapTheField();
        return ready;
    }

    KickingTutorialLogic* logic = nullptr;
};

TEST_F(KickingTutorialTest, TheDemonstrationKicksByItselfWithTheArrowInTheZoneAndTapsDoNothingUntilThePlayersTurn) {
    ASSERT_NE(StartKicking(), nullptr);
    ASSERT_NE(Meter(), nullptr);
    EXPECT_EQ(Banner(*Overlay()), "WATCH AND LEARN");
    EXPECT_EQ(Overlay()->CurrentScreen(), 0);
    EXPECT_TRUE(Meter()->IsArrowMoving());
    EXPECT_EQ(logic->kicker->Ball(), BallObject()) << "the kicker starts with the ball";
    // Kept from before the kick: the flight is measured from here, and the reset must bring the
    // ball back to exactly this point.
    const glm::vec3 spot = BallObject()->GetTransform().Position();

    // Taps all through the demonstration's first seconds, the arrow passing the zone meanwhile.
    for (int i = 0; i < 12; ++i) {
        TapTheField();
        testScene->Step(10);
        EXPECT_FALSE(logic->StageTwoTriggered());
        EXPECT_FALSE(logic->Kicked()) << "frame " << i * 12;
    }
    // Twelve rounds of 2 + 10 frames make 144 frames, 2.4 s at 60 frames a second, just short of
    // the wait.
    EXPECT_FALSE(logic->IsReadyToKick()) << "the demonstration waits 2.5 s";

    // The first frame the demonstration may kick with the arrow in the zone, it kicks.
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->IsReadyToKick() && !Meter()->IsArrowMoving(); }, Seconds(4), "the kick"));
    // The arrow has stopped by now, so this reads the place where the demonstration took its kick.
    EXPECT_TRUE(Meter()->isArrowInSuccessRange());
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->Kicked(); }, Seconds(3), "the kicker at the ball"));
    EXPECT_EQ(logic->kicker->animState(), Character::AnimState::Kick);
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->IsBallInFlight(); }, Seconds(2), "the ball in flight"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Callout(*Overlay()) == "IT'S GOOD!"; }, Seconds(4), "the make"));
    EXPECT_EQ(logic->kicker->animState(), Character::AnimState::Celebrate);
    EXPECT_GT(BallObject()->GetTransform().Position().z, spot.z + 20.0f) << "on its way to the posts";

    // Asks for the card as well, to look at the new setup while the card is still up; PlayersTurn
    // below then waits for it to go.
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->PlayerControls() && TitleCard(); }, Seconds(10), "the card"));
    EXPECT_EQ(TitleCardText(), "LEARN TO KICK / NOW YOU TRY");
    EXPECT_EQ(Banner(*Overlay()), "NOW YOU TRY");
    EXPECT_TRUE(Meter()->IsArrowMoving());
    EXPECT_FALSE(logic->Kicked());
    EXPECT_EQ(BallObject()->GetTransform().Position(), spot) << "the ball back on its spot";
    EXPECT_EQ(logic->kicker->Ball(), BallObject());
    ASSERT_TRUE(PlayersTurn());
    EXPECT_TRUE(heard.empty()) << "the demonstration completes nothing";
}

TEST_F(KickingTutorialTest, AMissSaysTryAgainAndSetsTheKickUpAgainAndAGoodKickCompletesTheTutorial) {
    ASSERT_NE(StartKicking(), nullptr);
    ASSERT_TRUE(PlayersTurn());
    // Read after the demonstration has put the ball back, so it is the spot the player's own kick
    // starts from.
    const glm::vec3 spot = BallObject()->GetTransform().Position();
    ASSERT_TRUE(TapWithTheArrow(false));
    EXPECT_TRUE(logic->StageTwoTriggered());
    EXPECT_FALSE(Meter()->IsArrowMoving());
    // A second tap on the same try, the ball in the air, kicks nothing more: the ball flies on.
    ASSERT_TRUE(testScene->RunUntil([this] { return logic->IsBallInFlight(); }, Seconds(3), "the ball in flight"));
    testScene->Step(10);
    // The tap and the ten steps after it take 12 frames, 0.2 s. A ball set back or kicked anew by
    // the second tap would not be 5 units further on by then.
    const float away = BallObject()->GetTransform().Position().z;
    TapTheField();
    testScene->Step(10);
    EXPECT_GT(BallObject()->GetTransform().Position().z, away + 5.0f);

    ASSERT_TRUE(testScene->RunUntil([this] { return Heard("failed"); }, Seconds(8), "the miss"));
    EXPECT_EQ(Callout(*Overlay()), "TRY AGAIN!");
    // The trigger stays set through the flight and the callout, and its clearing marks the new
    // setup. The checks below hold from that moment on.
    ASSERT_TRUE(testScene->RunUntil([this] { return !logic->StageTwoTriggered(); }, Seconds(6), "the kick set up again"));
    EXPECT_EQ(heard, Journal{"failed"}) << "one failure a miss";
    EXPECT_TRUE(Meter()->IsArrowMoving());
    EXPECT_FALSE(logic->Kicked());
    // Compared without a tolerance: the ball is placed back on its spot, not rolled near it.
    EXPECT_EQ(BallObject()->GetTransform().Position(), spot);
    EXPECT_EQ(Overlay()->CurrentScreen(), 1);

    ASSERT_TRUE(TapWithTheArrow(true));
    ASSERT_TRUE(testScene->RunUntil([this] { return Callout(*Overlay()) == "IT'S GOOD!"; }, Seconds(8), "the make"));
    // The whole journal is compared, so a completion raised together with the callout would show
    // here.
    EXPECT_EQ(heard, Journal{"failed"}) << "completed 2 s after the make";
    ASSERT_TRUE(testScene->RunUntil([this] { return heard.size() > 1; }, Seconds(3), "the end"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(heard, (Journal{"failed", "completed"}));
}

TEST_F(KickingTutorialTest, APressOnTheHudsPauseButtonIsNoKick) {
    ASSERT_NE(StartKicking(), nullptr);
    ASSERT_TRUE(PlayersTurn());
    Engine::SceneObject* pause = ui.Find("PauseButton");
    ASSERT_NE(pause, nullptr);
    // The same two-frame touch as TapTheField, through the same input, but on the button. What
    // differs is the place of the finger.
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, TestSupport::UiDriver::Centre(*pause));
    testScene->Step();
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, TestSupport::UiDriver::Centre(*pause));
    testScene->Step();
    EXPECT_NE(Overlay()->PauseMenu(), nullptr);
    EXPECT_FALSE(logic->StageTwoTriggered());
    // Closing the menu takes a touch of its own, whose release must not count as a kick either.
    ASSERT_TRUE(ui.Tap("PlayButton"));
    EXPECT_FALSE(logic->StageTwoTriggered()) << "the finger lifted from the pause menu";
    EXPECT_EQ(Overlay()->PauseMenu(), nullptr);
    // The counterpart to the checks above: after the menu the field still takes a tap, so the
    // earlier silence was not a dead input.
    TapTheField();
    EXPECT_TRUE(logic->StageTwoTriggered());
}

} // namespace
