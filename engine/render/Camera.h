#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;
class Scene;

enum class CameraClearFlags : uint8_t { Skybox, SolidColor, Depth, Nothing };

// A view into the scene from its object's world position and rotation (scale is ignored).
//
// Spaces: camera space has x right, y up, z forward. Viewport points run 0..1 from the
// bottom-left of the camera's rectangle; screen points are pixels from the bottom-left of the
// screen (scene.Service<Screen>()). In both the z of a point is its distance in front of the
// camera, along its forward axis: negative for points behind it, whose x and y then come out
// mirrored through the centre, as a projection gives them.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The first active, enabled camera tagged "MainCamera" in the active scene (or in `scene`),
    // in creation order; null when there is none.
    static Camera* Main();
    static Camera* Main(Scene& scene);
    // The scene's active, enabled cameras in creation order.
    static void AllCameras(Scene& scene, std::vector<Camera*>& out);

    // Projection. Bad values (non-finite, fov outside (0, 179], near <= 0 or >= far, size <= 0,
    // aspect <= 0) are refused with a warning.
    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance);
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float OrthographicSize() const { return _orthographicSize; }  // half the view's height, world units
    void SetOrthographicSize(float size);
    // Width over height of the camera's pixel rectangle, unless set.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _aspectOverride = 0; }

    // The part of the screen drawn to, normalised (clipped to 0..1); the whole screen by default.
    const Rect& ViewportRect() const { return _rect; }
    void SetViewportRect(const Rect& rect);
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }
    // Bit n set: objects on layer n are drawn.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1u) != 0; }
    // Cameras draw from low depth to high.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    // Where the camera draws: a texture, or the screen when null. With a texture the camera's
    // pixel rectangle and aspect are the texture's; the scene's RenderService draws it every frame.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }
    // Draws this camera now, into its target texture (or nowhere for a screen camera, which is
    // drawn with the frame).
    void Render();

    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 CameraToWorldMatrix() const;
    // Camera space to clip space: x, y and z in -1..1 inside the frustum, w the distance in front.
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // A ray from the near plane through the point (its z is ignored): from the camera's eye for a
    // perspective camera, straight ahead for an orthographic one.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    // Inside the view frustum, between the clip planes; faces count as inside.
    bool IsVisible(const glm::vec3& world) const;
    // The box touches the frustum. Conservative: a box just outside near a frustum corner may
    // still count as visible, never the other way round.
    bool IsVisible(const Bounds& bounds) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Plane {
        glm::vec3 normal;  // points inside
        float distance;
    };

    glm::vec3 ToCameraSpace(const glm::vec3& world) const;
    glm::vec3 FromCameraSpace(const glm::vec3& local) const;
    float TanHalfFov() const;
    void FrustumPlanes(Plane (&planes)[6]) const;
    glm::vec2 ScreenSize() const;
    bool Refuse(const char* what, float value) const;

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    float _orthographicSize = 5.0f;
    float _aspectOverride = 0;
    float _depth = 0;
    Rect _rect{0, 0, 1, 1};
    Color _background{0.1f, 0.1f, 0.12f, 1.0f};
    std::shared_ptr<RenderTexture> _target;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    bool _orthographic = false;
    bool _registered = false;
};

} // namespace Engine
