/*
 * Checks ray casts, line casts, sphere casts and overlap queries against a small stack of
 * colliders, plus the names and bit masks of layers. The fixture stacks the colliders along the y
 * axis, so the expected distance of a downward ray is 10 minus the height of the surface it meets.
 * Tests steer what a query may see through a layer mask, a trigger option and a maximum distance,
 * then compare the names of the objects hit. Googletest builds a new fixture, and so a new scene,
 * for each test, which lets a test move or disable colliders freely.
 */
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Engine;

namespace {

constexpr int ReceiverLayer = PhysicsLayers::ReceiverLayer;

// Down the y axis from y = 10: a box on the receiver layer (top at 1.5), a trigger sphere (top at
// 3.5), a box on the ignore-ray-cast layer (top at 5.5), all over the field plane (y = 0, layer 13).
class QueryFixture : public ::testing::Test {
protected:
    // The reference is taken from the scene during construction, so scene must stay declared above
    // physics: members are initialised in declaration order.
    QueryFixture() : physics(scene.Service<Physics>()) {
        SceneObject& field = Add("field", {0, 0, 0}, PhysicsLayers::FieldLayer);
        // The plane is 10 x 10 before scaling, so it becomes 100 x 100 with its edges at 50 and
        // -50 in x and z.
        field.GetTransform().SetLocalScale({10, 1, 10});
        field.AddComponent<PlaneCollider>();
        Add("box", {0, 1, 0}, ReceiverLayer).AddComponent<BoxCollider>();
        auto* trigger = Add("trigger", {0, 3, 0}, 0).AddComponent<SphereCollider>();
        trigger->SetTrigger(true);
        Add("ignored", {0, 5, 0}, PhysicsLayers::IgnoreRaycastLayer).AddComponent<BoxCollider>();
    }
    SceneObject& Add(const std::string& name, glm::vec3 position, int layer) {
        SceneObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.SetLayer(layer);
        return o;
    }
    // A null collider gives an empty name, so a miss can be compared and printed like a hit.
    static std::string NameOf(const Collider* c) { return c ? c->GetSceneObject().Name() : ""; }

