/*
 * Flies players and raises barriers in a stepped test scene, checking take-off, steering, landing,
 * cooldown, field limits and shocks. Input is scripted for coming frames and takes effect only as
 * test.Step runs them, at 60 frames to the second, so the step counts are timings: 152 frames are
 * 2.53 s. Flight starts through a linked button or a direct EnableFlight call. Boundary volumes
 * then report contacts to FlightPower, which turns them into restricted directions and bends the
 * input, while a shocking barrier ends the flight. The later tests build barriers from two pylons,
 * or load the whole system from its template, and check placement and shock state.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LightningBeam.h"
#include "engine/resources/Resources.h"
#include "game/powers/FieldBarrier.h"
#include "game/powers/FieldBarrierPylon.h"
#include "game/powers/FieldBarrierSystem.h"
#include "game/powers/FieldBoundary.h"
#include "game/powers/FlightPower.h"
#include "game/powers/SpecialPowerButton.h"
#include "tests/game/powers/PowerTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Zorvex::Project::Character;
using Zorvex::Project::FieldBarrier;
using Zorvex::Project::FieldBarrierPylon;
using Zorvex::Project::FieldBarrierSystem;
using Zorvex::Project::FieldBoundary;
using Zorvex::Project::FlightPower;
using Zorvex::Project::Player;
using Zorvex::Project::PowersTemplates;
using Zorvex::Project::PowerupType;
using Zorvex::Project::SpecialPowerButton;
using Zorvex::Project::SuperheroModeDifficulty;
using Direction = FlightPower::MovementDirection;
using Edge = FieldBoundary::BoundaryType;

namespace {

float Height(const Player& player) { return player.GetTransform().Position().y; }

class FlightPowerTest : public PowerTesting::PowerFixture {
protected:
    // Init comes before SetPowerEnabled, and the power is then ready for EnableFlight. No button
    // is attached; a test that flies by key press also needs LinkButton.
    FlightPower& AddFlight(Player& player) {
        auto* flight = player.GetSceneObject().AddComponent<FlightPower>();
        flight->Init();
        flight->SetPowerEnabled(true);
        return *flight;
    }

    // The HUD's button, linked to the power the way a game links it.
    SpecialPowerButton& LinkButton(FlightPower& flight) {
        // The button is set up first and stored in the power before the two linking calls, which
        // take no button argument of their own.
        Engine::SceneObject* object =
            test->Instantiate(Engine::Resources::Load<Engine::Template>(PowersTemplates::SpecialPowerButtonPath));
        auto* button = object->GetComponent<SpecialPowerButton>();
        button->PowerType = PowerupType::Stealth;
        button->Initiallize();
        flight.PowerButton = button;
        flight.SubscribePowerControls();
        flight.AssignToPowerButton();
        return *button;
    }

    // Holds the key from the next frame and steps two frames beyond the release, so the press is
    // over when this returns. The default of two frames lasts 1/30 s, one polling interval; a
    // shorter hold could fall between two polls.
    void Press(int frames = 2) {
        test.Script().At(NextFrame()).Hold("Fire1", frames);
        test.Step(frames + 2);
    }

    // A boundary volume of the template's kind: a tall trigger box.
    FieldBoundary& Boundary(Edge edge, const glm::vec3& centre, const glm::vec3& size) {
        Engine::SceneObject& volume = test->CreateObject("Boundary");
        volume.GetTransform().SetPosition(centre);
        auto* box = volume.AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        // As a trigger the box reports overlap but does not push the flyer back. What stops him is
        // the restriction FlightPower keeps after the contact.
        box->SetTrigger(true);
        auto* boundary = volume.AddComponent<FieldBoundary>();
        boundary->edge = edge;
        return *boundary;
    }

};

// Walks one flight through its whole cycle: climb, steer, hover, early landing, then a press that
// must be ignored. The steps build on each other's timing, so changing one step count shifts
// everything after it.
TEST_F(FlightPowerTest, PressTakesOffSteersAndASecondPressLands) {
    Player& runner = MakePlayer("Runner");
    runner.SetBaseSpeed(10.0f);
    FlightPower& flight = AddFlight(runner);
    LinkButton(flight);
    // Read before take-off, since flight raises the chance to 1 and landing must bring back this
    // value.
    const float dodge = runner.tackleDodgeChance();

    Press();  // held for two frames: one 30 Hz poll sees it
    ASSERT_TRUE(flight.PowerActive());
    EXPECT_TRUE(runner.useExternalMovement()) << "the agent no longer steers him";
    EXPECT_FLOAT_EQ(runner.tackleDodgeChance(), 1.0f);
    test.Step(40);
    EXPECT_NEAR(Height(runner), FlightPower::FLIGHT_ALTITUDE, 0.01f);

    const float z = runner.GetTransform().Position().z;
    // Thirty frames of full push are half a second: 0.5 s x 1.2 x 10 = 6 units along z. The
    // tolerance of 0.3 leaves room for a frame or two of delay at either end.
    test.Script().At(NextFrame()).Axis("Vertical", 1.0f).After(30).Axis("Vertical", 0.0f);
    test.Step(30);
    EXPECT_NEAR(runner.GetTransform().Position().z - z, 0.5f * 1.2f * 10.0f, 0.3f) << "1.2 times his base speed";
    EXPECT_EQ(runner.animState(), Character::AnimState::Fly);
    test.Step(2);
    EXPECT_EQ(runner.animState(), Character::AnimState::Hover);

    // About 1.3 s after the first press, well inside the three-second flight, so the landing comes
    // from the key and not from the flight running out.
    Press();
    EXPECT_FALSE(flight.PowerActive()) << "lands early";
    EXPECT_TRUE(flight.IsChangingAltitude());
    EXPECT_EQ(runner.animState(), Character::AnimState::Land);
    test.Step(42);
    EXPECT_NEAR(Height(runner), 0.0f, 0.01f);
    EXPECT_FALSE(runner.useExternalMovement());
    EXPECT_FLOAT_EQ(runner.tackleDodgeChance(), dodge) << "his own dodge chance back";

    // Roughly two seconds have passed since take-off, and the next test shows the cooldown over at
    // 2.53 s, so this press falls inside it.
    Press();
    EXPECT_FALSE(flight.PowerActive()) << "the rest of the cooldown: nothing";
}

TEST_F(FlightPowerTest, AFullFlightLandsByItselfAfterThreeSeconds) {
    Player& runner = MakePlayer("Runner");
    FlightPower& flight = AddFlight(runner);
    flight.EnableFlight();
    ASSERT_TRUE(flight.PowerActive());
    // Cooldown and flight time are separate limits. At 152 frames the first is over and he still
    // flies; at 187 frames, 3.12 s, the flight has ended; 45 more frames give him time to come
    // down.
    test.Step(152);  // 2.53 s: off cooldown, still up
    EXPECT_FALSE(flight.PowerOnCooldown());
    EXPECT_TRUE(flight.PowerActive());
    test.Step(35);
    EXPECT_FALSE(flight.PowerActive());
    test.Step(45);
    EXPECT_NEAR(Height(runner), 0.0f, 0.01f);
    EXPECT_FALSE(flight.IsAirborne());
}

TEST_F(FlightPowerTest, EnablingFlightOnCooldownDoesNotLeaveHimUpForever) {
    Player& runner = MakePlayer("Runner");
    FlightPower& flight = AddFlight(runner);
    flight.EnableFlight();
    // Switched off at once, so landing is done after 45 frames, 0.75 s, while the cooldown is
    // still running.
    flight.DisableFlight();
    test.Step(45);
    flight.EnableFlight();  // cooldown left: no take-off
    // Five seconds is longer than a full flight, so a flyer still up at the end would have been
    // stuck there. External movement must be off too, or the agent would not get control back.
    test.Step(300);
    EXPECT_NEAR(Height(runner), 0.0f, 0.01f);
    EXPECT_FALSE(runner.useExternalMovement());
}

// One boundary's restriction turns a push into it into a slide along it.
struct SlideCase {
    Direction restriction;
    glm::vec3 input;
    glm::vec3 expected;
};

class FlightSlideTest : public FlightPowerTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(FlightSlideTest, PushIntoABoundarySlidesAlongIt) {
    const SlideCase c = GetParam();
    Player& runner = MakePlayer("Runner");
    FlightPower& flight = AddFlight(runner);
    const glm::vec3 self = runner.GetTransform().Position();
    // The edge kind picks the axis and the side of the contact picks the sign. Ends 5 units ahead
    // in z restrict Up, behind restrict Down; Sides at greater x restrict Right, at smaller x
    // Left. None makes no contact and serves as the unrestricted case.
    switch (c.restriction) {
    case Direction::Up: flight.BoundaryHit(Edge::Ends, self + glm::vec3(0, 0, 5)); break;
    case Direction::Down: flight.BoundaryHit(Edge::Ends, self - glm::vec3(0, 0, 5)); break;
    case Direction::Right: flight.BoundaryHit(Edge::Sides, self + glm::vec3(5, 0, 0)); break;
    case Direction::Left: flight.BoundaryHit(Edge::Sides, self - glm::vec3(5, 0, 0)); break;
    default: break;
    }
    EXPECT_EQ(flight.RestrictedDirection(), c.restriction);
    // RestrictInput is called directly, without stepping frames, so the table checks the mapping
    // alone and not the movement that follows.
    const glm::vec3 out = flight.RestrictInput(c.input);
    EXPECT_FLOAT_EQ(out.x, c.expected.x);
    EXPECT_FLOAT_EQ(out.z, c.expected.z);
}

// A push into the boundary loses its blocked part, and the other axis goes to full strength with
// its own sign: under Up, (-0.5, 0.7) in x and z becomes (-1, 0). With no sideways part the slide
// goes to the positive side. A push away from the boundary passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, FlightSlideTest,
    ::testing::Values(SlideCase{Direction::Up, {0, 0, 1}, {1, 0, 0}},        // straight up slides to +x
                      SlideCase{Direction::Up, {-0.5f, 0, 0.7f}, {-1, 0, 0}},  // up-left slides to -x
                      SlideCase{Direction::Up, {0.3f, 0, -0.6f}, {0.3f, 0, -0.6f}},  // away: free
                      SlideCase{Direction::Down, {0.2f, 0, -1}, {1, 0, 0}},
                      SlideCase{Direction::Right, {1, 0, 0}, {0, 0, 1}},
                      SlideCase{Direction::Right, {0.5f, 0, -0.5f}, {0, 0, -1}},
                      SlideCase{Direction::Left, {-1, 0, 0.4f}, {0, 0, 1}},
                      SlideCase{Direction::None, {0.4f, 0, 0.4f}, {0.4f, 0, 0.4f}}));

// In a corner the slide along one boundary leads straight into the other, so both restrictions
// have to be held together. Keeping only the latest would let the flyer slip out along the first.
TEST_F(FlightPowerTest, ACornerHoldsTheFlyerOnBothSides) {
    Player& runner = MakePlayer("Runner", {30.0f, 0.0f, 80.0f});
    FlightPower& flight = AddFlight(runner);
    // The faces follow from centre minus half size: 43 - 5 = 38 and 95 - 5 = 90. The volumes
    // overlap beyond both faces, so the corner has no gap. The runner starts 8 and 10 units short
    // of them.
    Boundary(Edge::Sides, {43.0f, 5.0f, 0.0f}, {10.0f, 40.0f, 200.0f});  // right sideline from x = 38
    Boundary(Edge::Ends, {0.0f, 5.0f, 95.0f}, {96.0f, 40.0f, 10.0f});    // top end line from z = 90
    flight.EnableFlight();
    test.Step(40);

    // Up and to the right, into the corner, for the rest of the flight.
    test.Script().At(NextFrame()).Axis("Horizontal", 1.0f).Axis("Vertical", 1.0f);
    // With the climb that makes 140 frames, about 2.3 s, so he has time to reach the corner and is
    // still within the three-second flight.
    test.Step(100);
    ASSERT_TRUE(flight.PowerActive());
    EXPECT_EQ(flight.RestrictionCount(), 2);
    EXPECT_TRUE(flight.IsRestricted(Direction::Right));
    EXPECT_TRUE(flight.IsRestricted(Direction::Up));
    const glm::vec3 held = runner.GetTransform().Position();
    // The limits lie 0.6 beyond the faces because the hold begins only on contact, once he has
    // entered the trigger.
    EXPECT_LT(held.x, 38.6f);
    EXPECT_LT(held.z, 90.6f);
    // The push is still on during these frames, so a position unchanged to a thousandth means
    // held, not merely slow.
    test.Step(20);
    EXPECT_NEAR(runner.GetTransform().Position().x, held.x, 1e-3f) << "not out through the side";
    EXPECT_NEAR(runner.GetTransform().Position().z, held.z, 1e-3f) << "not out through the end";

    // Back down out of the end volume only: the sideline still holds.
    test.Script().At(NextFrame()).Axis("Horizontal", 0.0f).Axis("Vertical", -1.0f);
    test.Step(20);
    // Pushing right against the sideline becomes a slide towards +z, back to the end line. Ten
    // frames of it undo only part of the twenty-frame retreat, so Up stays free.
    test.Script().At(NextFrame()).Axis("Horizontal", 1.0f).Axis("Vertical", 0.0f);
    test.Step(10);
    EXPECT_EQ(flight.RestrictionCount(), 1);
    EXPECT_TRUE(flight.IsRestricted(Direction::Right));
    EXPECT_FALSE(flight.IsRestricted(Direction::Up));
    EXPECT_LT(runner.GetTransform().Position().x, 38.6f);
}

// Contacts are counted per volume. Two colliders enter, so two hits with Edge::None are needed
// before the direction is free; releasing on the first would let him out while part of him is
// still inside. The calls are made by hand, so the count does not depend on physics.
TEST_F(FlightPowerTest, AVolumeHoldsUntilTheLastOfTheFlyersCollidersHasLeft) {
    Player& runner = MakePlayer("Runner");
    FlightPower& flight = AddFlight(runner);
    FieldBoundary& side = Boundary(Edge::Sides, {43.0f, 5.0f, 0.0f}, {10.0f, 40.0f, 200.0f});
    const glm::vec3 at = side.GetTransform().Position();
    flight.BoundaryHit(side, Edge::Sides, at);  // the body
    flight.BoundaryHit(side, Edge::Sides, at);  // the shadow
    flight.BoundaryHit(side, Edge::None, at);
    EXPECT_TRUE(flight.IsRestricted(Direction::Right));
    flight.BoundaryHit(side, Edge::None, at);
    EXPECT_FALSE(flight.IsRestricted(Direction::Right));
    EXPECT_EQ(flight.RestrictionCount(), 0);
}

// Builds barriers by hand, without the system, so a test can choose depth, height and width
// freely.
class FieldBarrierTest : public PowerTesting::PowerFixture {
protected:
    // A barrier of two pylons `width` apart at height `height` and depth `z`.
    FieldBarrier& MakeBarrier(float z, float height = FieldBarrier::RAISED_HEIGHT, float width = 10.0f) {
        Engine::SceneObject& barrier = test->CreateObject("Barrier");
        // The object stays inactive until both pylons are set, so the barrier component never
        // becomes active without its two ends. Initialize follows activation and receives the beam
        // and spark templates.
        barrier.SetActive(false);
        barrier.GetTransform().SetPosition({0.0f, height, z});
        FieldBarrierPylon* pylons[2];
        for (int i = 0; i < 2; ++i) {
            Engine::SceneObject& pylon = test->CreateObject(i ? "Pylon B" : "Pylon A", &barrier.GetTransform());
            // The pylons are children placed at plus and minus half the width, -5 and 5 by
            // default, so the barrier's own position is the middle of the beam.
            pylon.GetTransform().SetLocalPosition({i ? width / 2 : -width / 2, 0.0f, 0.0f});
            pylons[i] = pylon.AddComponent<FieldBarrierPylon>();
        }
        auto* component = barrier.AddComponent<FieldBarrier>();
        component->SetPylons(pylons[0], pylons[1]);
        barrier.SetActive(true);
        component->Initialize(nullptr, nullptr, Engine::Resources::Load<Engine::Template>(PowersTemplates::BarrierBeamPath),
                              Engine::Resources::Load<Engine::Template>(PowersTemplates::BarrierSparksPath));
        return *component;
    }
};

TEST_F(FieldBarrierTest, BarrierHeightAndShiftRules) {
    // A height of 0.5 is left as it is, while 3.0 ends at RAISED_HEIGHT.
    EXPECT_FLOAT_EQ(MakeBarrier(0.0f, 0.5f).GetTransform().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(MakeBarrier(0.0f, 3.0f).GetTransform().Position().y, FieldBarrier::RAISED_HEIGHT);

    struct Case {
        float barrierZ;
        float scrimmageZ;
        float expectedZ;
    };
    // With the line at 20, barriers at 24 and 12 are less than 10 away and move to 20 - 10 = 10,
    // whichever side they were on. Those at 32 and 30 stay, so a distance of exactly 10 counts as
    // clear.
    for (const Case c : {Case{24.0f, 20.0f, 10.0f}, Case{32.0f, 20.0f, 32.0f}, Case{12.0f, 20.0f, 10.0f}, Case{30.0f, 20.0f, 30.0f}}) {
        FieldBarrier& barrier = MakeBarrier(c.barrierZ);
        barrier.ShiftIfOverlapping({5.0f, 0.0f, c.scrimmageZ});
        EXPECT_FLOAT_EQ(barrier.GetTransform().Position().z, c.expectedZ) << c.barrierZ;
        // The beam has its own end points, so moving the barrier's transform alone would leave it
        // drawn at the old depth.
        EXPECT_FLOAT_EQ(barrier.Beam()->startPoint.z, c.expectedZ) << "the beam follows";
    }
}

TEST_F(FieldBarrierTest, BeamShocksAFlyerOutOfTheAirOnlyWhileItShocks) {
    FieldBarrier& barrier = MakeBarrier(20.0f);
    // Standing at the barrier's depth and midway between its pylons, he climbs and hovers within
    // the beam's span.
    Player& runner = MakePlayer("Runner", {0.0f, 0.0f, 20.0f});
    auto* flight = runner.GetSceneObject().AddComponent<FlightPower>();
    flight->Init();
    flight->SetPowerEnabled(true);
    flight->EnableFlight();
    test.Step(45);
    ASSERT_NEAR(Height(runner), FlightPower::FLIGHT_ALTITUDE, 0.01f);
    EXPECT_TRUE(flight->PowerActive()) << "the barrier is off between plays";

    // He is already there when shocking is switched on, and one frame must be enough. A test made
    // only at the moment of entry would miss him.
    barrier.willShockPlayers = true;
    test.Step(1);
    EXPECT_FALSE(flight->PowerActive());
    EXPECT_EQ(runner.animState(), Character::AnimState::Zapped);
    EXPECT_FALSE(runner.physicsObj()->IsActiveSelf());
    // The shock ends the flight at once but not the fall: he needs frames to come down, and the
    // landing must not replace the zapped animation.
    test.Step(45);
    EXPECT_NEAR(Height(runner), 0.0f, 0.01f);
    EXPECT_EQ(runner.animState(), Character::AnimState::Zapped) << "lands zapped";
}

// Loads the real template, so group contents, pylon spacing and the number of barriers come from
// the resource and a change there can fail this test.
TEST_F(FieldBarrierTest, SystemSwitchesOnTheLevelsGroupAndShocksItsBarriers) {
    Engine::SceneObject* object =
        test->Instantiate(Engine::Resources::Load<Engine::Template>(PowersTemplates::FieldBarrierSystemPath));
    auto* system = object->GetComponent<FieldBarrierSystem>();
    ASSERT_NE(system, nullptr);
    system->SetupForChallengeLevel(nullptr, nullptr, SuperheroModeDifficulty::Level3);
    EXPECT_TRUE(system->LevelBarriers(SuperheroModeDifficulty::Level3)->IsActiveSelf());
    EXPECT_FALSE(system->LevelBarriers(SuperheroModeDifficulty::Level1)->IsActiveSelf());
    ASSERT_EQ(system->ActiveBarriers().size(), 3u);
    // One frame runs before the beams and obstacles are inspected.
    test.Step(1);
    for (const auto& barrier : system->ActiveBarriers()) {
        EXPECT_NE(barrier->Beam(), nullptr);
        const auto* obstacle = barrier->GetComponent<Engine::NavObstacle>();
        ASSERT_NE(obstacle, nullptr);
        // The absolute value makes the span independent of which pylon is on the left. Local
        // positions suffice because both are read relative to their barrier.
        const float span = std::abs(barrier->PylonB()->GetTransform().LocalPosition().x -
                                    barrier->PylonA()->GetTransform().LocalPosition().x);
        EXPECT_FLOAT_EQ(obstacle->Size().x, span) << "the obstacle spans the pylons";
        EXPECT_FLOAT_EQ(obstacle->Size().z, 1.0f) << "and is at least 1 deep";
        EXPECT_FLOAT_EQ(barrier->GetTransform().Position().y, FieldBarrier::RAISED_HEIGHT);
    }
    system->SetBarriersWillShock(true);
    for (const auto& barrier : system->ActiveBarriers()) EXPECT_TRUE(barrier->willShockPlayers);
    // The same shift rule as for single barriers, now through the system: with the line at 25 the
    // second barrier ends at 25 - 10 = 15.
    system->ValidateBarrierPositions({0.0f, 0.0f, 25.0f});
    EXPECT_FLOAT_EQ(system->ActiveBarriers()[1]->GetTransform().Position().z, 15.0f);
}

} // namespace
