/*
 * Checks how a run defence lines up and what happens from the snap on. Each test first calls Cast,
 * which places markers and players and initialises the handler; SetupFormation and BeginPlayMotion
 * may follow only after that. Setting up a formation moves defenders onto the spot markers and
 * records who holds which spot. The snap uses that record to give out blocking targets and
 * linebacker routines, and some tests then step the scene to watch the chase.
 */
#include "tests/game/core/players/PlayerField.h"

#include "game/core/field/Field.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/RunningPlay.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace PlayersTest {
namespace {

using namespace Zorvex::Project;
using Spot = RunFormationHandler::DefensivePositions;
using Formation = RunFormationHandler::DefensiveFormation;

// The logic the handler's routines run on.
class LogicHost : public Engine::Component {};

// A running play on a small field: seven defenders facing down the field from beyond the line of
// scrimmage (z = 0), five linemen, a quarterback and a running back facing up it, and the twelve
// spot markers. The field's markers put the goal lines at z = +-75 and the sidelines at x = +-35.6.
class RunFormation : public PlayerField {
protected:
    void SetUp() override {
        PlayerField::SetUp();
        auto& stadium = Scene().CreateObject("Stadium");
        Field::Parts parts;
        // The full field reaches z = +-90, which is 15 beyond the inner field at both ends, while
        // both share the same sidelines.
        parts.fullFieldTopLeft = &Marker("FullTopLeft", {-Sideline, 0, 90});
        parts.fullFieldBottomRight = &Marker("FullBottomRight", {Sideline, 0, -90});
        parts.innerFieldTopLeft = &Marker("InnerTopLeft", {-Sideline, 0, 75});
        parts.innerFieldBottomRight = &Marker("InnerBottomRight", {Sideline, 0, -75});
        field = stadium.AddComponent<Field>();
        field->SetParts(parts);
        host = &Scene().CreateObject("Logic");
    }

    // Builds the cast and the handler; `defenderCount` below seven leaves the list short.
    void Cast(size_t defenderCount = 7, glm::vec3 linebackerCentre = {0, 0, 12}) {
        // A marker's index is the numeric value of its spot, so the order here must match
        // DefensivePositions. Index 0 is the far-left linebacker, and index 2 is the one whose
        // place a test may choose.
        const glm::vec3 spots[] = {{-16, 0, 12}, {-8, 0, 12}, linebackerCentre, {8, 0, 12}, {16, 0, 12}, {-24, 0, 15},
                                   {24, 0, 15},  {-8, 0, 2},  {-4, 0, 2},       {0, 0, 2},  {4, 0, 2},   {8, 0, 2}};
        for (size_t i = 0; i < std::size(spots); ++i) handler.spotMarkers[i] = &Marker("Spot", spots[i]);
        // The defenders wait at z = 30, from x = -20 in steps of 6 up to x = 16 for the seventh.
        // No marker lies there, so a defender found on one was put there by a formation.
        for (size_t i = 0; i < defenderCount; ++i)
            handler.defenders.push_back(&Figure("Defender", {-20.0f + 6 * static_cast<float>(i), 0, 30}, -1.0f));
        // Pointers to the handler's own fields, from left to right, let one loop fill them.
        // Lineman i stands at x = -8 + 4i, which gives -8, -4, 0, 4 and 8, so each faces the
        // scrimmage marker with the same x across the line.
        Engine::Ref<Player>* line[] = {&handler.scrimmageFarLeft, &handler.scrimmageLeft, &handler.scrimmageCentre,
                                      &handler.scrimmageRight, &handler.scrimmageFarRight};
        for (int i = 0; i < 5; ++i) *line[i] = &Figure<Blocker>("Lineman", {-8.0f + 4 * i, 0, -2});
        handler.quarterback = &Figure("Quarterback", {0, 0, -6});
        runner = &Figure<Runningback>("Runner", {0, 0, -10});
        handler.runningback = runner;
        // Initialize comes after every marker and player has been assigned. Defenders are appended
        // above, so Cast is meant to be called once per test.
        handler.Initialize(*host->AddComponent<LogicHost>(), field);
        test.Step();
    }

    Engine::SceneObject& Marker(const char* name, const glm::vec3& at) {
        auto& marker = Scene().CreateObject(name);
        marker.GetTransform().SetPosition(at);
        return marker;
    }

