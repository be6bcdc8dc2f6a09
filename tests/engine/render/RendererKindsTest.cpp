/*
 * Checks what the kinds of renderer have in common and where they differ: bounds that come from a
 * mesh or a sprite, lookup by component type, and visibility to cameras. The tests set up objects
 * in the fixture's scene and query the renderers directly, without stepping the scene, so bounds
 * and visibility have to be up to date as soon as a setter returns.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class RendererKindsTest : public ::testing::Test {
protected:
    // The angles are in degrees, and with all of them zero the camera looks along +z.
    Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler) {
        auto& o = scene.CreateObject("Camera");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles(euler);
        return *o.AddComponent<Camera>();
    }

    LogCapture log;
    Scene scene;
};

} // namespace

TEST_F(RendererKindsTest, MeshRendererBoundsFollowItsMesh) {
    auto* r = scene.CreateObject("post").AddComponent<MeshRenderer>();
    r->SetSharedMesh(MeshPrimitives::Box({1, 4, 1}));
    EXPECT_EQ(r->LocalBounds().Size(), glm::vec3(1, 4, 1));
    // Taking the mesh away must bring the bounds back to zero size, not leave those of the box.
    r->SetSharedMesh(nullptr);
    EXPECT_EQ(r->LocalBounds().Size(), glm::vec3(0.0f));
}

// Parts look for the figure's skin among its children; the skinned renderer is a mesh renderer too.
TEST_F(RendererKindsTest, SkinnedRendererIsFoundAmongChildrenAsEitherKind) {
    auto& figure = scene.CreateObject("figure");
    auto& body = scene.CreateObject("body");
    body.GetTransform().SetParent(&figure.GetTransform());
    auto* skin = body.AddComponent<SkinnedMeshRenderer>();
    skin->SetRootBone(&figure.GetTransform());
    EXPECT_EQ(figure.GetComponentInChildren<SkinnedMeshRenderer>(), skin);
    // The lookup by the base type has to return the derived component, so it cannot compare exact
    // types.
    EXPECT_EQ(figure.GetComponentInChildren<MeshRenderer>(), skin);
    EXPECT_EQ(skin->RootBone(), &figure.GetTransform());
}

TEST_F(RendererKindsTest, SpriteRendererBoundsComeFromTheSpriteAndPivot) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto* r = scene.CreateObject("icon").AddComponent<SpriteRenderer>();
    EXPECT_EQ(r->GetColor(), Color::White());
    r->SetSprite(Sprite::CreateWhole(texture, {0.0f, 0.0f}));  // pivot bottom-left, 100 px a unit
    // 200 x 100 pixels at 100 per unit make 2 x 1 units. With the pivot in the bottom-left corner
    // the sprite extends from the origin to (2, 1) and has no depth.
    EXPECT_EQ(r->LocalBounds().Min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(r->LocalBounds().Max(), glm::vec3(2, 1, 0));
    r->SetColor(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(r->GetColor(), Color(1, 0, 0, 0.5f));
}

// Seen by any enabled camera; not by a disabled one, and not when the renderer is off.
TEST_F(RendererKindsTest, VisibleWhenAnyCameraSeesIt) {
    auto& ball = scene.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 0, -10});
    auto* r = ball.AddComponent<MeshRenderer>();
    r->SetSharedMesh(MeshPrimitives::Sphere(0.5f));

    Camera& forward = MakeCamera({0, 0, 0}, {0, 0, 0});  // looks at +z: the ball is behind it
    EXPECT_FALSE(r->IsVisibleTo(forward));
    EXPECT_FALSE(r->IsVisible());
    // Half a turn about y points this camera at -z, where the ball is. The forward camera still
    // misses it, so one camera that sees it is enough.
    Camera& back = MakeCamera({0, 0, 0}, {0, 180, 0});
    EXPECT_TRUE(r->IsVisibleTo(back));
    EXPECT_TRUE(r->IsVisible());
    // The forward camera remains enabled but does not see the ball, so nothing is left to make it
    // visible.
    back.SetEnabled(false);
    EXPECT_FALSE(r->IsVisible());
    // Switched on again so that the disabled renderer is the one reason for the last check to fail
    // to see the ball.
    back.SetEnabled(true);
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisible());
}
