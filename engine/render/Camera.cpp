/*
 * Turns a camera's settings and its object's position and rotation into projections, point
 * conversions, rays and visibility tests. World points pass through camera space to viewport space
 * and then to pixels, and the inverse methods walk the same path back. The half-angle tangent, the
 * aspect and the pixel rectangle are worked out afresh on each call, so a moved transform or a
 * resized target takes effect at once. The setters keep the clip planes, angle and size in ranges
 * that the maths divides by without checking. Enabling a camera enters it in the scene's registry,
 * which the lookups by scene read.
 */
#include "engine/render/Camera.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraRegistry.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Depth used in place of zero for a point level with the camera, so projections stay finite.
constexpr float MIN_DEPTH = 1e-6f;

// Keeps the sign, so a point just behind the camera stays behind it: -1e-9 becomes -1e-6, and
// exactly 0 becomes 1e-6.
float SafeDepth(float z) { return std::fabs(z) < MIN_DEPTH ? (z < 0 ? -MIN_DEPTH : MIN_DEPTH) : z; }

} // namespace

// ---- finding -------------------------------------------------------------------------------

Camera* Camera::Main() {
    Scene* scene = Scene::TryActive();
    return scene ? Main(*scene) : nullptr;
}

Camera* Camera::Main(Scene& scene) {
    const auto* registry = scene.FindService<CameraRegistry>();
    return registry ? registry->Main() : nullptr;
}

void Camera::AllCameras(Scene& scene, std::vector<Camera*>& out) {
    const auto* registry = scene.FindService<CameraRegistry>();
    if (!registry) return;
    // Appends without clearing, so a caller that reuses the vector must empty it first.
    for (Camera* c : registry->Cameras())
        if (c->IsActiveAndEnabled()) out.push_back(c);
}

void Camera::OnEnable() {
    GetScene().Service<CameraRegistry>().Add(*this);
    (void)GetScene().Service<RenderService>();  // so texture cameras are drawn every frame
    _registered = true;
}

void Camera::OnDisable() {
    // The flag lets this run twice, once for the disable and again through OnDestroy, while the
    // camera is removed from the registry only once.
    if (!_registered) return;
    if (auto* registry = GetScene().FindService<CameraRegistry>()) registry->Remove(*this);
    _registered = false;
}

void Camera::OnDestroy() { OnDisable(); }

// ---- settings ------------------------------------------------------------------------------

bool Camera::Refuse(const char* what, float value) const {
    Log::Warning(fmt::format("Camera on '{}': {} {} refused", GetSceneObject().Name(), what, value));
    return false;
}

