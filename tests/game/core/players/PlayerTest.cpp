/*
 * Drives players through movement, tackles, blocks, dodges, knockdowns and powers, and checks
 * their state, events and speeds. A test usually places figures, steps once so that they start,
 * gives commands and then steps on until the effect shows. Frame counts are worked out at 60 a
 * second. Tests with several cases in one body destroy their figures between cases, and two tests
 * count allocations once a chase has warmed up.
 */
#include "tests/game/core/players/PlayerField.h"

#include "bench/AllocationCounter.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/players/Blocker.h"
#include "game/powers/StealthPower.h"

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

namespace PlayersTest {
namespace {

using AnimState = Character::AnimState;
using PlayerType = Player::PlayerType;

// Follows one walk from command to arrival and checks that both arrival events fire, that he halts
// first and that he stays silent afterwards.
TEST_F(PlayerField, GoesToAPointStopsThereAndSaysSoOnce) {
    Player& player = Figure("Runner", {0, 0, 0});
    int arrivals = 0;
    Player* arrived = nullptr;
    player.OnDestinationReached += [&] { ++arrivals; };
    player.OnPlayerReachedDestination += [&](Player* p) { arrived = p; };
    test.Step();
    player.SetFixedDestination({6, 0, 20});
    EXPECT_EQ(player.animState(), AnimState::Run);
    EXPECT_EQ(AnimatorState(player), static_cast<int>(AnimState::Run));

    // The check reads what the agent's last step left: he has arrived once he has come to a halt
    // within the stopping distance, not while he is still running through it.
    glm::vec3 velocityBefore(1.0f);
    // The velocity is taken before each step, so after the loop it holds what the arrival check
    // saw in the frame that fired. It starts at 1 so that a loop that never ran cannot pass as a
    // halt.
    for (int frame = 0; frame < 300 && arrivals == 0; ++frame) {
        velocityBefore = player.Agent()->Velocity();
        test.Step();
    }
    ASSERT_EQ(arrivals, 1) << "the arrival";
    EXPECT_EQ(velocityBefore, glm::vec3(0.0f));
    EXPECT_LT(glm::distance(player.GetTransform().Position(), glm::vec3(6, 0, 20)), 1.0f);
    EXPECT_NEAR(player.GetTransform().Position().y, 0.0f, 0.05f) << "feet on the field";
    EXPECT_EQ(arrived, &player);
    EXPECT_EQ(player.animState(), AnimState::Idle);
    // Half a second of standing at the goal must not raise the event again.
    test.Step(30);
    EXPECT_EQ(arrivals, 1);
}

// Both run towards +z, so the chaser comes from behind and both end in the Tackle state. Each side
// raises its own event once.
TEST_F(PlayerField, AChaserCatchesTheRunnerAndTacklesHimFromBehind) {
    Player& runner = Figure("Runner", {0, 0, 10});
    Player& chaser = Figure("Chaser", {0, 0, 0});
    int runnerDown = 0;
    int chaserDown = 0;
    runner.OnInvolvedInTackle += [&] { ++runnerDown; };
    chaser.OnInvolvedInTackle += [&] { ++chaserDown; };
    test.Step();
    // With a chance of 0 the runner cannot dodge, which makes the outcome certain. The tackle
    // itself then raises the chance to 0.1, as checked below.
    runner.SetTackleDodgeChance(0.0f);
    runner.SetFixedDestination({0, 0, 80});
    runner.SetBaseSpeed(4.0f);
    // A Star runs at 11.5 to 13 against the runner's 4, so the gap of 10 closes in a second or
    // two, far inside the 600 frames allowed.
    chaser.SetCharacterType(PlayerType::Star);
    chaser.SetTackleTarget(&runner);

    ASSERT_TRUE(RunUntil([&] { return runner.isIncapacitated(); }, 600, "the tackle"));
    EXPECT_EQ(runner.animState(), AnimState::Tackle) << "both run up the field: a tackle from behind";
    EXPECT_EQ(chaser.animState(), AnimState::Tackle);
    EXPECT_TRUE(chaser.isIncapacitated());
    EXPECT_EQ(runnerDown, 1);
    EXPECT_EQ(chaserDown, 1);
    EXPECT_FLOAT_EQ(runner.tackleDodgeChance(), 0.1f);
    EXPECT_FALSE(runner.TackledBySuperHuman());
    const glm::vec3 where = runner.GetTransform().Position();
    // His destination was still far ahead when he fell, so staying within half a unit shows that
    // the tackle also ended his run.
    test.Step(30);
    EXPECT_LT(glm::distance(runner.GetTransform().Position(), where), 0.5f) << "a tackled runner stays down";
}

TEST_F(PlayerField, AFacedTackleKnocksTheTargetOverAndASuperHumanIsNeverDodged) {
    Player& target = Figure("Target", {0, 0, 0}, -1.0f);
    Player& tackler = Figure("Tackler", {0, 0, 2}, -1.0f);
    test.Step();
    // A chance of 1 would let him dodge an ordinary tackler, so his fall shows that the
    // super-human grade overrides it.
    target.SetTackleDodgeChance(1.0f);
    tackler.SetCharacterType(PlayerType::SuperHuman);
    // The target was built facing -z and the tackler stands at z = 2, so he is turned to +z to
    // meet the tackle from the front. That is what makes it Fall and not Tackle.
    target.GetTransform().SetRotation(glm::angleAxis(0.0f, glm::vec3(0, 1, 0)));  // faces the tackler
    Player::InitiateTackle(tackler, target);
    EXPECT_EQ(target.animState(), AnimState::Fall);
    EXPECT_TRUE(target.TackledBySuperHuman());
    EXPECT_FALSE(target.isDodgingTackle());
}

// A blocker steps into the chaser's way and holds him there (himself at half speed while he faces
// him), so the chaser that gets there unopposed does not get through with one in the way.
class Blocking : public PlayerField, public ::testing::WithParamInterface<bool> {};

// Runs the same chase with and without a blocker. At speed 8 the chaser covers the 24 units in
// about 3 seconds, or 180 frames, so 240 frames are enough for him to get there when nobody is in
// the way.
TEST_P(Blocking, ABlockerHoldsTheChaserBack) {
    const bool blocked = GetParam();
    Player& runner = Figure("Runner", {0, 0, 0});
    Player& chaser = Figure("Chaser", {0, 0, 24}, -1.0f);
    Player* blocker = blocked ? &Figure("Blocker", {0, 0, 10}) : nullptr;
    test.Step();
    chaser.SetBaseSpeed(8.0f);
    chaser.SetTackleTarget(&runner);
    if (blocker) {
        blocker->SetBaseSpeed(8.0f);
        blocker->SetImpedeTarget(&chaser);
    }
    float blockerSlowest = 1.0f;
    bool inTheWay = false;
    for (int frame = 0; frame < 240 && !runner.isIncapacitated(); ++frame) {
        test.Step();
        if (!blocker) continue;
        // The slowdown holds only while the blocker faces the chaser, so the lowest value over the
        // whole run is kept and not the last one.
        blockerSlowest = std::min(blockerSlowest, blocker->speedModifier());
        for (const auto& b : chaser.ImpedingPlayers()) inTheWay |= b.Get() == blocker;
    }
    // The dodge chance is left as it was, so a dodge also counts as the chaser having got through.
    // With a blocker neither may happen.
    EXPECT_EQ(runner.isIncapacitated() || runner.isDodgingTackle(), !blocked);
    if (blocked) {
        EXPECT_TRUE(inTheWay) << "the blocker engaged the chaser";
        EXPECT_FLOAT_EQ(blockerSlowest, Player::BASE_SPEED_IMPEDE_MODIFIER);
        EXPECT_FLOAT_EQ(chaser.speedModifier(), 1.0f) << "a blocker still on him does not slow him";
    }
}

INSTANTIATE_TEST_SUITE_P(Player, Blocking, ::testing::Bool());

// One row of the expected grade table. The speed is a range because the grade does not fix it; a
// row with equal ends, like the super-human's 25, allows one value.
struct GradeCase {
    PlayerType grade;
    float minSpeed, maxSpeed, acceleration, angular;
};

class PlayerGrades : public PlayerField, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(PlayerGrades, SetTheAgentFromTheGradeTable) {
    const GradeCase c = GetParam();
    Player& player = Figure("Graded", {0, 0, 0});
    test.Step();
    player.SetCharacterType(c.grade);
    EXPECT_GE(player.baseSpeed(), c.minSpeed);
    EXPECT_LE(player.baseSpeed(), c.maxSpeed);
    // The agent must move at the speed the player reports, so the grade has to reach both.
    EXPECT_FLOAT_EQ(player.Agent()->Speed(), player.baseSpeed());
    EXPECT_FLOAT_EQ(player.Agent()->Acceleration(), c.acceleration);
    EXPECT_FLOAT_EQ(player.angularVelocity(), c.angular);
    const float speed = player.baseSpeed();
    player.SetCharacterType(PlayerType::Bad);
    // Setting Bad must change the speed for all grades but one. The row that is already Bad
    // expects a new value too, so it relies on the speed being picked afresh from its range each
    // time.
    EXPECT_EQ(player.baseSpeed() == speed, c.grade == PlayerType::SuperHuman) << "only a super-human keeps his grade";
}

INSTANTIATE_TEST_SUITE_P(Player, PlayerGrades,
                         ::testing::Values(GradeCase{PlayerType::Bad, 7.5f, 10.0f, 10, 2000},
                                           GradeCase{PlayerType::Average, 8.5f, 11.5f, 10, 2000},
                                           GradeCase{PlayerType::Star, 11.5f, 13.0f, 10, 10000},
                                           GradeCase{PlayerType::SuperHuman, 25.0f, 25.0f, 25, 10000}));

// Values and commands given between creation and the first frame are not undone when the figure
// starts.
TEST_F(PlayerField, WhatIsSetBeforeTheFirstFrameSurvivesTheStart) {
    // No step is run before the commands, so they reach a figure that has not started yet.
    Player& player = Figure("Early", {0, 0, 0});
    player.SetBaseSpeed(3.0f);
    int arrivals = 0;
    player.OnDestinationReached += [&] { ++arrivals; };
    player.SetFixedDestination({0, 0, 30});
    test.Step(2);
    EXPECT_FLOAT_EQ(player.baseSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(player.Agent()->Speed(), 3.0f);
    // Stopping must also end the watch for arrival that began with the destination, and the long
    // run that follows gives it time to fire if it did not.
    player.StopNavigation();
    test.Step(600);
    EXPECT_EQ(arrivals, 0) << "the stopped arrival check must not run on unowned";
}

TEST_F(PlayerField, AResetChaseStandsTheDownedPlayerUpAsRun) {
    Player& target = Figure("Target", {0, 0, 20});
    Player& player = Figure("Downed", {0, 0, 0});
    test.Step();
    // Ten seconds down is far longer than the test lasts, so only the command below can get him
    // up.
    player.Knockdown(10.0f);
    ASSERT_EQ(player.animState(), AnimState::Fall);
    ASSERT_TRUE(player.isIncapacitated());
    // The second argument makes the chase clear the knockdown first. Without that a downed player
    // ignores commands.
    player.SetTackleTarget(&target, true);
    EXPECT_FALSE(player.isIncapacitated());
    EXPECT_EQ(player.animState(), AnimState::Run);
    EXPECT_EQ(AnimatorState(player), static_cast<int>(AnimState::Run));
    // Falling a second time must reach the animator again. It would not if the first Fall were
    // still on record as the current state.
    player.Knockdown(10.0f);
    EXPECT_EQ(AnimatorState(player), static_cast<int>(AnimState::Fall)) << "down again shows again";
}

// A dodge lasts as long as the spin animation plays once, and ends anyway when the figure's
// animator has no spin to play.
TEST_F(PlayerField, ADodgeEndsWhenTheSpinHasPlayedOrAfterATimeout) {
    // Times are in seconds from the tackle. With the spin state he still dodges after 0.70 s, or
    // 42 frames, and is done by 0.95 s, about 15 frames later. Without it only the timeout ends
    // the dodge.
    struct Case {
        bool hasSpinState;
        float stillDodgingAt, doneBy;
    };
    for (const Case c : {Case{true, 0.70f, 0.95f}, Case{false, 2.8f, Player::SPIN_TIMEOUT + 0.2f}}) {
        SCOPED_TRACE(c.hasSpinState ? "with the spin state" : "without it");
        Player& runner = Figure("Runner", {0, 0, 0});
        Player& tackler = Figure("Tackler", {0, 0, -2});
        test.Step();
        // Swaps in a controller that has the state parameter but only an Idle state, so no spin
        // can ever finish.
        if (!c.hasSpinState) {
            auto controller = std::make_shared<Engine::AnimatorController>("NoSpin");
            controller->AddParameter(Character::ANIMATOR_STATE, Engine::AnimatorControllerParameterType::Int);
            controller->AddClip("Loop", 1.0f, true);
            const int layer = controller->AddLayer("Base Layer");
            controller->AddState(layer, "Idle", "Loop");
            runner.GetAnimator()->SetController(controller);
        }
        // A chance of 1 makes the dodge certain. The tackler still goes into his tackle and
        // misses.
        runner.SetTackleDodgeChance(1.0f);
        int dodges = 0;
        runner.OnDodgedTackle += [&] { ++dodges; };
        Player::InitiateTackle(tackler, runner);
        ASSERT_EQ(dodges, 1);
        ASSERT_TRUE(runner.isDodgingTackle());
        EXPECT_EQ(runner.animState(), AnimState::Spin);
        EXPECT_EQ(tackler.animState(), AnimState::Tackle);

        test.Step(static_cast<int>(c.stillDodgingAt * 60));
        EXPECT_TRUE(runner.isDodgingTackle());
        // The request has to be dropped while the dodge lasts, or the runner would fall to a
        // tackle he has just avoided.
        runner.SetAnimationState(AnimState::Fall);
        EXPECT_EQ(runner.animState(), AnimState::Spin) << "a dodger cannot be knocked down";
        test.Step(static_cast<int>((c.doneBy - c.stillDodgingAt) * 60));
        EXPECT_FALSE(runner.isDodgingTackle());
        EXPECT_EQ(runner.animState(), AnimState::Idle);
        // The next case puts its pair on the same spots, so these two must be gone before it
        // starts.
        Scene().Destroy(runner.GetSceneObject());
        Scene().Destroy(tackler.GetSceneObject());
        test.Step();
    }
}

// Chasers, blockers and a steered runner in a steady chase: a frame allocates nothing.
TEST_F(PlayerField, ASteadyChaseAllocatesNothingPerFrame) {
    // The count means nothing when another allocator hook is in place, so the test is skipped and
    // not passed.
    if (!AllocationCounter::Counted()) GTEST_SKIP() << "the sanitizer owns operator new";
    Player& runner = Figure("Runner", {0, 0, -60});
    std::vector<Player*> chasers;
    std::vector<Player*> blockers;
    // The chasers stand at x = -15, -9, -3, 3, 9 and 15, the blockers at -9, -3, 3 and 9. The
    // first four chasers get a blocker each and the last two run free.
    for (int i = 0; i < 6; ++i) chasers.push_back(&Figure("Chaser", {-15.0f + 6 * i, 0, -30}, -1.0f));
    for (int i = 0; i < 4; ++i) blockers.push_back(&Figure<Zorvex::Project::Blocker>("Blocker", {-9.0f + 6 * i, 0, -50}));
    test.Step();
    runner.SetTackleDodgeChance(0.0f);
    // The runner at 12 and the chasers at 6 close at most 18 units a second. Over the 90 frames,
    // 1.5 seconds, that is 27 of the 30 between them, so the chase is still on at the end.
    runner.SetBaseSpeed(12.0f);
    runner.SetFixedDestination({0, 0, 85});
    for (Player* c : chasers) {
        c->SetBaseSpeed(6.0f);
        c->SetTackleTarget(&runner);
    }
    for (size_t i = 0; i < blockers.size(); ++i) blockers[i]->SetImpedeTarget(chasers[i]);
    // The runner is steered as the logics steer him: a new destination ahead of him every frame.
    const auto steer = [&] {
        runner.SetFixedDestination(runner.GetTransform().Position() + glm::vec3(0, 0, 10));
        test.Step();
    };
    // The first frames may allocate while buffers grow to their working size. Only the 60 after
    // them are counted.
    for (int frame = 0; frame < 30; ++frame) steer();
    const uint64_t before = AllocationCounter::Count();
    for (int frame = 0; frame < 60; ++frame) steer();
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    EXPECT_FALSE(runner.isIncapacitated()) << "the chase was still on";
}

// Defenders picking a new target start new command routines; once warmed up, their frames are reused.
TEST_F(PlayerField, SwitchingTargetsInSteadyFramesAllocatesNothing) {
    // Skipped for the same reason as the steady chase: without a working count a zero proves
    // nothing.
    if (!AllocationCounter::Counted()) GTEST_SKIP() << "the sanitizer owns operator new";
    Player& left = Figure("Left", {-20, 0, -60});
    Player& right = Figure("Right", {20, 0, -60});
    std::vector<Player*> chasers;
    for (int i = 0; i < 4; ++i) chasers.push_back(&Figure("Chaser", {-9.0f + 6 * i, 0, 40}, -1.0f));
    test.Step();
    for (Player* runner : {&left, &right}) runner->SetTackleDodgeChance(0.0f);
    const auto retarget = [&](int frame) {
        // Odd frames chase the left runner and even frames the right one, so the target changes on
        // each frame and no chase command lives longer than one step.
        for (Player* c : chasers) c->SetTackleTarget(frame % 2 ? &left : &right);
        test.Step();
    };
    // Ten warm-up frames switch targets five times each way, so that what the commands need has
    // been allocated before counting starts.
    for (int frame = 0; frame < 10; ++frame) retarget(frame);
    const uint64_t before = AllocationCounter::Count();
    for (int frame = 0; frame < 20; ++frame) retarget(frame);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
}

} // namespace
} // namespace PlayersTest

namespace PlayersTest {
namespace {

using AnimState = Character::AnimState;

// A blocker that turned away and came back counts again: what was dropped once is not dropped
// for good.
TEST_F(PlayerField, AnOpponentWhoComesBackToBlockSlowsThePlayerAgain) {
    // The target faces +z and the blocker, 2 units ahead, faces -z, so they stand face to face.
    // That is the position in which a block takes hold.
    Player& target = Figure("Target", {0, 0, 0});
    Player& blocker = Figure("Blocker", {0, 0, 2}, -1.0f);
    test.Step();
    Player::InitiateImpediment(blocker, target);
    test.Step();
    EXPECT_FLOAT_EQ(target.speedModifier(), Player::BASE_SPEED_IMPEDE_MODIFIER);
    EXPECT_FLOAT_EQ(target.angularVelocitynModifier(), Player::BASE_ANGULAR_SPEED_IMPEDE_MODIFIER);

    // With both facing +z the blocker shows the target his back. The next step has to drop him
    // from the list and give the target his full speed back.
    blocker.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));  // turns the same way as the target
    test.Step();
    EXPECT_FLOAT_EQ(target.speedModifier(), 1.0f);
    EXPECT_TRUE(target.ImpedingPlayers().empty());

