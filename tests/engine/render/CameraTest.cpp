/*
 * Checks how a camera maps points between world, viewport and screen space, the rays it casts,
 * what it counts as visible, and how it picks the main camera and guards its settings. Tests build
 * cameras in the fixture's scene through MakeCamera, then compare results with values worked out
 * by hand or with the point a round trip started from. Table-driven suites run one body over many
 * poses, points or boxes. Much of the arithmetic uses a field of view of 90 degrees, where half
 * the view height equals the depth.
 */
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Compares component by component, so a failure names the axis that is off. The tolerance is
// absolute: the default of 0.001 suits pixels and world units, while tests on unit directions pass
// a tighter one.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The headless screen is 2048 x 1536, so cameras default to an aspect of 4:3.
class CameraTest : public ::testing::Test {
protected:
    // The default tag makes the camera a candidate for Camera::Main, so a test that needs one left
    // out has to pass another tag. Euler angles are in degrees, and a yaw of 90 turns the view
    // from +z to +x.
    Camera& MakeCamera(const glm::vec3& position = glm::vec3(0.0f), const glm::vec3& euler = glm::vec3(0.0f),
                       const char* tag = Camera::MAIN_CAMERA_TAG) {
        auto& o = scene.CreateObject("Camera");
        o.SetTag(tag);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles(euler);
        return *o.AddComponent<Camera>();
    }

    // Declared before the scene, so it is constructed first and destroyed last, and the scene's
    // whole life falls within the capture.
    LogCapture capture;
    Scene scene;
};

} // namespace

TEST_F(CameraTest, WorldToScreenKnownPoints) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);  // tan(45) = 1: at depth 10 the view is 20 high and 26.67 wide
    EXPECT_FLOAT_EQ(camera.Aspect(), 2048.0f / 1536.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {1024, 768, 10});
    // Half the width at depth 10 is 10 * 4/3 = 13.33, so x = 10 lies 0.75 of the way to the right
    // edge: 1024 + 0.75 * 1024 = 1792.
    ExpectNear(camera.WorldToScreenPoint({10, 0, 10}), {1792, 768, 10});
    // y = 10 is exactly the top edge, and it maps to 1536 because screen y grows upwards from the
    // bottom.
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {1024, 1536, 10});
    ExpectNear(camera.WorldToViewportPoint({-40.0f / 3.0f, -10, 10}), {0, 0, 10});
}

struct PoseCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    bool orthographic;
    glm::vec3 world;
};

// CameraTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring in a second Test base.
class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CameraRoundTrip, ScreenAndViewportPointsLeadBackToTheWorldPoint) {
    const PoseCase& c = GetParam();
    Camera& camera = MakeCamera(c.position, c.euler);
    camera.SetOrthographic(c.orthographic);
    const glm::vec3 screen = camera.WorldToScreenPoint(c.world);
    // The depth in screen.z is what makes the way back unique; x and y alone would only fix a line
    // through the scene.
    ExpectNear(camera.ScreenToWorldPoint(screen), c.world);
    ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(c.world)), c.world);
    // Goes from screen to viewport directly and must agree with the mapping straight from the
    // world. Viewport units run from 0 to 1 across the view, hence the tighter tolerance.
    ExpectNear(camera.ScreenToViewportPoint(screen), camera.WorldToViewportPoint(c.world), 1e-5f);
    // z is the distance in front of the camera, along its forward axis.
    const Transform& t = camera.GetTransform();
    // Measured along the forward axis and not as the straight distance to the point: in the Ahead
    // case (1, 2, 30) gives 30, not the length of about 30.08.
    EXPECT_NEAR(screen.z, glm::dot(c.world - t.Position(), t.Forward()), 1e-3f);
}