    Player& Defender(size_t i) { return *handler.defenders[i]; }
    // Gives the offensive lineman who faces a scrimmage spot. Every spot without a case of its own
    // ends at the far right, so only scrimmage spots should be passed.
    Player& Lineman(Spot spot) {
        switch (spot) {
        case Spot::ScrimmageFarLeft: return *handler.scrimmageFarLeft;
        case Spot::ScrimmageLeft: return *handler.scrimmageLeft;
        case Spot::ScrimmageCentre: return *handler.scrimmageCentre;
        case Spot::ScrimmageRight: return *handler.scrimmageRight;
        default: return *handler.scrimmageFarRight;
        }
    }

public:
    // Public because the parameter list of LinebackerShadow reads it from outside the class.
    static constexpr float Sideline = 35.625f;

protected:
    Field* field = nullptr;
    Engine::SceneObject* host = nullptr;
    Runningback* runner = nullptr;
    RunFormationHandler handler;
    RunningPlay play{75, 0.4f, 0.7f};
};

TEST_F(RunFormation, EveryFormationPutsTheIthDefenderOnItsIthSpot) {
    Cast();
    for (const Formation f : {Formation::Default, Formation::Left, Formation::Right, Formation::Centre, Formation::Deep}) {
        SCOPED_TRACE(static_cast<int>(f));
        // A formation set up without a Reset keeps the earlier spots on record, so from the second
        // pass on DefenderOn would answer for the wrong formation.
        handler.Reset();
        handler.SetupFormation(f);
        const auto& spots = RunFormationHandler::SpotsOf(f);
        for (size_t i = 0; i < spots.size(); ++i) {
            const glm::vec3 marker = handler.spotMarkers[static_cast<size_t>(spots[i])]->GetTransform().Position();
            // No step has run, so the defenders must be placed on their markers outright, not sent
            // walking to them.
            EXPECT_EQ(Defender(i).GetTransform().Position(), marker);
            EXPECT_EQ(handler.DefenderOn(spots[i]), &Defender(i));
        }
        EXPECT_EQ(handler.AssignedSpots(), std::vector<Spot>(spots.begin(), spots.end()));
    }
}

TEST_F(RunFormation, ASecondFormationWithoutResetMovesTheDefendersButKeepsTheirSpots) {
    Cast();
    handler.SetupFormation(Formation::Default);
    // Default gives defender 0 the centre linebacker's spot, and Centre lists the far-left one
    // first. The second call therefore moves him to marker 0, while the record still has him on
    // his first spot and nobody on the far left.
    handler.SetupFormation(Formation::Centre);
    EXPECT_EQ(Defender(0).GetTransform().Position(), handler.spotMarkers[0]->GetTransform().Position())
        << "stands on the far-left linebacker spot";
    EXPECT_EQ(handler.DefenderOn(Spot::LinebackerCentre), &Defender(0)) << "still recorded on his first spot";
    EXPECT_EQ(handler.DefenderOn(Spot::LinebackerFarLeft), nullptr);
}

TEST_F(RunFormation, AtTheSnapLinemenBlockOppositeAndTheOffenseBlocksByPriority) {
    Cast();
    handler.SetupFormation(Formation::Default);
    handler.BeginPlayMotion(play);
    // Default: linebacker centre, two cornerbacks, four linemen (no centre).
    EXPECT_EQ(handler.LinebackerRoutineCount(), 1);
    // Blocking is mutual on the line: these defenders target the lineman opposite, and the two far
    // linemen are checked for targeting them back. No step is needed, since the snap assigns
    // targets at once.
    for (const Spot spot : {Spot::ScrimmageFarLeft, Spot::ScrimmageLeft, Spot::ScrimmageRight, Spot::ScrimmageFarRight})
        EXPECT_EQ(handler.DefenderOn(spot)->ImpedeTarget(), &Lineman(spot));
    for (const Spot spot : {Spot::CornerbackLeft, Spot::CornerbackRight})
        EXPECT_EQ(handler.DefenderOn(spot)->ImpedeTarget(), nullptr) << "a cornerback chases, he does not block";
    EXPECT_EQ(Lineman(Spot::ScrimmageFarLeft).ImpedeTarget(), handler.DefenderOn(Spot::ScrimmageFarLeft));
    EXPECT_EQ(Lineman(Spot::ScrimmageFarRight).ImpedeTarget(), handler.DefenderOn(Spot::ScrimmageFarRight));
    // No defender on the centre spot: the centre takes one from his second group.
    const Player* centreBlock = Lineman(Spot::ScrimmageCentre).ImpedeTarget();
    // Any of the three is accepted, because the test fixes the group the centre chooses from and
    // not the choice within it.
    EXPECT_TRUE(centreBlock == handler.DefenderOn(Spot::LinebackerCentre) || centreBlock == handler.DefenderOn(Spot::ScrimmageLeft) ||
                centreBlock == handler.DefenderOn(Spot::ScrimmageRight));
    const Player* quarterbackBlock = handler.quarterback->ImpedeTarget();
    EXPECT_TRUE(quarterbackBlock == handler.DefenderOn(Spot::CornerbackLeft) ||
                quarterbackBlock == handler.DefenderOn(Spot::CornerbackRight));
}

TEST_F(RunFormation, TheDefenceLinesUpAndRunsTheRunnerDown) {
    Cast();
    // The formation is left to chance, so the tackle has to come about from whichever one is
    // drawn.
    handler.SetupRandomFormation();
    // With no chance of a dodge, the first tackle that reaches the runner brings him down.
    runner->SetTackleDodgeChance(0.0f);
    handler.BeginPlayMotion(play);
    // The target lies beyond the goal line at z = 75, and a speed of 5 keeps him slow enough for
    // the defence to have time to reach him.
    runner->SetFixedDestination({0, 0, 85});
    runner->SetBaseSpeed(5.0f);
    ASSERT_TRUE(RunUntil([&] { return runner->isIncapacitated(); }, 900, "the tackle"));
    // A runner who is down does not prove who brought him down, so one of the defenders must also
    // be in the Tackle state.
    const bool byADefender = std::any_of(handler.defenders.begin(), handler.defenders.end(), [](const Engine::Ref<Player>& d) {
        return d->animState() == Character::AnimState::Tackle;
    });
    EXPECT_TRUE(byADefender);
}

TEST_F(RunFormation, AfterTheChaseDelayEveryBlockerTakesTheNearestDefender) {
    Cast();
    handler.SetupFormation(Formation::Deep);
    handler.BeginPlayMotion(play);
    // Turns the delay into steps at 60 a second and adds two so that it has surely run out: a
    // delay of 1 would give 62 steps.
    test.Step(static_cast<int>(RunFormationHandler::RUNNER_CHASE_DELAY * 60) + 2);
    for (const Engine::Ref<Player>& blocker : handler.Offense()) {
        const glm::vec3 at = blocker->GetTransform().Position();
        const Player* target = blocker->ImpedeTarget();
        ASSERT_NE(target, nullptr);
        // The half unit of slack allows for players having moved since the targets were chosen.
        for (const Engine::Ref<Player>& d : handler.defenders)
            EXPECT_LE(glm::distance(target->GetTransform().Position(), at), glm::distance(d->GetTransform().Position(), at) + 0.5f);
    }
}

TEST_F(RunFormation, ASnapWithFewerDefendersThanSpotsGivesThoseThereTheirJobs) {
    // With five defenders only the first five spots of the formation are filled, and the snap must
    // work from the spots recorded, not from the full list.
    Cast(5);
    handler.SetupFormation(Formation::Centre);
    EXPECT_EQ(handler.AssignedSpots().size(), 5u);
    handler.BeginPlayMotion(play);
    EXPECT_EQ(handler.LinebackerRoutineCount(), 2);
    EXPECT_EQ(handler.DefenderOn(Spot::ScrimmageCentre)->ImpedeTarget(), handler.scrimmageCentre.Get());
    // These steps let the routines run while spots are empty; reaching for an absent defender
    // would fail here.
    test.Step(10);
}

// The x at which the centre linebacker's marker stands, and the x at which he should be after 90
// steps.
struct ShadowCase {
    float startX;
    float expectedX;
};

class LinebackerShadow : public RunFormation, public ::testing::WithParamInterface<ShadowCase> {};

// A far linebacker slides across with the runner, the more the nearer he started to the middle;
// one on a sideline stays there.
TEST_P(LinebackerShadow, FollowsTheRunnerSidewaysWhileHeIsFar) {
    const ShadowCase c = GetParam();
    Cast(7, {c.startX, 0, 12});
    // The runner stands 72 behind the linebackers' depth of z = 12, which keeps him far enough
    // away for shadowing, and 10 to the side, which gives them something to follow.
    runner->GetTransform().SetPosition({10, 0, -60});
    handler.SetupFormation(Formation::Default);
    handler.BeginPlayMotion(play);
    test.Step(90);
    Player& linebacker = *handler.DefenderOn(Spot::LinebackerCentre);
    EXPECT_NEAR(linebacker.GetTransform().Position().x, c.expectedX, 1.0f);
    EXPECT_NEAR(linebacker.GetTransform().Position().z, 12.0f, 1.0f) << "he keeps his depth";
}

// From x = 0 the linebacker makes up the runner's whole offset and ends at 10. From -34.625, one
// unit inside the sideline, he should end where he began.
INSTANTIATE_TEST_SUITE_P(RunFormation, LinebackerShadow,
                         ::testing::Values(ShadowCase{0.0f, 10.0f}, ShadowCase{-RunFormation::Sideline + 1.0f, -RunFormation::Sideline + 1.0f}));

} // namespace
} // namespace PlayersTest