    // Faces him again and starts a second block with the same pair, which must not be refused
    // because of the earlier drop.
    blocker.GetTransform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    Player::InitiateImpediment(blocker, target);
    // Several frames are checked because a block could take hold at first and be dropped a frame
    // later.
    for (int frame = 0; frame < 5; ++frame) {
        test.Step();
        EXPECT_FLOAT_EQ(target.speedModifier(), Player::BASE_SPEED_IMPEDE_MODIFIER) << "frame " << frame;
    }
    ASSERT_EQ(target.ImpedingPlayers().size(), 1u);
}

TEST_F(PlayerField, ASnowballFromBehindTacklesAndOneFromTheFrontKnocksOver) {
    struct Case {
        float snowballFacing;
        AnimState expected;
    };
    // The player faces +z. A snowball facing the same way comes from behind and gives Tackle; one
    // facing -z meets him from the front and gives Fall.
    for (const Case c : {Case{1.0f, AnimState::Tackle}, Case{-1.0f, AnimState::Fall}}) {
        Player& player = Figure("Target", {0, 0, 0});
        auto& snowball = Scene().CreateObject("Snowball");
        snowball.GetTransform().SetRotation(glm::angleAxis(c.snowballFacing > 0 ? 0.0f : glm::pi<float>(), glm::vec3(0, 1, 0)));
        auto* ball = snowball.AddComponent<Engine::MeshRenderer>();
        int hits = 0;
        player.OnHitBySnowball += [&] { ++hits; };
        test.Step();
        player.HitBySnowball(*ball);
        EXPECT_EQ(player.animState(), c.expected);
        // He is down from the first hit, so this one must neither raise the event nor change
        // anything.
        player.HitBySnowball(*ball);
        EXPECT_EQ(hits, 1) << "a player already down is not hit again";
        Scene().Destroy(player.GetSceneObject());
        test.Step();
    }
}

TEST_F(PlayerField, AKnockedDownPlayerIgnoresCommandsUntilHeGetsUp) {
    Player& player = Figure("Knocked", {0, 0, 0});
    test.Step();
    // Half a second is 30 frames. He is checked after 20, still down, and after 35, up again.
    player.Knockdown(0.5f);
    EXPECT_EQ(player.animState(), AnimState::Fall);
    // This command is dropped, not kept for later: once up he stands in Idle, and runs only when
    // told again.
    player.SetFixedDestination({0, 0, 20});
    EXPECT_EQ(player.animState(), AnimState::Fall);
    test.Step(20);
    EXPECT_TRUE(player.isIncapacitated());
    test.Step(15);
    EXPECT_FALSE(player.isIncapacitated());
    EXPECT_EQ(player.animState(), AnimState::Idle) << "nobody carries the ball: he gets up";
    EXPECT_EQ(AnimatorState(player), static_cast<int>(AnimState::Idle));
    player.SetFixedDestination({0, 0, 20});
    EXPECT_EQ(player.animState(), AnimState::Run);
}

// While another component moves him (a flyer) his agent is off: a destination given then is not
// reached on the next frame, but once the agent has him again and has brought him there.
TEST_F(PlayerField, APlayerMovedFromOutsideArrivesOnlyWhenHisAgentHasTakenHimThere) {
    Player& player = Figure("Flyer", {0, 0, 0});
    int arrivals = 0;
    player.OnDestinationReached += [&] { ++arrivals; };
    test.Step();
    // From here the test moves him and his agent does not, so what the agent reports must not be
    // taken for an arrival.
    player.SetUseExternalMovement(true);
    player.SetFixedDestination({0, 0, 12});
    // He is moved 0.1 a frame, up to z = 2.9, which is well short of the destination at 12.
    for (int frame = 0; frame < 30; ++frame) {
        player.GetTransform().SetPosition({0.0f, 0.0f, 0.1f * static_cast<float>(frame)});
        test.Step();
    }
    EXPECT_EQ(arrivals, 0) << "the arrival check runs on, without arriving";
    // The agent gets him back before the destination is given again, so this time he walks there
    // himself.
    player.SetUseExternalMovement(false);
    player.SetFixedDestination({0, 0, 12});
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 300, "the arrival on foot"));
    EXPECT_LT(glm::distance(player.GetTransform().Position(), glm::vec3(0, 0, 12)), 1.0f);
}