// The poses add pitch, yaw and roll in turn, since a wrong rotation order does not show while the
// camera is unrotated. OffScreen lies far outside the view and must still come back unchanged, so
// the mappings may not clamp to the screen.
INSTANTIATE_TEST_SUITE_P(
    Render, CameraRoundTrip,
    ::testing::Values(PoseCase{"Ahead", {0, 0, 0}, {0, 0, 0}, false, {1, 2, 30}},
                      PoseCase{"PitchedAndTurned", {3, 12, -20}, {25, 40, 0}, false, {-4, 1, 15}},
                      PoseCase{"Rolled", {0, 5, 0}, {10, -120, 35}, false, {-20, 2, -8}},
                      PoseCase{"OffScreen", {0, 0, 0}, {0, 0, 0}, false, {80, -60, 5}},
                      PoseCase{"OrthographicAhead", {0, 0, 0}, {0, 0, 0}, true, {2, -3, 9}},
                      PoseCase{"OrthographicTurned", {5, 10, 5}, {60, 200, 0}, true, {1, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepthAndIsNotVisible) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});  // looking along +x
    const glm::vec3 ahead = camera.WorldToScreenPoint({10, 2, 0});
    // Dividing by a negative depth flips the sign of the offset from the centre, so a point above
    // the camera lands in the lower half. Callers need the sign of z to tell such a point from one
    // in front.
    const glm::vec3 behind = camera.WorldToScreenPoint({-10, 2, 0});
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_NEAR(behind.z, -10.0f, 1e-4f);
    EXPECT_GT(ahead.y, 768.0f);
    EXPECT_LT(behind.y, 768.0f);  // mirrored through the centre
    EXPECT_FALSE(camera.IsVisible(glm::vec3(-10, 2, 0)));
    // The depth here is zero, so a plain perspective divide would give infinity for y.
    const glm::vec3 level = camera.WorldToScreenPoint({0, 2, 0});  // in the camera's plane: finite
    EXPECT_TRUE(std::isfinite(level.x) && std::isfinite(level.y));
}

struct CornerCase {
    glm::vec2 viewport;
    glm::vec3 screen;
    glm::vec3 world;  // at depth 10, fov 90, aspect 4:3, camera at the origin looking along +z
};

class CameraViewportCorners : public CameraTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CameraViewportCorners, CornersMapToScreenAndWorld) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);
    const CornerCase& c = GetParam();
    // The corner's z carries the depth, 10, which the three mappings take and return unchanged.
    const glm::vec3 viewport(c.viewport, 10.0f);
    ExpectNear(camera.ViewportToScreenPoint(viewport), c.screen);
    ExpectNear(camera.ViewportToWorldPoint(viewport), c.world);
    ExpectNear(camera.WorldToViewportPoint(c.world), viewport);
}

// Half the view width at depth 10: the half height of 10 times the aspect of 4/3, about 13.33.
constexpr float W = 40.0f / 3.0f;
INSTANTIATE_TEST_SUITE_P(Render, CameraViewportCorners,
                         ::testing::Values(CornerCase{{0, 0}, {0, 0, 10}, {-W, -10, 10}},
                                           CornerCase{{1, 0}, {2048, 0, 10}, {W, -10, 10}},
                                           CornerCase{{0, 1}, {0, 1536, 10}, {-W, 10, 10}},
                                           CornerCase{{1, 1}, {2048, 1536, 10}, {W, 10, 10}},
                                           CornerCase{{0.5f, 0.5f}, {1024, 768, 10}, {0, 0, 10}}));

TEST_F(CameraTest, ScreenCentreRayRunsAlongTheViewFromTheNearPlane) {
    Camera& camera = MakeCamera({1, 2, 3}, {30, 90, 0});
    // The pixel at the middle of 2048 x 1536. With no offset from the centre, the ray must equal
    // the forward axis whatever the rotation.
    const Ray ray = camera.ScreenPointToRay({1024, 768, 0});
    const glm::vec3 forward = camera.GetTransform().Forward();
    ExpectNear(ray.direction, forward, 1e-5f);
    ExpectNear(ray.origin, glm::vec3(1, 2, 3) + forward * camera.NearClipPlane(), 1e-4f);
}

