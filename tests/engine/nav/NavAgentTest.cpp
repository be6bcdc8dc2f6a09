/*
 * Walks agents over baked navigation meshes frame by frame and checks where they end up, what path
 * they hold and how fast they move. The fixture bakes the field before each test body; a test then
 * places agents, adds or changes obstacles, sets a destination and steps the scene, reading
 * positions back from the transforms. Carving and path planning take effect as frames pass, so
 * helpers step until the obstacles are up to date or the agent has arrived. Frame counts stand for
 * time at 60 frames a second. The NavWorldTest cases build their own scenes, because they need the
 * state before a bake, another mesh or a chosen seed.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavWorld.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The games' field: a slab whose top is the surface y = 0, reaching x = +-40 and z = +-90.
class NavAgentTest : public ::testing::Test {
protected:
    // A failed bake here is fatal, so gtest skips the test body instead of running it without a
    // mesh.
    void SetUp() override {
        auto& field = Scene().CreateObject("Field");
        field.AddComponent<NavSource>()->SetBox(glm::vec3(0, -0.1f, 0), glm::vec3(80, 0.2f, 180));
        ASSERT_TRUE(World().Bake());
    }

    // The return type is qualified because the method's own name hides the type Scene inside this
    // class.
    Engine::Scene& Scene() { return _test.GetScene(); }
    NavWorld& World() { return Scene().Service<NavWorld>(); }

    // The position is written before the component is added, so the agent is placed on the mesh
    // there at once; tests rely on that without a step in between.
    NavAgent& MakeAgent(const glm::vec3& at, const std::string& name = "Agent") {
        auto& o = Scene().CreateObject(name);
        o.GetTransform().SetPosition(at);
        return *o.AddComponent<NavAgent>();
    }

    // A wall across the field at z = 0 from x = -10 to 10, carved before the test goes on.
    NavObstacle& MakeWall() {
        // Centred at y = 0.5 and one unit high, the wall stands on the surface and covers z from
        // -0.5 to 0.5. Waiting for the carve steps the whole scene, so agents that already have a
        // destination keep walking meanwhile.
        auto& o = Scene().CreateObject("Wall");
        o.GetTransform().SetPosition(glm::vec3(0, 0.5f, 0));
        auto* wall = o.AddComponent<NavObstacle>();
        wall->SetSize(glm::vec3(20, 1, 1));
        _test.RunUntil([&] { return World().ObstaclesUpToDate(); }, 30, "the wall carved");
        return *wall;
    }

    // Arrived as the game tests it: no path pending, within the stopping distance, halted.
    static bool Arrived(const NavAgent& a) {
        // The pending check comes first because right after SetDestination the new path is not
        // there yet. An agent without a path counts as halted whatever its velocity.
        return !a.PathPending() && a.RemainingDistance() <= a.StoppingDistance() &&
               (!a.HasPath() || glm::length(a.Velocity()) < 0.05f);
    }

    // gtest constructs the fixture anew for each test, so objects, log and clock are not shared
    // between tests.
    TestSupport::TestScene _test;
};

TEST_F(NavAgentTest, GoesAroundAnObstacleAndStopsWithinItsStoppingDistance) {
    MakeWall();
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, -15));
    // Large enough that stopping short can be told apart from reaching the goal in the distance
    // checks below.
    agent.SetStoppingDistance(1.5f);
    const glm::vec3 goal(0, 0, 15);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.PathPending());

    bool crossedBeside = false;
    float lastZ = agent.GetTransform().Position().z;
    // The bound of 1200 frames is 20 seconds; an agent that never arrives leaves the loop and
    // fails the assertion after it.
    for (int frame = 0; frame < 1200 && !Arrived(agent); ++frame) {
        _test.Step();
        const glm::vec3 p = agent.GetTransform().Position();
        // A change of sign in z marks the crossing of the wall's line. From z = -0.02 to 0.03 at x
        // = 10.6 it counts as beside the wall, at x = 4 it does not. A later crossing overwrites
        // the result.
        if ((lastZ < 0.0f) != (p.z < 0.0f)) crossedBeside = std::abs(p.x) >= 10.0f;
        EXPECT_FALSE(std::abs(p.x) < 10.0f && std::abs(p.z) < 0.5f) << "inside the wall at frame " << frame;
        lastZ = p.z;
    }
    ASSERT_TRUE(Arrived(agent));
    EXPECT_TRUE(crossedBeside);
    // Arriving does not drop the path, which is why Arrived also looks at the velocity.
    EXPECT_TRUE(agent.HasPath());
    const glm::vec3 p = agent.GetTransform().Position();
    // Together the two bounds put the agent between 0.5 and 1.6 units from the goal.
    EXPECT_LE(glm::length(p - goal), agent.StoppingDistance() + 0.1f);
    EXPECT_GT(glm::length(p - goal), 0.5f) << "it stops at the stopping distance, not at the goal";

    // It holds there.
    _test.Step(60);
    EXPECT_LT(glm::length(agent.GetTransform().Position() - p), 0.05f);
}

TEST_F(NavAgentTest, AnObstacleCarvedOnTheWayMakesTheAgentPlanAgain) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, -15));
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, 15)));
    // Ten frames set the agent walking on the straight path through x = 0, which the wall then
    // cuts.
    _test.Step(10);
    NavObstacle& wall = MakeWall();
    EXPECT_TRUE(wall.IsCarved());
    bool crossedBeside = false;
    // Read after MakeWall, since the agent moved during the frames spent on carving.
    float lastZ = agent.GetTransform().Position().z;
    ASSERT_TRUE(_test.RunUntil(
        [&] {
            const glm::vec3 p = agent.GetTransform().Position();
            if ((lastZ < 0.0f) != (p.z < 0.0f)) crossedBeside = std::abs(p.x) >= 10.0f;
            lastZ = p.z;
            return Arrived(agent);
        },
        1200, "arrival"));
    EXPECT_TRUE(crossedBeside);

    // Narrowed, then switched off: the way back runs closer to the middle each time.
    struct Change {
        // The change to the wall, and the range in which the agent's distance from x = 0 must lie
        // as it crosses z = 0.
        std::function<void()> apply;
        float minAbsX, maxAbsX;
    };
    // The changes build on each other, so their order matters. A wall 2 wide reaches x = 1, so the
    // crossing lies between 1 and 3; with the wall off, the straight way through the middle is
    // open and 1 is the upper bound.
    const Change changes[] = {
        {[&] { wall.SetSize(glm::vec3(2, 1, 1)); }, 1.0f, 3.0f},
        {[&] { wall.SetEnabled(false); }, 0.0f, 1.0f},
    };
    // The agent stands near z = 15 by now, so the first way back leads to -15 and the second to 15
    // again.
    float goalZ = -15.0f;
    for (const Change& change : changes) {
        // Change, wait, then ask for the path: a destination set before the carve is done could be
        // planned on the old mesh.
        change.apply();
        _test.RunUntil([&] { return World().ObstaclesUpToDate(); }, 30, "the wall re-carved");
        ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, goalZ)));
        // Below both lower bounds, so a walk in which no crossing was seen fails the check.
        float absXAtCrossing = -1.0f;
        lastZ = agent.GetTransform().Position().z;
        ASSERT_TRUE(_test.RunUntil(
            [&] {
                const glm::vec3 p = agent.GetTransform().Position();
                if ((lastZ < 0.0f) != (p.z < 0.0f)) absXAtCrossing = std::abs(p.x);
                lastZ = p.z;
                return Arrived(agent);
            },
            1200, "the way back"));
        EXPECT_GE(absXAtCrossing, change.minAbsX);
        EXPECT_LE(absXAtCrossing, change.maxAbsX);
        goalZ = -goalZ;
    }
}

TEST_F(NavAgentTest, AnObstacleCarvesAlongItsObjectsTurn) {
    // The wall is first carved straight and only then turned, so the test also covers carving
    // again after a rotation with no change of size.
    NavObstacle& wall = MakeWall();
    wall.GetTransform().SetRotation(Math::Euler(0, 45, 0));
    _test.RunUntil([&] { return World().ObstaclesUpToDate(); }, 30, "the wall turned");
    // The points asked about lie in the plane of the surface, so the distance to the nearest mesh
    // point tells how deep in a hole they are. Finding no mesh near counts as carved too.
    const auto carved = [&](const glm::vec3& p) {
        glm::vec3 onMesh;
        return !World().NearestPoint(p, onMesh) || glm::length(onMesh - p) > 0.5f;
    };
    // Eight units along the turned wall is about 5.66 on both x and z, on its midline and two
    // units short of its end. The mirrored point and the point on the unturned line must be
    // walkable again.
    EXPECT_TRUE(carved(Math::Euler(0, 45, 0) * glm::vec3(8, 0, 0)));
    EXPECT_FALSE(carved(Math::Euler(0, -45, 0) * glm::vec3(8, 0, 0)));
    EXPECT_FALSE(carved(glm::vec3(8, 0, 0)));
}

TEST_F(NavAgentTest, ChasingATargetSetEveryFrameCatchesItAroundTheObstacle) {
    MakeWall();
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, -10));
    // On the far side of the wall and past its left end. Moving 1.5 units a second, it gets from x
    // = -15 to 7.5 in the 900 frames, so the best way round may change during the chase.
    glm::vec3 target(-15, 0, 10);
    bool caught = false;
    for (int frame = 0; frame < 900 && !caught; ++frame) {
        target.x += 1.5f / 60.0f;
        // Asked again each frame on purpose: a new request must not stop the agent while its path
        // is being planned, or it would never get going.
        ASSERT_TRUE(agent.SetDestination(target)) << "frame " << frame;
        _test.Step();
        const glm::vec3 p = agent.GetTransform().Position();
        EXPECT_FALSE(std::abs(p.x) < 10.0f && std::abs(p.z) < 0.5f) << "inside the wall at frame " << frame;
        caught = glm::length(p - target) < 1.0f;
    }
    EXPECT_TRUE(caught);
}

// One way of moving the agent from outside: through its own transform, or through that of its
// parent.
struct WarpCase {
    const char* name;
    bool moveParent;
};

// Joins the field fixture with the parameter access, so the test body can use both MakeAgent and
// GetParam.
class NavAgentWarpTest : public NavAgentTest, public ::testing::WithParamInterface<WarpCase> {};

TEST_P(NavAgentWarpTest, ATransformWriteWarpsTheAgentAndDropsItsPath) {
    auto& holder = Scene().CreateObject("Holder");
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, 0));
    agent.GetTransform().SetParent(&holder.GetTransform());
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, 40)));
    _test.Step(30);
    // Makes sure the agent is under way, so that the path dropped later was really being followed.
    ASSERT_GT(agent.GetTransform().Position().z, 1.0f);

    const glm::vec3 target(20, 0, -30);
    if (GetParam().moveParent) {
        // The holder still stands at the origin, so its new position is the offset the agent
        // needs. With the agent at (0, 0, 2) the holder goes to (20, 0, -32), which puts the agent
        // at (20, 0, -30).
        holder.GetTransform().SetPosition(target - agent.GetTransform().Position());
    } else {
        agent.GetTransform().SetPosition(target);
    }
    // The write is noticed during the step, so path and next position are checked after it.
    _test.Step();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::length(agent.GetTransform().Position() - target), 0.01f);
    EXPECT_LT(glm::length(agent.NextPosition() - target), 0.01f);
    _test.Step(30);
    EXPECT_LT(glm::length(agent.GetTransform().Position() - target), 0.01f) << "it stays where it was put";

    // A write and a destination in the same frame: it sets out from where it was put.
    const glm::vec3 start(-20, 0, 10);
    // Given in world space, so it holds in the parent case too, where the holder has been moved by
    // now.
    agent.GetTransform().SetPosition(start);
    ASSERT_TRUE(agent.SetDestination(glm::vec3(-20, 0, 30)));
    _test.Step();
    // The half unit leaves room for the first frame of walking, while a start from the earlier
    // place would be over 40 units off.
    EXPECT_LT(glm::length(agent.GetTransform().Position() - start), 0.5f);
    EXPECT_TRUE(agent.HasPath());
}

// The case names become part of the test names, where gtest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Writes, NavAgentWarpTest,
                         ::testing::Values(WarpCase{"OwnTransform", false}, WarpCase{"ParentMoved", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgentTest, WarpSnapsToTheMeshAndRefusesPlacesFarFromIt) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, 0));
    EXPECT_TRUE(agent.IsOnNavMesh());
    // One unit above the surface is near enough to snap down to it.
    EXPECT_TRUE(agent.Warp(glm::vec3(5, 1.0f, 5)));
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.25f);
    // The point lies 460 units past the field's side. A refused warp leaves the agent off the
    // mesh, so the next destination is refused although it is a good one, until a warp back
    // succeeds.
    EXPECT_FALSE(agent.Warp(glm::vec3(500, 0, 0)));
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(glm::vec3(0, 0, 0)));
    EXPECT_TRUE(agent.Warp(glm::vec3(0, 0, 0)));
    EXPECT_FALSE(agent.SetDestination(glm::vec3(0, 0, 500))) << "no mesh near the destination";
}

TEST_F(NavAgentTest, RadiusChangedAtRunTimeKeepsNeighboursApart) {
    // Neither agent gets a destination, so what moves them during the steps is their pushing each
    // other apart.
    NavAgent& a = MakeAgent(glm::vec3(0, 0, 0), "A");
    NavAgent& b = MakeAgent(glm::vec3(0.2f, 0, 0), "B");
    const auto gap = [&] { return glm::length(a.GetTransform().Position() - b.GetTransform().Position()); };
    // Growing and then shrinking covers both directions. The gaps expected are 1.0, 3.0 and 0.6,
    // each within a tenth of the radius.
    for (const float radius : {0.5f, 1.5f, 0.3f}) {
        a.SetRadius(radius);
        b.SetRadius(radius);
        EXPECT_FLOAT_EQ(a.Radius(), radius);
        // Pushed apart to the sum of the radii; closer agents are brought together for a smaller one.
        b.Warp(a.GetTransform().Position() + glm::vec3(0.2f, 0, 0));
        _test.Step(120);
        EXPECT_NEAR(gap(), 2.0f * radius, 0.1f * radius) << "radius " << radius;
    }
}

// An agent of no radius (a ghost walking through the others) still walks its way.
TEST_F(NavAgentTest, AnAgentWithoutARadiusStillReachesItsDestination) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, -15));
    // Stands five units beside the straight way, so there is another agent around without its
    // blocking the walk.
    MakeAgent(glm::vec3(5, 0, 0), "Bystander");
    agent.SetRadius(0.0f);
    // Compared exactly, because zero must be kept and not raised to some smallest radius.
    EXPECT_EQ(agent.Radius(), 0.0f);
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, 15)));
    EXPECT_TRUE(_test.RunUntil([&] { return agent.GetTransform().Position().z > 14.0f; }, 1200, "the destination"));
}

TEST_F(NavAgentTest, StoppedItHoldsItsPathAndResumingGoesOn) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, -30));
    const glm::vec3 goal(0, 0, 30);
    ASSERT_TRUE(agent.SetDestination(goal));
    _test.Step(60);
    // Without this, an agent that had never started would pass the halting checks below.
    ASSERT_GT(glm::length(agent.Velocity()), 1.0f);

    agent.SetStopped(true);
    EXPECT_TRUE(agent.IsStopped());
    // A second for braking; the position is taken only after it, so the slowdown does not count as
    // drifting.
    _test.Step(60);
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
    const glm::vec3 held = agent.GetTransform().Position();
    _test.Step(30);
    EXPECT_LT(glm::length(agent.GetTransform().Position() - held), 0.01f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(glm::length(agent.Destination() - goal), 0.01f);
    // The way is straight along x = 0, so the remaining path is the difference in z: held at z =
    // -26, it is 56.
    EXPECT_NEAR(agent.RemainingDistance(), goal.z - held.z, 0.1f);

    agent.SetStopped(false);
    ASSERT_TRUE(_test.RunUntil([&] { return Arrived(agent); }, 1200, "arrival after resuming"));
    EXPECT_LT(glm::length(agent.GetTransform().Position() - goal), 0.3f);
}

TEST_F(NavAgentTest, VelocitySetToZeroHaltsAtOnce) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, -30));
    // At 60 frames a second this allows a change of about 16.7 units a second per frame, so full
    // speed is reached well within the 30 frames.
    agent.SetAcceleration(1000.0f);
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, 30)));
    _test.Step(30);
    ASSERT_NEAR(glm::length(agent.Velocity()), agent.Speed(), 0.1f);
    agent.SetVelocity(glm::vec3(0.0f));
    // No step lies between the write and this check, so the velocity must change at once and not
    // by braking.
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST_F(NavAgentTest, TurnsTowardItsWayAtTheAngularSpeed) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, 0));
    agent.SetAngularSpeed(90.0f);
    agent.SetAcceleration(100.0f);
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, -40)));  // straight behind it
    glm::quat last = agent.GetTransform().Rotation();
    // 1.5 degrees, the most the agent may turn in one frame.
    const float perFrame = 90.0f / 60.0f;
    // Ninety frames cover at most 135 of the 180 degrees, so the agent is still turning while the
    // rate is checked. The 40 frames after them bring the total to 130, ten more than the half
    // turn takes.
    for (int frame = 0; frame < 90; ++frame) {
        _test.Step();
        const glm::quat now = agent.GetTransform().Rotation();
        EXPECT_LE(Math::Angle(last, now), perFrame + 0.01f) << "frame " << frame;
        last = now;
    }
    // Two seconds at 90 degrees a second cover the half turn.
    _test.Step(40);
    EXPECT_LT(Math::Angle(agent.GetTransform().Forward(), glm::vec3(0, 0, -1)), 2.0f);

    // The new destination lies off to the side, so an agent that still turned with its way would
    // change its rotation.
    agent.SetUpdateRotation(false);
    ASSERT_TRUE(agent.SetDestination(glm::vec3(30, 0, -40)));
    const glm::quat fixed = agent.GetTransform().Rotation();
    _test.Step(60);
    EXPECT_TRUE(Math::ApproxEqual(agent.GetTransform().Rotation(), fixed));
}

TEST_F(NavAgentTest, NextPositionWrittenMovesAlongTheSurfaceAndKeepsThePath) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, 0));
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, 40)));
    // Lets the path be planned first, so there is one to keep.
    _test.Step();
    agent.SetNextPosition(glm::vec3(3, 0, 0));
    // Both the agent's own position and the transform follow at once, before the next step.
    EXPECT_NEAR(agent.NextPosition().x, 3.0f, 0.01f);
    EXPECT_NEAR(agent.GetTransform().Position().x, 3.0f, 0.01f);
    // The step would take a foreign transform write for a warp and drop the path; one that came
    // through SetNextPosition must not count as such.
    _test.Step();
    EXPECT_TRUE(agent.HasPath()) << "a belt moves the agent; it does not warp it";
    EXPECT_NEAR(agent.GetTransform().Position().x, 3.0f, 0.2f);

    agent.SetNextPosition(glm::vec3(100, 0, 0));  // past the field's side
    // The move ends at the mesh border, which may lie somewhat inside the slab's side at x = 40,
    // hence the range from 38 to 40.
    EXPECT_LE(agent.NextPosition().x, 40.0f);
    EXPECT_GT(agent.NextPosition().x, 38.0f);
}

TEST_F(NavAgentTest, StepsOnScaledTimeAndOnlyWhileEnabled) {
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, 0));
    const glm::vec3 placed = agent.GetTransform().Position();
    EXPECT_LT(glm::length(placed), 0.01f);
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, 40)));
    Scene().GetTime().setTimeScale(0.0f);
    _test.Step(30);
    // Exact equality: at time scale zero not even a rounding-sized move is allowed. The
    // destination set before the pause still takes effect once time runs again.
    EXPECT_EQ(agent.GetTransform().Position(), placed);
    Scene().GetTime().setTimeScale(1.0f);
    _test.Step(30);
    const glm::vec3 moved = agent.GetTransform().Position();
    EXPECT_GT(moved.z, 1.0f);

    // Disabling takes the agent off the mesh at once and leaves the transform alone; enabling
    // places it again where it stands.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    _test.Step(30);
    EXPECT_EQ(agent.GetTransform().Position(), moved);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath()) << "placed again without a path";
}

TEST(NavWorldTest, BakingWithoutSourcesFailsAndAgentsWaitForAMesh) {
    TestSupport::TestScene test;
    auto& o = test->CreateObject("Agent");
    NavAgent* agent = o.AddComponent<NavAgent>();
    // Adding an agent before there is a mesh is allowed; it stays unplaced until a bake succeeds.
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(test->Service<NavWorld>().Bake());
    EXPECT_FALSE(test->Service<NavWorld>().IsBaked());

    test->CreateObject("Field").AddComponent<NavSource>()->SetBox(glm::vec3(0, -0.1f, 0), glm::vec3(20, 0.2f, 20));
    ASSERT_TRUE(test->Service<NavWorld>().Bake());
    // No step is needed: the bake itself places the waiting agent.
    EXPECT_TRUE(agent->IsOnNavMesh()) << "an agent made before the bake is placed by it";
}

TEST(NavWorldTest, BakesAMeshSourceAndRefusesBrokenMeshes) {
    TestSupport::TestScene test;
    auto& ground = test->CreateObject("Ground");
    // Far from the origin and raised, so a bake that ignored the object's transform would put the
    // mesh in the wrong place.
    ground.GetTransform().SetPosition(glm::vec3(100, 2, 0));
    auto* source = ground.AddComponent<NavSource>();
    // A 20 x 20 quad in local space, wound to face up.
    source->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    ASSERT_EQ(source->GetShape(), NavSource::Shape::Mesh);
    // Refused because index 1 has no vertex. The next one is refused because two indices do not
    // make a triangle. Each logs one error and leaves the six indices of the quad in place.
    source->SetMesh({{0, 0, 0}}, {0, 0, 1});
    source->SetMesh({{0, 0, 0}}, {0, 0});
    EXPECT_EQ(source->Indices().size(), 6u) << "broken meshes leave the last good one";
    EXPECT_EQ(test.Log().Count(LogLevel::Error), 2);
    ASSERT_TRUE(test->Service<NavWorld>().Bake());

    auto& o = test->CreateObject("Agent");
    // Inside the moved quad, which covers x from 90 to 110 and z from -10 to 10; the origin tried
    // below is 90 units from its edge.
    o.GetTransform().SetPosition(glm::vec3(105, 2, 5));
    NavAgent* agent = o.AddComponent<NavAgent>();
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->GetTransform().Position().y, 2.0f, 0.05f);
    EXPECT_FALSE(agent->Warp(glm::vec3(0, 0, 0))) << "the quad moved with its object";
}

// Same seed, same run: every agent at the same place in every frame.
std::vector<glm::vec3> SeededRun(uint64_t seed) {
    // The seed goes to the scene, and the draws below come from the scene's own generator, so
    // start positions and destinations follow from it.
    TestSupport::TestScene test(seed);
    test->CreateObject("Field").AddComponent<NavSource>()->SetBox(glm::vec3(0, -0.1f, 0), glm::vec3(80, 0.2f, 180));
    EXPECT_TRUE(test->Service<NavWorld>().Bake());
    auto& wall = test->CreateObject("Wall");
    wall.GetTransform().SetPosition(glm::vec3(0, 0.5f, 0));
    // The carve is not waited for, so the frame in which it lands is part of what must repeat.
    wall.AddComponent<NavObstacle>()->SetSize(glm::vec3(20, 1, 1));
    std::vector<NavAgent*> agents;
    Random& random = test->GetRandom().Default();
    for (int i = 0; i < 8; ++i) {
        auto& o = test->CreateObject("Agent" + std::to_string(i));
        o.GetTransform().SetPosition(glm::vec3(random.Range(-30.0f, 30.0f), 0, random.Range(-60.0f, -10.0f)));
        agents.push_back(o.AddComponent<NavAgent>());
    }
    std::vector<glm::vec3> trace;
    for (int frame = 0; frame < 300; ++frame) {
        // New destinations at frames 0, 60, 120, 180 and 240, so agents are sent off again in
        // mid-walk.
        if (frame % 60 == 0)
            for (NavAgent* a : agents) a->SetDestination(glm::vec3(random.Range(-30.0f, 30.0f), 0, random.Range(-60.0f, 60.0f)));
        test.Step();
        for (NavAgent* a : agents) trace.push_back(a->GetTransform().Position());
    }
    return trace;
}

TEST(NavWorldTest, TheSameSeededRunTwiceGivesIdenticalPositions) {
    const auto first = SeededRun(7);
    const auto second = SeededRun(7);
    ASSERT_EQ(first.size(), second.size());
    // Compared bit for bit, stopping at the first difference. With eight agents a frame, sample 17
    // is agent 1 in frame 2.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
    EXPECT_NE(first, SeededRun(8)) << "the seed does steer the run";
}

} // namespace

namespace {

// Steering into the field's edge asks for a destination off the mesh every frame: it is refused
// each time, told once, and told again only after a destination on the mesh.
TEST_F(NavAgentTest, ADestinationOffTheMeshIsRefusedAndToldOnceUntilOneOnTheMeshIsSet) {
    // Ten units inside the field's end at z = 90; the destination asked for lies 110 units beyond
    // that end.
    NavAgent& agent = MakeAgent(glm::vec3(0, 0, 80));
    _test.GetScene().Step();
    constexpr const char* Told = "no navigation mesh near the destination";
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_FALSE(agent.SetDestination(glm::vec3(0, 0, 200)));
        _test.GetScene().Step();
    }
    // Thirty refusals, one message: the return value reports each failure, the log just the first
    // of a row.
    EXPECT_EQ(_test.Log().Count(Told), 1);
    // An accepted destination ends the row, so the refusal right after it is logged again, even
    // without a step between them.
    ASSERT_TRUE(agent.SetDestination(glm::vec3(0, 0, 70)));
    EXPECT_FALSE(agent.SetDestination(glm::vec3(0, 0, 200)));
    EXPECT_EQ(_test.Log().Count(Told), 2);
}

} // namespace