TEST_F(PlayerField, AFreedTeammateSaysOnceThatHeHasLeftTheField) {
    Player& player = Figure("Teammate", {0, 0, 10});
    std::vector<Player*> vanished;
    player.OnVanished += [&](Player* p) { vanished.push_back(p); };
    test.Step();
    // After 0.2 s of celebrating he runs for the sideline. The slab ends at x = 40, so an x beyond
    // 35 means he is at its edge.
    player.TeammateFreed(0.2f);
    ASSERT_TRUE(RunUntil([&] { return !vanished.empty(); }, 600, "the run off the field"));
    EXPECT_EQ(vanished.front(), &player);
    EXPECT_GT(player.GetTransform().Position().x, 35.0f);
    // Sends him back to see that the next arrival is an ordinary one. The link between arriving
    // and vanishing has to be used up by the first run.
    player.SetFixedDestination({0, 0, 10});
    ASSERT_TRUE(RunUntil([&] { return player.animState() == AnimState::Idle; }, 600, "the way back"));
    test.Step(10);
    EXPECT_EQ(vanished.size(), 1u) << "a later arrival is not a vanishing";
}

// A freed teammate runs off the nearer sideline; one on the centre line goes to the right.
TEST_F(PlayerField, AFreedTeammateRunsOffTheField) {
    struct Case {
        float x;
        float direction;
    };
    // At x = 0 neither sideline is nearer and the right one is chosen; at x = -3 the left one is.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-3.0f, -1.0f}}) {
        Player& player = Figure("Teammate", {c.x, 0, 10});
        test.Step();
        player.TeammateFreed(0.5f);
        EXPECT_EQ(player.animState(), AnimState::Celebrate);
        // The celebration lasts 0.5 s, or 30 frames, so after 40 he must be on his way.
        test.Step(40);
        EXPECT_EQ(player.animState(), AnimState::Run);
        // Multiplying by the direction lets one check serve both sides: a destination at -38 times
        // -1 counts as 38.
        EXPECT_GT(player.Agent()->Destination().x * c.direction, 35.0f);
        Scene().Destroy(player.GetSceneObject());
        test.Step();
    }
}

} // namespace
} // namespace PlayersTest