TEST_F(CameraTest, OffCentreRayPassesThroughTheScreenPoint) {
    Camera& camera = MakeCamera({0, 5, -10}, {15, 0, 0});
    const glm::vec3 screen(300, 1200, 25);
    const Ray ray = camera.ScreenPointToRay(screen);
    const glm::vec3 target = camera.ScreenToWorldPoint(screen);
    // With a unit direction, the length of the cross product is the perpendicular distance from
    // the target to the ray, so near zero means the ray passes through it.
    EXPECT_NEAR(glm::length(glm::cross(target - ray.origin, ray.direction)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-6f);

    camera.SetOrthographic(true);
    const Ray straight = camera.ScreenPointToRay(screen);
    ExpectNear(straight.direction, camera.GetTransform().Forward(), 1e-5f);
    // Orthographic rays run parallel to the view, so moving along one keeps the same pixel. The
    // start is on the near plane even though the screen point has z = 25, and 40 units along the
    // depth is the near distance plus 40.
    ExpectNear(camera.WorldToScreenPoint(straight.GetPoint(40.0f)), {300, 1200, camera.NearClipPlane() + 40.0f}, 1e-2f);
}

struct VisibilityCase {
    const char* name;
    glm::vec3 point;
    bool visible;
};

class CameraPointVisibility : public CameraTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(CameraPointVisibility, PointInsideTheFrustumOnly) {
    // At the origin looking along +z, the frustum reaches from the default near plane at 0.3 to
    // 100. At depth z it is z high and 4/3 * z wide to either side of the centre.
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);
    camera.SetFarClipPlane(100.0f);
    EXPECT_EQ(camera.IsVisible(GetParam().point), GetParam().visible);
}

