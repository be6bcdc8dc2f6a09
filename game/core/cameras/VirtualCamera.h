#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/constants/UserDefines.h"

namespace Engine {
class Transform;
class VirtualCamera;
}

namespace Zorvex::Project {

// One of the stadium's cinematic cameras: a type and the rig's virtual camera on the same object.
class VirtualCamera : public Engine::Component {
public:
    UserDefines::VirtualCameraTypes cameraType = UserDefines::VirtualCameraTypes::DanceCreator;

    UserDefines::VirtualCameraTypes CameraType() const { return cameraType; }
    Engine::VirtualCamera* Camera() const;
    // The rig camera follows and looks at the target.
    void SetTarget(Engine::Transform* target);
    void SetActive(bool e);

    void OnCreate() override;

private:
    mutable Engine::Ref<Engine::VirtualCamera> _camera;
};

} // namespace Zorvex::Project
