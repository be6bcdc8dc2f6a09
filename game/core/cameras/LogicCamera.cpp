/*
 * Places the main camera behind a target, or runs a routine that circles it around one. The
 * circling uses three helper objects: turning the pivot swings its child, the attach point, along
 * the orbit, and the camera follows that child. Both ways write the same camera transform, so a
 * placement ends the pan first. The host is held by reference and must outlive this object.
 */
#include "game/core/cameras/LogicCamera.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"

#include <algorithm>

namespace Zorvex::Project {

LogicCamera::LogicCamera(Engine::Component& host) : _host(host) {}
LogicCamera::~LogicCamera() = default;

glm::vec3 LogicCamera::PositionBehind(const Field* field, const glm::vec3& target, float zOffset, float cameraHeight) {
    const float middleHeight = field ? field->fullFieldMiddle().y : 0.0f;
    // Without a field, a zOffset of 0.1 gives 0.1 * 150 = 15 units, so a target at z 40 puts the
    // camera at z 25. The target's own height is not used.
    const float distance = field ? field->InnerRelativeToWorldLongitudeDistance(zOffset) : zOffset * INNER_FIELD_LENGTH;
    return {target.x, middleHeight + cameraHeight, target.z - distance};
}

// Yaw and roll stay 0, so the view does not turn with the target.
glm::quat LogicCamera::RotationFor(float xCameraRotation) { return Engine::Math::Euler(xCameraRotation, 0.0f, 0.0f); }

Engine::Camera* LogicCamera::MainCamera() const { return Engine::Camera::Main(_host.GetScene()); }

void LogicCamera::PlaceBehind(const Field* field, const Engine::Transform& target, float zOffset, float cameraHeight,
                              float xCameraRotation, const glm::vec3& offset) {
    // A pan left running would overwrite this placement on its next step.
    if (IsPanning()) StopPan();
    Engine::Camera* camera = MainCamera();
    if (!camera) return;
    camera->GetTransform().SetPosition(PositionBehind(field, target.Position(), zOffset, cameraHeight) + offset);
    camera->GetTransform().SetRotation(RotationFor(xCameraRotation));
}

void LogicCamera::PanAround(const Engine::Transform& target) {
    Engine::Scene& scene = _host.GetScene();
    // The helpers are built for the first pan and reused by later ones until DestroyRig.
    if (!_pivot) {
        Engine::SceneObject& pivot = scene.CreateObject("CameraPanRotationPivot");
        Engine::SceneObject& attach = scene.CreateObject("CameraPanRoationAttachPoint", &pivot.GetTransform());
        Engine::SceneObject& start = scene.CreateObject("CameraPanEffectStartLocation", &attach.GetTransform());
        _pivot = &pivot;
        _attachPoint = &attach;
        _startPoint = &start;
    }
    if (!_panHandler) _panHandler = std::make_unique<Tandrel::RoutineHandler>(_host);
    // The position is passed by value, so the orbit stays where the target was when the pan began,
    // centred 2 units above it.
    _panHandler->SetRoutine(PanRoutine(target.Position() + glm::vec3(0.0f, 2.0f, 0.0f)));
}

void LogicCamera::StopPan() {
    if (_panHandler) _panHandler->SetRoutine(nullptr);
}

bool LogicCamera::IsPanning() const { return _panHandler && _panHandler->IsRunningRoutine(); }

void LogicCamera::DestroyRig() {
    // The routine has to end before the objects it moves are destroyed.
    StopPan();
    // The attach point and the start point are the pivot's children.
    if (Engine::SceneObject* pivot = _pivot.Get()) _host.GetScene().Destroy(pivot);
    _pivot.Reset();
    _attachPoint.Reset();
    _startPoint.Reset();
}

Engine::Routine LogicCamera::PanRoutine(glm::vec3 pivotPosition) {
    Engine::SceneObject* pivot = _pivot.Get();
    Engine::SceneObject* attach = _attachPoint.Get();
    Engine::SceneObject* start = _startPoint.Get();
    if (!pivot || !attach || !start) co_return;
    pivot->GetTransform().SetPosition(pivotPosition);
    pivot->GetTransform().SetRotation(Engine::Math::Identity());
    // The attach point is set before the start point, its child, because moving the parent
    // afterwards would carry the start point off the camera's position.
    attach->GetTransform().SetLocalPosition({0.0f, 3.0f, -6.0f});
    attach->GetTransform().SetLocalRotation(Engine::Math::Identity());
    if (Engine::Camera* camera = MainCamera()) start->GetTransform().SetPosition(camera->GetTransform().Position());
    float elapsed = 0.0f;
    while (true) {
        // Checked again on each pass, since the objects may have been destroyed between frames and
        // the plain pointers taken above would then dangle.
        if (!_pivot || !_attachPoint || !_startPoint) co_return;
        const float dt = Engine::Time::DeltaTime();
        // At 45 degrees per second a full circle takes 8 seconds.
        pivot->GetTransform().Rotate(Engine::Math::Up, PAN_ANGULAR_ROTATION_SPEED * dt);
        if (Engine::Camera* camera = MainCamera()) {
            Engine::Transform& cam = camera->GetTransform();
            // After 0.5 of the 2 seconds the camera is a quarter of the way to the attach point.
            // Both ends of the glide turn with the pivot, and the clamp keeps the last step from
            // overshooting.
            if (elapsed < PAN_TO_OBJECT_TIME) {
                elapsed += dt;
                cam.SetPosition(Engine::Math::Lerp(start->GetTransform().Position(), attach->GetTransform().Position(),
                                                   std::clamp(elapsed / PAN_TO_OBJECT_TIME, 0.0f, 1.0f)));
            } else {
                cam.SetPosition(attach->GetTransform().Position());
            }
            cam.LookAt(pivot->GetTransform());
        }
        // The loop has no end of its own; the pan lasts until it is stopped, replaced or loses its
        // helpers.
        co_await Engine::NextFrame();
    }
}

} // namespace Zorvex::Project