// NearCorner sits on the near plane itself, where the half extents are 0.4 by 0.3, so the near
// limit is inclusive. The two Right cases bracket the edge at 13.33, and AboveTop passes the limit
// of 10 by 0.1.
INSTANTIATE_TEST_SUITE_P(Render, CameraPointVisibility,
                         ::testing::Values(VisibilityCase{"Centre", {0, 0, 10}, true},
                                           VisibilityCase{"NearCorner", {0.39f, 0.29f, 0.3f}, true},
                                           VisibilityCase{"BeforeNear", {0, 0, 0.2f}, false},
                                           VisibilityCase{"BeyondFar", {0, 0, 101}, false},
                                           VisibilityCase{"JustInsideRight", {13.3f, 0, 10}, true},
                                           VisibilityCase{"JustOutsideRight", {13.4f, 0, 10}, false},
                                           VisibilityCase{"AboveTop", {0, 10.1f, 10}, false},
                                           VisibilityCase{"Behind", {0, 0, -10}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoundsCase {
    const char* name;
    Bounds bounds;
    bool visible;
};

class CameraBoundsVisibility : public CameraTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(CameraBoundsVisibility, BoxTouchingTheFrustumIsVisible) {
    // The turn makes world z the sideways axis and x the depth, so a test that ignored the
    // camera's rotation would give wrong answers for these boxes.
    Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});  // looking along +x
    camera.SetFieldOfView(90.0f);
    camera.SetFarClipPlane(100.0f);
    EXPECT_EQ(camera.IsVisible(GetParam().bounds), GetParam().visible);
}

// A box counts as visible when part of it reaches in, even with its centre outside:
// AcrossTheSideEdge is centred at z = 14, past the edge at 13.33 for depth 10. AroundTheCamera
// encloses the view, so testing only whether its corners are inside would miss it.
INSTANTIATE_TEST_SUITE_P(Render, CameraBoundsVisibility,
                         ::testing::Values(BoundsCase{"Inside", Bounds({20, 0, 0}, {2, 2, 2}), true},
                                           BoundsCase{"AcrossTheSideEdge", Bounds({10, 0, 14}, {2, 2, 2}), true},
                                           BoundsCase{"BesideTheView", Bounds({10, 0, 20}, {2, 2, 2}), false},
                                           BoundsCase{"Behind", Bounds({-5, 0, 0}, {2, 2, 2}), false},
                                           BoundsCase{"AcrossTheFarPlane", Bounds({100, 0, 0}, {4, 4, 4}), true},
                                           BoundsCase{"BeyondFar", Bounds({110, 0, 0}, {4, 4, 4}), false},
                                           BoundsCase{"AroundTheCamera", Bounds({0, 0, 0}, {500, 500, 500}), true},
                                           BoundsCase{"BelowTheView", Bounds({10, -20, 0}, {2, 2, 2}), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, MainIsTheFirstActiveEnabledTaggedCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Comes first in the scene but lacks the main tag, so it must be passed over below.
    MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    Camera& first = MakeCamera();
    Camera& second = MakeCamera();
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Switches off the object rather than the component; either is enough to rule a camera out.
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(scene), &first);
    second.GetSceneObject().SetActive(true);
    std::vector<Camera*> all;
    // Tags play no part in this list, so the untagged camera is counted beside the two main ones.
    // Both of those have been switched back on by now.
    Camera::AllCameras(scene, all);
    EXPECT_EQ(all.size(), 3u);
    // The reference first dangles after this line. Main must look past the destroyed camera and
    // find the second.
    scene.DestroyImmediate(&first.GetSceneObject());
    EXPECT_EQ(Camera::Main(), &second);
}

TEST_F(CameraTest, AspectFollowsTheScreenAndTheViewportRectangle) {
    Camera& camera = MakeCamera();
    scene.Service<Screen>().SetSize(1000, 500);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // The rectangle is x, y, width and height as fractions of the screen: half of 1000 by 500 is a
    // square, so the aspect falls from 2 to 1.
    camera.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});  // right half
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    EXPECT_EQ(camera.PixelWidth(), 500);
    ExpectNear(camera.ViewportToScreenPoint({0, 0, 1}), {500, 0, 1});
    // Viewport coordinates are relative to the camera's own rectangle: x = 750 is (750 - 500) /
    // 500 = 0.5.
    ExpectNear(camera.ScreenToViewportPoint({750, 250, 1}), {0.5f, 0.5f, 1});
    // A set aspect overrides the computed one until ResetAspect brings back the value from the
    // screen and rectangle.
    camera.SetAspect(3.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 3.0f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera& camera = MakeCamera();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);
    // A size of 5 gives a half height of 5 and a half width of 5 * 4/3 = 6.67, so this point is
    // the top right corner. Depth does not change x or y here.
    ExpectNear(camera.WorldToViewportPoint({20.0f / 3.0f, 5, 7}), {1, 1, 7});
    ExpectNear(camera.WorldToViewportPoint({0, -5, 50}), {0.5f, 0, 50});
    EXPECT_TRUE(camera.IsVisible(glm::vec3(6.6f, 4.9f, 900)));
    EXPECT_FALSE(camera.IsVisible(Bounds({0, 7, 10}, {2, 2, 2})));
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithTheViewportMapping) {
    Camera& camera = MakeCamera({2, 3, 4}, {20, 30, 0});
    const glm::vec3 world(5, 1, 30);
    const glm::vec4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    // Dividing by w gives a range of -1 to 1, which halving and adding 0.5 turns into the
    // viewport's 0 to 1. The w itself is the depth in front of the camera.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    EXPECT_NEAR(clip.w, viewport.z, 1e-3f);
}

TEST_F(CameraTest, BadSettingsAreRefusedAndKept) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(0.0f);
    // Beyond the default far plane at 1000, just as the next call puts the far plane before the
    // near one at 0.3. Near must stay below far, so both are refused.
    camera.SetNearClipPlane(2000.0f);
    camera.SetFarClipPlane(0.1f);
    camera.SetOrthographicSize(-1.0f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
    // One warning for each refused call.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera& camera = MakeCamera();
    EXPECT_TRUE(camera.SeesLayer(0) && camera.SeesLayer(31));
    camera.SetCullingMask((1u << 5) | (1u << 13));
    EXPECT_TRUE(camera.SeesLayer(13));
    EXPECT_FALSE(camera.SeesLayer(0));
    // The mask has bits for layers 0 to 31, so 32 must answer false rather than shift out of
    // range.
    EXPECT_FALSE(camera.SeesLayer(32));
}
