/*
 * Puts player roles on live figures in a stepped test scene and checks what they do with grades,
 * the ball, tackles, kicks and resets. Each test builds its figures through the fixture's Figure
 * helper, steps the scene, then acts and reads back getters, events and transforms. Effects that
 * take time are awaited with RunUntil under a limit, so one that never comes fails the test
 * instead of hanging it. Receivers get their own fixture because their checks need a coloured
 * catch icon.
 */
#include "tests/game/core/players/PlayerField.h"

#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/hud/templates/HudTemplates.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/ScrimmageData.h"

#include <glm/geometric.hpp>

#include <memory>

namespace PlayersTest {
namespace {

using namespace Zorvex::Project;
using PlayerType = Player::PlayerType;

// One row of the grade checks. The role string selects the class in MakeRole, and speed is
// expected twice: as the player's base speed and as his agent's speed.
struct RoleGrade {
    const char* role;
    PlayerType grade;
    float speed, acceleration, angular;
};

class RoleGrades : public PlayerField, public ::testing::WithParamInterface<RoleGrade> {
protected:
    // Any string other than the first two yields a Cornerback, so a further role needs its own
    // branch here before rows are added for it.
    Player& MakeRole(const std::string& role) {
        if (role == "Runningback") return Figure<Runningback>(role, {0, 0, 0});
        if (role == "Quarterback") return Figure<Quarterback>(role, {0, 0, 0});
        return Figure<Cornerback>(role, {0, 0, 0});
    }
};

// A SuperHuman grade leaves the previous grade's values (here Star's) in these tables.
TEST_P(RoleGrades, ApplyTheirOwnTable) {
    const RoleGrade c = GetParam();
    Player& player = MakeRole(c.role);
    test.Step();
    // Star goes first so that a SuperHuman row has known values to keep. Without it the result
    // would rest on whatever grade the figure was built with.
    player.SetCharacterType(PlayerType::Star);
    player.SetCharacterType(c.grade);
    EXPECT_FLOAT_EQ(player.baseSpeed(), c.speed);
    EXPECT_FLOAT_EQ(player.baseAcceleration(), c.acceleration);
    EXPECT_FLOAT_EQ(player.angularVelocity(), c.angular);
    // The agent does the moving, so a new grade has to reach it as well as the player's own
    // numbers.
    EXPECT_FLOAT_EQ(player.Agent()->Speed(), c.speed);
}

// Runningback's SuperHuman row repeats its Star row, 12.5, 25 and 10000, because the values carry
// over. Whole numbers may stand in the braces for float members because they are constants that a
// float holds exactly.
INSTANTIATE_TEST_SUITE_P(Positions, RoleGrades,
                         ::testing::Values(RoleGrade{"Runningback", PlayerType::Bad, 7.5f, 25, 10000},
                                           RoleGrade{"Runningback", PlayerType::Average, 10, 50, 10000},
                                           RoleGrade{"Runningback", PlayerType::Star, 12.5f, 25, 10000},
                                           RoleGrade{"Runningback", PlayerType::SuperHuman, 12.5f, 25, 10000},
                                           RoleGrade{"Quarterback", PlayerType::Bad, 7.5f, 10, 2000},
                                           RoleGrade{"Quarterback", PlayerType::Star, 10.5f, 10, 2000},
                                           RoleGrade{"Cornerback", PlayerType::Average, 12.5f, 50, 1000},
                                           RoleGrade{"Cornerback", PlayerType::SuperHuman, 15, 50, 1000}));

TEST_F(PlayerField, ARunnerCountsEachDodgeOnceHoweverOftenHeIsInitialised) {
    Runningback& runner = Figure<Runningback>("Runner", {0, 0, 0});
    Player& tackler = Figure("Tackler", {0, 0, -2});
    test.Step();
    // The second call is the point of the test: if initialising again added another counter, the
    // one dodge below would read 2.
    runner.StartInit();
    runner.StartInit();
    EXPECT_EQ(runner.BrokenTackles, 0);
    // A chance of 1 makes the dodge certain, so a single tackle attempt must give a count of
    // exactly 1.
    runner.SetTackleDodgeChance(1.0f);
    Player::InitiateTackle(tackler, runner);
    EXPECT_TRUE(runner.isDodgingTackle());
    EXPECT_EQ(runner.BrokenTackles, 1);
}

TEST_F(PlayerField, ACarrierHoldsTheBallAtHisAttachPointAndIsTheGamesCarrier) {
    Runningback& runner = Figure<Runningback>("Runner", {4, 0, 2});
    Cornerback& corner = Figure<Cornerback>("Corner", {-4, 0, 2});
    auto& ball = Scene().CreateObject("Ball");
    auto* ballPart = ball.AddComponent<Engine::MeshRenderer>();
    // The ball starts switched off, so finding it active later proves that GiveBall turned it on.
    ball.SetActive(false);
    test.Step();
    Player* received = nullptr;
    // The handler writes to a local by reference, so the event may be raised only while this test
    // body is running.
    runner.OnReceivedBall += [&](Player* p) { received = p; };
    runner.GiveBall(ballPart);
    EXPECT_EQ(received, &runner);
    EXPECT_TRUE(ball.IsActiveInHierarchy());
    EXPECT_EQ(ball.GetTransform().Parent(), &runner.BallAttachPoint()->GetTransform());
    // The comparison is exact: no offset from the ball's former place may survive the change of
    // parent.
    EXPECT_EQ(ball.GetTransform().Position(), runner.BallAttachPoint()->GetTransform().Position());
    EXPECT_EQ(runner.Ball(), &ball);

    EXPECT_FALSE(corner.HasControlOfBall);
    // The corner takes the same ball straight from the runner, with no drop in between, so
    // GiveBall has to move it from one attach point to another.
    corner.GiveBall(ballPart);
    EXPECT_TRUE(corner.HasControlOfBall);
    EXPECT_EQ(ball.GetTransform().Parent(), &corner.BallAttachPoint()->GetTransform());
}

TEST_F(PlayerField, ADroppedBallFallsBesideTheCarrierAndIsPutAway) {
    Runningback& runner = Figure<Runningback>("Runner", {0, 0, 0});
    auto& ball = Scene().CreateObject("Ball");
    auto* ballPart = ball.AddComponent<Engine::MeshRenderer>();
    test.Step();
    runner.DropBall();  // nothing held: nothing happens
    runner.GiveBall(ballPart);
    // The held position must be read before the drop, as the landing spot is measured from it. A
    // ball held at x = 0.5 and z = 0.3 comes to rest at x = 1.5 and z = -0.7, while the height
    // ends at 0.45 however high it was held.
    const glm::vec3 held = ball.GetTransform().Position();
    runner.DropBall();
    // The ball becomes a sibling of the runner at once, so his later movement no longer carries it
    // along.
    EXPECT_EQ(ball.GetTransform().Parent(), runner.GetTransform().Parent());
    // The assertion ends the test if the ball is never put away, since the positions below are
    // meant for a ball that has finished falling.
    ASSERT_TRUE(RunUntil([&] { return !ball.IsActiveSelf(); }, 60, "the ball put away"));
    EXPECT_NEAR(ball.GetTransform().Position().x, held.x + 1, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.45f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().z, held.z - 1, 1e-4f);
    EXPECT_EQ(runner.Ball(), nullptr);
}

class ReceiverRanges : public PlayerField {
protected:
    // Gives the receiver an icon with a mesh and a new material of its own. The tests read cover
    // and reset colours from that material, and nothing coloured by one test can carry over to the
    // next.
    Receiver& MakeReceiver() {
        Receiver& receiver = Figure<Receiver>("Receiver", {0, 0, 0});
        auto& icon = Scene().CreateObject("CatchIcon", &receiver.GetTransform());
        auto* renderer = icon.AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMesh(Engine::MeshPrimitives::Sphere());
        renderer->SetSharedMaterial(std::make_shared<Engine::Material>("Icon"));
        receiver.SetCatchIcon(renderer);
        return receiver;
    }
};

TEST_F(ReceiverRanges, ADefenderCloserThanTheInterferenceRangeCoversHimOutsideTutorials) {
    Receiver& receiver = MakeReceiver();
    test.Step();
    receiver.SetCharacterType(PlayerType::Average);
    struct Case {
        float distance;
        bool tutorial;
        bool covered;
    };
    // The interference range lies between 0.01 and 0.03. The tutorial case comes straight after
    // the covered one, so the check has to clear an earlier cover as well as set it, and distance
    // 0 shows that in a tutorial not even contact counts.
    for (const Case c : {Case{0.01f, false, true}, Case{0.01f, true, false}, Case{0.03f, false, false}, Case{0.0f, true, false}}) {
        receiver.InterferenceCheck(c.distance, c.tutorial);
        EXPECT_EQ(receiver.IsDefenderInterfering(), c.covered) << c.distance << (c.tutorial ? " in a tutorial" : "");
        const Engine::Color expected = c.covered ? Receiver::COVERED_COLOR : Receiver::OPEN_COLOR;
        // Cover shows in three material properties, and all of them must change together.
        for (const char* property : {"_Color", "_XRayRimColor", "_EmissionColor"})
            EXPECT_EQ(receiver.CatchIcon()->GetMaterial()->GetColor(property), expected) << property;
    }
}

TEST_F(ReceiverRanges, CatchesOnlyStrictlyInsideTheCatchingRangeWhileUp) {
    Receiver& receiver = MakeReceiver();
    test.Step();
    struct Case {
        PlayerType grade;
        float range;
    };
    // Each grade has its own reach. For Bad, a ball at 0.01485 is caught and one at 0.015 is not.
    for (const Case c : {Case{PlayerType::Bad, 0.015f}, Case{PlayerType::Average, 0.025f}, Case{PlayerType::Star, 0.035f}}) {
        receiver.SetCharacterType(c.grade);
        // A defender at 1.0 is far outside the interference range, so a refused catch can come
        // only from the ball's distance.
        receiver.InterferenceCheck(1.0f, false);
        EXPECT_TRUE(receiver.IsAbleToCatchBall(c.range * 0.99f));
        EXPECT_FALSE(receiver.IsAbleToCatchBall(c.range)) << "exactly at the range is out of reach";
    }
    // With the ball at distance 0 reach is no obstacle, which leaves cover as the only reason for
    // the refusal.
    receiver.InterferenceCheck(0.0f, false);
    EXPECT_FALSE(receiver.IsAbleToCatchBall(0.0f)) << "covered";
    // Cover is lifted before the knockdown, so that being down is the only reason for the next
    // refusal.
    receiver.InterferenceCheck(1.0f, false);
    receiver.Knockdown(5.0f);
    EXPECT_FALSE(receiver.IsAbleToCatchBall(0.0f)) << "down";
    // No step runs after the knockdown, so it is Reset that puts him back on his feet, not the
    // passing of time.
    receiver.Reset();
    EXPECT_EQ(receiver.CatchIcon()->GetMaterial()->GetColor(Engine::Material::MAIN_COLOR), Engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(receiver.IsAbleToCatchBall(0.0f));
}

TEST_F(PlayerField, TheKickersFootRaisesTheKickAndLeavesTheStateAlone) {
    Kicker& kicker = Figure<Kicker>("Kicker", {0, 0, 0});
    test.Step();
    int kicks = 0;
    kicker.OnKickingMotion += [&] { ++kicks; };
    kicker.SetAnimationState(Character::AnimState::Kick);
    // Setting the state need not raise the event at once, so the scene is run until the motion
    // reaches the kick.
    ASSERT_TRUE(RunUntil([&] { return kicks == 1; }, 120, "the kick"));
    EXPECT_EQ(kicker.animState(), Character::AnimState::Kick);
}

TEST_F(PlayerField, TheScrimmageLinesStopAndChangeStateTogether) {
    auto& holder = Scene().CreateObject("Scrimmage");
    auto* lines = holder.AddComponent<ScrimmageData>();
    Player& a = Figure("Offense", {0, 0, 0});
    Player& b = Figure("Defense", {0, 0, 4}, -1.0f);
    lines->offensiveBlocker = {&a};
    // The null entry makes the group calls pass over an empty slot; one that used every entry
    // unchecked would fail here.
    lines->defensiveBlocker = {&b, nullptr};
    test.Step();
    // The destination gives the offensive player a route, so that StopAllNavigation has something
    // to stop.
    a.SetFixedDestination({0, 0, 20});
    lines->SetAllAnimationState(Character::AnimState::Scrum);
    EXPECT_EQ(a.animState(), Character::AnimState::Scrum);
    EXPECT_EQ(b.animState(), Character::AnimState::Scrum);
    // Stopping also takes the player out of Scrum and back to Idle; it does not only halt his
    // agent.
    lines->StopAllNavigation();
    EXPECT_EQ(a.animState(), Character::AnimState::Idle);
    EXPECT_TRUE(a.Agent()->IsStopped());
}

} // namespace
} // namespace PlayersTest

namespace PlayersTest {
namespace {

// Touchdown works in two stages: the pose, indicator, agent and ball's parent change within the
// call, while the runner lets go of the ball for good only after some steps.
TEST_F(PlayerField, ATouchdownWithoutADanceDropsTheBallAndCelebrates) {
    Zorvex::Project::Runningback& runner = Figure<Zorvex::Project::Runningback>("Runner", {0, 0, 70});
    auto& ball = Scene().CreateObject("Ball");
    auto* ballPart = ball.AddComponent<Engine::MeshRenderer>();
    test.Step();
    // Switched on first, so that finding it off later is the work of Touchdown.
    runner.playerIndicator()->SetActive(true);
    runner.GiveBall(ballPart);
    runner.Touchdown();
    EXPECT_EQ(runner.animState(), Character::AnimState::Celebrate);
    EXPECT_FALSE(runner.playerIndicator()->IsActiveSelf());
    EXPECT_FALSE(runner.Agent()->UpdateRotation()) << "the agent no longer turns a celebrating figure";
    EXPECT_NE(ball.GetTransform().Parent(), &runner.BallAttachPoint()->GetTransform());
    ASSERT_TRUE(RunUntil([&] { return runner.Ball() == nullptr; }, 60, "the ball dropped"));
    // Reset has to undo the celebration and bring the figure back to where it was built, to within
    // 0.05.
    runner.Reset();
    EXPECT_EQ(runner.animState(), Character::AnimState::Idle);
    EXPECT_LT(glm::distance(runner.GetTransform().LocalPosition(), glm::vec3(0, 0, 70)), 0.05f) << "back where the play began";
}

} // namespace
} // namespace PlayersTest

namespace PlayersTest {
namespace {

// Runners, receivers and kickers carry a floating text over their helmets.
TEST_F(PlayerField, ARunnersDodgeAndPointsFloatOverHim) {
    // The templates are registered before the figure is built, because the runner's text is
    // expected as soon as he exists, before the first step.
    Zorvex::Project::HudTemplates::Register(Engine::Resources::Store());
    Zorvex::Project::Runningback& runner = Figure<Zorvex::Project::Runningback>("Runner", {0, 0, 0});
    Player& tackler = Figure("Tackler", {0, 0, -2});
    Zorvex::Project::DiegeticScoreText* text = runner.ScoreText();
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->GetTransform().Position().y, 2.0f) << "above the helmet";
    test.Step();
    runner.SetTackleDodgeChance(1.0f);
    Player::InitiateTackle(tackler, runner);
    test.Step(2);
    EXPECT_EQ(text->GetText()->GetText(), Zorvex::Project::Runningback::BROKEN_TACKLE_TEXT);
    // The points replace the dodge text that was put up just before, and 12 is shown with its sign
    // as +12.
    runner.TriggerDiageticScoreText(12);
    test.Step(2);
    EXPECT_EQ(text->GetText()->GetText(), "+12");
}

} // namespace
} // namespace PlayersTest