namespace PlayersTest {
namespace {

// A stealthed runner is seen only from within the detection range.
TEST_F(PlayerField, AStealthedRunnerCanOnlyBeChasedFromClose) {
    struct Case {
        float distance;
        bool chased;
    };
    // At 10 units the stealthed runner is out of the detection range and the chase is refused; at
    // 3 he is seen and it starts.
    for (const Case c : {Case{10.0f, false}, Case{3.0f, true}}) {
        Player& runner = Figure("Runner", {0, 0, 0});
        Player& chaser = Figure("Chaser", {0, 0, c.distance}, -1.0f);
        auto* stealth = runner.GetSceneObject().AddComponent<Zorvex::Project::StealthPower>();
        test.Step();
        // The power is given time only after the first step, and the assert makes sure it is
        // active before the chase is ordered.
        stealth->SetRemainingDuration(10.0f);
        ASSERT_TRUE(stealth->PowerActive());
        chaser.SetTackleTarget(&runner);
        // Read straight after the command, with no step between: a chaser who can see his target
        // is in Run at once.
        EXPECT_EQ(chaser.animState() == Character::AnimState::Run, c.chased) << c.distance;
        Scene().Destroy(runner.GetSceneObject());
        Scene().Destroy(chaser.GetSceneObject());
        test.Step();
    }
}

} // namespace
} // namespace PlayersTest