    Scene scene;
    Physics& physics;
    // The direction has length 1, so the distance of a hit equals the drop in y.
    const Ray down{{0, 10, 0}, {0, -1, 0}};
};

struct RayCase {
    const char* name;
    uint32_t mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* expected;  // "" for no hit
    // Not read when expected is empty, because the test returns before the distance checks.
    float distance;
};

class RaycastCase : public QueryFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCase, FindsTheNearestColliderTheMaskAndTriggerOptionAllow) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = physics.Raycast(down, hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(found, std::string(c.expected) != "") << NameOf(hit.collider);
    if (!found) return;
    EXPECT_EQ(NameOf(hit.collider), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // For the box this is 10 - 8.5 = 1.5, its top face.
    EXPECT_NEAR(hit.point.y, 10.0f - c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

constexpr float Unbounded = Physics::Unbounded;
constexpr auto Ignore = QueryTriggers::Ignore, Collide = QueryTriggers::Collide;

INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastCase,
    ::testing::Values(
        RayCase{"UnboundedSkipsIgnoreRaycastAndTriggers", PhysicsLayers::DefaultRaycastLayers, Ignore, Unbounded, "box", 8.5f},
        RayCase{"TriggersWhenAsked", PhysicsLayers::DefaultRaycastLayers, Collide, Unbounded, "trigger", 6.5f},
        RayCase{"AllLayersSeeIgnoreRaycast", PhysicsLayers::AllLayers, Ignore, Unbounded, "ignored", 4.5f},
        RayCase{"FieldMask", 8192u, Collide, 100.0f, "field", 10.0f},
        RayCase{"ReceiverMask", PhysicsLayers::MaskOf(ReceiverLayer), Ignore, 100.0f, "box", 8.5f},
        RayCase{"ShortOfTheBox", PhysicsLayers::DefaultRaycastLayers, Ignore, 8.0f, "", 0.0f},
        RayCase{"EmptyMask", 0u, Collide, Unbounded, "", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryFixture, LinecastStopsAtItsEnd) {
    RaycastHit hit;
    // The line ends at y = 2, above the box top at 1.5. The trigger and the ignored box it crosses
    // are skipped by default.
    EXPECT_FALSE(physics.Linecast({0, 10, 0}, {0, 2, 0}, hit));
    ASSERT_TRUE(physics.Linecast({0, 10, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(NameOf(hit.collider), "box");
    ASSERT_TRUE(physics.Linecast({0, 10, 0}, {0, 2, 0}, hit, PhysicsLayers::AllLayers, Collide));
    EXPECT_EQ(NameOf(hit.collider), "ignored");
}

TEST_F(QueryFixture, CollidersFollowTheirTransformsSizesAndEnabledFlags) {
    RaycastHit hit;
    SceneObject& box = *scene.Find("box");
    box.GetTransform().SetPosition({20, 1, 0});
    ASSERT_TRUE(physics.Raycast(down, hit));
    EXPECT_EQ(NameOf(hit.collider), "field");

    auto* trigger = scene.Find("trigger")->GetComponent<SphereCollider>();
    // Centre 3 plus radius 2 puts the top at 5.
    trigger->SetRadius(2.0f);
    ASSERT_TRUE(physics.Raycast(down, hit, Unbounded, PhysicsLayers::DefaultRaycastLayers, Collide));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    trigger->GetTransform().SetLocalScale({2, 1, 1});  // the largest axis scales the radius
    ASSERT_TRUE(physics.Raycast(down, hit, Unbounded, PhysicsLayers::DefaultRaycastLayers, Collide));
    // Radius 2 times scale 2 is 4, so the top is at 3 + 4 = 7.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    trigger->SetEnabled(false);
    ASSERT_TRUE(physics.Raycast(down, hit, Unbounded, PhysicsLayers::DefaultRaycastLayers, Collide));
    EXPECT_EQ(NameOf(hit.collider), "field");

    // Off the scaled field: the plane is 10 x 10 before its scale of 10.
    EXPECT_TRUE(physics.Raycast(Ray({49, 10, 0}, {0, -1, 0}), hit));
    // The edge is at x = 50, so 49 still hits and 51 misses.
    EXPECT_FALSE(physics.Raycast(Ray({51, 10, 0}, {0, -1, 0}), hit));
}

TEST_F(QueryFixture, RaysStartingInsideAColliderPassThroughIt) {
    RaycastHit hit;
    // The start at 3.2 is inside the trigger, which spans 2.5 to 3.5, so the box below is the
    // answer even with triggers asked for.
    ASSERT_TRUE(physics.Raycast(Ray({0, 3.2f, 0}, {0, -1, 0}), hit, Unbounded, PhysicsLayers::AllLayers, Collide));
    EXPECT_EQ(NameOf(hit.collider), "box");
    ASSERT_TRUE(physics.Raycast(Ray({0, 1.2f, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(NameOf(hit.collider), "field");
}

TEST_F(QueryFixture, CapsuleAndMeshAnswerRays) {
    SceneObject& post = Add("post", {10, 0, 0}, 0);
    post.GetTransform().SetEulerAngles({0, 0, 90});  // lying along x
    auto* capsule = post.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    SceneObject& ramp = Add("ramp", {-10, 0, 0}, 0);
    ramp.AddComponent<MeshCollider>()->SetMesh({{-1, 2, -1}, {1, 2, -1}, {0, 2, 1}}, {0, 1, 2});

    RaycastHit hit;
    // The capsule is 4 long around x = 10, so lying down it covers x = 8 to 12. Left upright it
    // would reach only to 10.5 and this ray would miss it.
    ASSERT_TRUE(physics.Raycast(Ray({11.0f, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(NameOf(hit.collider), "post");
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-2f);
    // z = 0.6 is past the radius of 0.5, and the limit of 9.9 stops the ray before the field at
    // 10.
    EXPECT_FALSE(physics.Raycast(Ray({10, 10, 0.6f}, {0, -1, 0}), hit, 9.9f));
    ASSERT_TRUE(physics.Raycast(Ray({-10, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(NameOf(hit.collider), "ramp");
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
}

TEST_F(QueryFixture, SphereCastFillsTheBufferNearestFirstOneHitEach) {
    std::array<RaycastHit, 16> hits{};
    const Ray ray({0, 10, 0}, {0, -1, 0});
    int n = physics.SphereCast(ray, 0.5f, hits, 100.0f, PhysicsLayers::AllLayers, Collide);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(NameOf(hits[0].collider), "ignored");
    EXPECT_EQ(NameOf(hits[1].collider), "trigger");
    EXPECT_EQ(NameOf(hits[2].collider), "box");
    EXPECT_EQ(NameOf(hits[3].collider), "field");
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-2f);  // the sphere's surface meets the box top at 5.5

    n = physics.SphereCast(ray, 0.5f, hits, 100.0f, PhysicsLayers::MaskOf(ReceiverLayer), Ignore);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(NameOf(hits[0].collider), "box");

    // A full buffer keeps the nearest.
    std::array<RaycastHit, 2> two{};
    // Three colliders qualify without the trigger. The field is the farthest and is dropped, and
    // the result counts the hits written.
    n = physics.SphereCast(ray, 0.5f, two, 100.0f, PhysicsLayers::AllLayers, Ignore);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(NameOf(two[0].collider), "ignored");
    EXPECT_EQ(NameOf(two[1].collider), "box");
}

TEST_F(QueryFixture, OverlapSphereListsTouchingCollidersInCreationOrder) {
    std::array<Collider*, 8> found{};
    // The sphere spans y = 1.2 to 3.2, so it meets the box (top 1.5) and the trigger (bottom 2.5),
    // which counts only when asked for.
    int n = physics.OverlapSphere({0, 2.2f, 0}, 1.0f, found);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(NameOf(found[0]), "box");
    n = physics.OverlapSphere({0, 2.2f, 0}, 1.0f, found, PhysicsLayers::AllLayers, Collide);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(NameOf(found[0]), "box");
    EXPECT_EQ(NameOf(found[1]), "trigger");
    n = physics.OverlapSphere({0, 0.2f, 0}, 0.3f, found, 8192u);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(NameOf(found[0]), "field");
    EXPECT_EQ(physics.OverlapSphere({30, 5, 30}, 1.0f, found), 0);
}

TEST(PhysicsLayers, NamesAndMasks) {
    PhysicsLayers layers;
    EXPECT_EQ(layers.NameToLayer("Field"), 13);
    EXPECT_EQ(PhysicsLayers::MaskOf(PhysicsLayers::FieldLayer), 8192u);
    EXPECT_EQ(layers.NameToLayer("Receiver"), PhysicsLayers::ReceiverLayer);
    EXPECT_EQ(layers.GetMask({"Receiver"}), 1u << 14);
    EXPECT_EQ(layers.NameToLayer("Marker"), -1);
    layers.SetLayerName(9, "Marker");
    EXPECT_EQ(layers.NameToLayer("Marker"), 9);
    EXPECT_EQ(layers.LayerToName(9), "Marker");
    // A name that no layer has adds no bit to the mask.
    EXPECT_EQ(layers.GetMask({"Marker", "Field", "nothing"}), (1u << 9) | 8192u);
    EXPECT_EQ(PhysicsLayers::DefaultRaycastLayers & PhysicsLayers::MaskOf(PhysicsLayers::IgnoreRaycastLayer), 0u);
    // Layers run from 0 to 31, one for each bit of a 32-bit mask, so naming layer 32 has no
    // effect.
    layers.SetLayerName(32, "out");
    EXPECT_EQ(layers.LayerToName(32), "");
}

} // namespace
