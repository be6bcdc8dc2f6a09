#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class Camera;
class Component;
class SceneObject;
class Transform;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class Field;

// The camera work a scene logic does with the main camera: the placement behind a target (a
// fraction of the inner field's length behind it, a height above the field's middle, pitched down)
// and the pan-around a target (the camera glides onto an orbit 3 up and 6 out, turning about the
// target and looking at it, until something places the camera again). A game's logic and a
// tutorial's both keep one; the host component runs the pan and, from its OnDestroy, lets the
// pan's three helper objects go (DestroyRig).
class LogicCamera {
public:
    static constexpr float PAN_ANGULAR_ROTATION_SPEED = -45.0f;  // degrees per second
    static constexpr float PAN_TO_OBJECT_TIME = 2.0f;
    // Where no stadium is at hand: the inner field's length in world units (100 yards of 1.5).
    static constexpr float INNER_FIELD_LENGTH = 150.0f;

    explicit LogicCamera(Engine::Component& host);
    ~LogicCamera();
    LogicCamera(const LogicCamera&) = delete;
    LogicCamera& operator=(const LogicCamera&) = delete;

    // The placement behind `target`, without any offset; without a field, the inner field of
    // INNER_FIELD_LENGTH at height 0.
    static glm::vec3 PositionBehind(const Field* field, const glm::vec3& target, float zOffset, float cameraHeight);
    static glm::quat RotationFor(float xCameraRotation);
    // Stops a pan, then puts the main camera at the placement plus `offset`, pitched down
    // `xCameraRotation` degrees. Nothing without a main camera.
    void PlaceBehind(const Field* field, const Engine::Transform& target, float zOffset, float cameraHeight,
                     float xCameraRotation, const glm::vec3& offset);

    // (Re)starts the pan-around the target's current position (a new pan starts from where the
    // camera is now).
    void PanAround(const Engine::Transform& target);
    void StopPan();
    bool IsPanning() const;
    // The pan's helper objects; the host's OnDestroy calls this.
    void DestroyRig();

private:
    Engine::Camera* MainCamera() const;
    Engine::Routine PanRoutine(glm::vec3 pivotPosition);

    Engine::Component& _host;
    std::unique_ptr<Tandrel::RoutineHandler> _panHandler;
    Engine::Ref<Engine::SceneObject> _pivot;
    Engine::Ref<Engine::SceneObject> _attachPoint;
    Engine::Ref<Engine::SceneObject> _startPoint;
};

} // namespace Zorvex::Project
