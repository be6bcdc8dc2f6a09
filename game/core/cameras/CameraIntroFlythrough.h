#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Zorvex::Project {

// The fly-in before a game, on the main camera: jumps to the start point, then flies to the end
// point, keeping its start orientation for the first half and turning in the second.
class CameraIntroFlythrough : public Engine::Component {
public:
    float transitionTime = 4.0f;

    // Set on the camera's set-up.
    void SetPoints(Engine::Transform* startPoint, Engine::Transform* endPoint);
    Engine::Transform* StartPoint() const { return _startPoint.Get(); }
    Engine::Transform* EndPoint() const { return _endPoint.Get(); }

    void SetCameraTargetPosition();
    void SetCameraTargetPosition(const glm::vec3& position, const glm::quat& rotation);
    void MoveToStartPosition();
    void StartSequence(float delayed);
    void NotifyComplete();

    // Each subscriber hears one fly-in only: cleared once raised.
    Engine::Event<void()> OnIntroFinished;

    void OnCreate() override;

private:
    void RememberEndPoint();

    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _endPoint;
    glm::vec3 _endPosition{0.0f};
    glm::quat _endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _endRemembered = false;
};

} // namespace Zorvex::Project