void Camera::SetFieldOfView(float degrees) {
    // NaN compares false with everything and would slip past the range tests, hence the finite
    // check. The upper limit keeps the half-angle tangent bounded, as it grows without limit
    // towards 180 degrees.
    if (!std::isfinite(degrees) || degrees <= 0 || degrees > 179) {
        Refuse("field of view", degrees);
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetNearClipPlane(float distance) {
    // Checked against the current far plane, so the order of calls matters when both planes move.
    // Going from 0.3 and 1000 to 2000 and 5000 needs the far plane set first; going down to 0.01
    // and 0.1 needs the near plane first.
    if (!std::isfinite(distance) || distance <= 0 || distance >= _far) {
        Refuse("near clip plane", distance);
        return;
    }
    _near = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (!std::isfinite(distance) || distance <= _near) {
        Refuse("far clip plane", distance);
        return;
    }
    _far = distance;
}

void Camera::SetOrthographicSize(float size) {
    if (!std::isfinite(size) || size <= 0) {
        Refuse("orthographic size", size);
        return;
    }
    _orthographicSize = size;
}

void Camera::SetAspect(float aspect) {
    // Zero must stay refused here because a stored 0 means that no override is set.
    if (!std::isfinite(aspect) || aspect <= 0) {
        Refuse("aspect", aspect);
        return;
    }
    _aspectOverride = aspect;
}

float Camera::Aspect() const {
    if (_aspectOverride > 0) return _aspectOverride;
    const Rect pixels = PixelRect();
    // An empty pixel rectangle gives 1, which keeps later divisions by the aspect finite.
    return pixels.height > 0 && pixels.width > 0 ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetViewportRect(const Rect& rect) {
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        Log::Warning(fmt::format("Camera on '{}': viewport rectangle refused", GetSceneObject().Name()));
        return;
    }
    // Clips the corners, not the size, so the part off the screen is cut away: x -0.25 with width
    // 0.5 becomes x 0 with width 0.25. A negative width ends up as 0.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    _rect = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void Camera::Render() { GetScene().Service<RenderService>().RenderCamera(*this); }

glm::vec2 Camera::ScreenSize() const {
    if (_target) return {static_cast<float>(_target->Width()), static_cast<float>(_target->Height())};
    const Screen& screen = GetScene().Service<Screen>();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

Rect Camera::PixelRect() const {
    const glm::vec2 size = ScreenSize();
    return {_rect.x * size.x, _rect.y * size.y, _rect.width * size.x, _rect.height * size.y};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

// ---- spaces --------------------------------------------------------------------------------

glm::vec3 Camera::ToCameraSpace(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    return glm::inverse(t.Rotation()) * (world - t.Position());
}

glm::vec3 Camera::FromCameraSpace(const glm::vec3& local) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

glm::mat4 Camera::CameraToWorldMatrix() const {
    const Transform& t = GetTransform();
    // Unit scale keeps this matrix in step with ToCameraSpace, which uses only rotation and
    // position.
    return Math::TRS(t.Position(), t.Rotation(), glm::vec3(1.0f));
}

glm::mat4 Camera::WorldToCameraMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_orthographic) {
        const float h = _orthographicSize, w = _orthographicSize * aspect;
        // The left-handed form matches a camera space whose z grows forward; both projections map
        // the near plane to -1 and the far plane to 1.
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(_fieldOfView * Math::Deg2Rad, aspect, _near, _far);
}

// Half the view's height at distance 1. At 60 degrees it is about 0.577, so at distance 10 the
// view reaches 5.77 up and down.
float Camera::TanHalfFov() const { return std::tan(_fieldOfView * 0.5f * Math::Deg2Rad); }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 c = ToCameraSpace(world);
    const float aspect = Aspect();
    if (_orthographic) {
        return {0.5f + c.x / (2.0f * _orthographicSize * aspect), 0.5f + c.y / (2.0f * _orthographicSize), c.z};
    }
    // Only the divisor is adjusted; the z returned is the true depth. With a 90 degree view and
    // aspect 1, camera-space (5, 0, 10) gives x = 0.5 + 0.5 * 5 / 10 = 0.75.
    const float depth = SafeDepth(c.z);
    const float t = TanHalfFov();
    return {0.5f + 0.5f * c.x / (depth * t * aspect), 0.5f + 0.5f * c.y / (depth * t), c.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float aspect = Aspect();
    // Maps 0..1 to -1..1 about the centre. In a perspective view that offset scales with depth, so
    // at z 0 every viewport point lands on the camera's own position.
    const float sx = viewport.x * 2.0f - 1.0f, sy = viewport.y * 2.0f - 1.0f;
    if (_orthographic)
        return FromCameraSpace({sx * _orthographicSize * aspect, sy * _orthographicSize, viewport.z});
    const float t = TanHalfFov();
    return FromCameraSpace({sx * viewport.z * t * aspect, sy * viewport.z * t, viewport.z});
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect pixels = PixelRect();
    // A divisor of 1 stands in for an empty side, so the result stays finite.
    const float w = pixels.width > 0 ? pixels.width : 1.0f, h = pixels.height > 0 ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    if (_orthographic) return Ray(origin, GetTransform().Forward());
    // The near distance is above zero, so this difference is never a zero vector. It is not of
    // unit length as passed.
    return Ray(origin, origin - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// ---- visibility ----------------------------------------------------------------------------

bool Camera::IsVisible(const glm::vec3& world) const {
    const glm::vec3 c = ToCameraSpace(world);
    if (c.z < _near || c.z > _far) return false;
    const float aspect = Aspect();
    // Half the view's height at the point's own depth, which the clip test above has already shown
    // to be positive.
    const float halfHeight = _orthographic ? _orthographicSize : c.z * TanHalfFov();
    return std::fabs(c.x) <= halfHeight * aspect && std::fabs(c.y) <= halfHeight;
}

void Camera::FrustumPlanes(Plane (&planes)[6]) const {
    // In camera space, then turned into the world.
    const float aspect = Aspect();
    // A point p is inside a plane when dot(normal, p) + distance >= 0. With near 0.3, a point at z
    // 1 scores 0.7.
    Plane local[6] = {
        {{0, 0, 1}, -_near},
        {{0, 0, -1}, _far},
    };
    if (_orthographic) {
        const float h = _orthographicSize, w = _orthographicSize * aspect;
        local[2] = {{1, 0, 0}, w};
        local[3] = {{-1, 0, 0}, w};
        local[4] = {{0, 1, 0}, h};
        local[5] = {{0, -1, 0}, h};
    } else {
        // The side planes pass through the eye, so their distance is 0. The first one holds x >=
        // -z * t * aspect; normalising makes the scores true distances.
        const float t = TanHalfFov();
        local[2] = {glm::normalize(glm::vec3(1, 0, t * aspect)), 0};
        local[3] = {glm::normalize(glm::vec3(-1, 0, t * aspect)), 0};
        local[4] = {glm::normalize(glm::vec3(0, 1, t)), 0};
        local[5] = {glm::normalize(glm::vec3(0, -1, t)), 0};
    }
    const Transform& tr = GetTransform();
    const glm::quat rotation = tr.Rotation();
    const glm::vec3 position = tr.Position();
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 n = rotation * local[i].normal;
        // Moving the plane by the camera's position shifts its distance: an unrotated camera at z
        // 10 with near 0.3 gets -10.3, so world z 10.3 scores 0.
        planes[i] = {n, local[i].distance - glm::dot(n, position)};
    }
}

bool Camera::IsVisible(const Bounds& bounds) const {
    Plane planes[6];
    FrustumPlanes(planes);
    for (const Plane& p : planes) {
        // How far the box extends from its centre along the normal. A centre 1 outside a plane
        // with reach 2 still scores 1 and passes; with reach 0.5 it scores -0.5 and the box is
        // rejected.
        const float reach = glm::dot(bounds.extents, glm::abs(p.normal));
        if (glm::dot(p.normal, bounds.center) + p.distance + reach < 0) return false;
    }
    return true;
}

} // namespace Engine
