/*
 * Checks how a landing target's size sets its scale, hit radius and points, and how moving it
 * doubles those points. A target is made from the template and sized with Initialize before
 * anything else is asked of it; StartMovement then needs scene steps to carry it to its point. The
 * moving flag, which decides the doubling, is cleared by arriving or by a new Initialize, but not
 * by StopMovement. Several tests rest on that difference.
 */
#include "game/core/props/LandingTarget.h"

#include "engine/core/Bounds.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/props/templates/PropsTemplates.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Zorvex::Project {
namespace {

using Size = LandingTarget::Size;

class LandingTargetTest : public ::testing::Test {
protected:
    // Runs before each test, since Make loads the target from the templates registered here.
    LandingTargetTest() { PropsTemplates::Register(scene->Service<Engine::ResourceStore>()); }

    // Creates another target on each call and leaves the earlier ones in the scene. The target is
    // turned before it is sized because the hit radius is tied to world bounds, which depend on
    // the rotation.
    LandingTarget& Make(Size size) {
        Engine::SceneObject* object =
            scene->Instantiate(Engine::Resources::LoadTemplate(AssetPaths::Game::Props::LandingTarget));
        object->GetTransform().SetEulerAngles(glm::vec3(90, 0, 0));  // laid flat, as the ball machine does
        auto* target = object->GetComponent<LandingTarget>();
        target->Initialize(size);
        return *target;
    }

    TestSupport::TestScene scene;
};

TEST_F(LandingTargetTest, SizesScaleTheDiscAndItsHitRadius) {
    struct Case {
        Size size;
        float scale;
        int points;
    };
    // Each halving of the scale doubles the points. Large has to come first, because the later
    // rows compare their radius with the one saved from it.
    const Case cases[] = {{Size::Large, 1.0f, 25}, {Size::Medium, 0.5f, 50}, {Size::Small, 0.25f, 100}};
    float largeRadius = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.size));
        LandingTarget& target = Make(c.size);
        const glm::vec3 scale = target.GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale);
        EXPECT_FLOAT_EQ(scale.y, c.scale);
        // The smaller sizes have a fixed z scale of 10 and do not shrink in that direction; the z
        // scale of Large is left unchecked.
        if (c.size != Size::Large) {
            EXPECT_FLOAT_EQ(scale.z, 10.0f);
        }
        const auto* renderer = target.GetSceneObject().GetComponent<Engine::MeshRenderer>();
        // The hit radius is 0.35 of the diagonal of the world bounds, so it follows the scale
        // without a table of its own.
        EXPECT_NEAR(target.maxDistance(), glm::length(renderer->WorldBounds().Size()) * 0.35f, 1e-4f);
        if (c.size == Size::Large) largeRadius = target.maxDistance();
        if (c.size != Size::Large) {
            EXPECT_LT(target.maxDistance(), largeRadius);
        }
        EXPECT_EQ(target.GetPointValue(), c.points);
    }
}

TEST_F(LandingTargetTest, AMovingTargetIsWorthDoubleUntilItArrives) {
    LandingTarget& target = Make(Size::Small);
    const glm::vec3 point(4, 0, 30);
    target.StartMovement(point, 0.5f);
    EXPECT_TRUE(target.IsMoving());
    EXPECT_EQ(target.GetPointValue(), 200);
    // The move takes 0.5 s, which is 30 frames, so 40 frames are enough for it to arrive and for
    // the value to fall from 200 to 100.
    scene.Step(40);
    EXPECT_FALSE(target.IsMoving());
    EXPECT_EQ(target.GetPointValue(), 100);
    EXPECT_NEAR(glm::distance(target.GetTransform().Position(), point), 0.0f, 1e-5f);
}

TEST_F(LandingTargetTest, StoppingFreezesTheTargetButKeepsTheDoubleValue) {
    LandingTarget& target = Make(Size::Large);
    target.StartMovement(glm::vec3(0, 0, 40), 1.0f);
    scene.Step(10);
    target.StopMovement();
    const glm::vec3 frozen = target.GetTransform().Position();
    scene.Step(60);
    EXPECT_EQ(target.GetTransform().Position(), frozen);
    // The flag means that a movement was started and has not arrived, not that the target is
    // changing place. A target stopped on its way therefore keeps 2 × 25 = 50 points.
    EXPECT_TRUE(target.IsMoving());
    EXPECT_EQ(target.GetPointValue(), 50);
}

TEST_F(LandingTargetTest, ANewMovementReplacesTheRunningOne) {
    LandingTarget& target = Make(Size::Medium);
    target.StartMovement(glm::vec3(0, 0, 40), 0.2f);
    scene.Step(3);
    const glm::vec3 second(-10, 0, 20);
    target.StartMovement(second, 1.0f);
    // The first move needed 12 frames and 23 have passed, while the second still has 40 of its 60
    // to go. If the first were still running, it would have ended the movement here.
    scene.Step(20);  // the first would have arrived and cleared the flag by now
    EXPECT_TRUE(target.IsMoving());
    scene.Step(50);
    EXPECT_FALSE(target.IsMoving());
    EXPECT_NEAR(glm::distance(target.GetTransform().Position(), second), 0.0f, 1e-5f);
}

// A ball machine reuses its one target shot after shot: each shot sizes it afresh and it starts
// still, whatever the last shot left.
TEST_F(LandingTargetTest, AReusedTargetIsSizedAfreshAndStartsStillEachShot) {
    LandingTarget& target = Make(Size::Small);
    target.StartMovement(glm::vec3(0, 0, 40), 1.0f);
    scene.Step(5);
    target.StopMovement();
    // Makes sure that the flag really is left over from the last shot; otherwise the check after
    // Initialize would prove nothing.
    ASSERT_TRUE(target.IsMoving());

    target.Initialize(Size::Medium);
    EXPECT_FALSE(target.IsMoving());
    EXPECT_EQ(target.GetPointValue(), 50);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalScale().x, 0.5f);
    target.Initialize(Size::Large);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalScale().x, 1.0f);
    const float large = target.maxDistance();
    target.Initialize(Size::Small);
    target.Initialize(Size::Small);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalScale().x, 0.25f) << "not a quarter of a quarter";
    // The radius shrinks with the scale to a quarter even though z is scaled by 10, so the mesh
    // adds next to nothing to its bounds in that direction.
    EXPECT_NEAR(target.maxDistance(), large * 0.25f, 1e-3f);
}

TEST_F(LandingTargetTest, SetColorTintsTheMarkerAndTheTeamColour) {
    LandingTarget& target = Make(Size::Large);
    scene.Step();
    const Engine::Color red(1, 0, 0, 0.6f);
    target.SetColor(red);
    auto* renderer = target.GetSceneObject().GetComponent<Engine::MeshRenderer>();
    // The team colour goes to the third material of the mesh, so the order of the materials in the
    // template matters. The marker is a sprite on the target or one of its children.
    EXPECT_EQ(renderer->GetMaterials()[2]->GetColor("_TeamColor"), red);
    EXPECT_EQ(target.GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>()->GetColor(), red);
}

} // namespace
} // namespace Zorvex::Project
