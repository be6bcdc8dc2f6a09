#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraBrain.h"
#include "game/core/cameras/VirtualCamera.h"
#include "game/data/constants/UserDefines.h"

#include <vector>

namespace Engine {
class CameraBrain;
class Transform;
}

namespace Zorvex::Project {

class VirtualCamera;

// The stadium's cinematic cameras through the camera brain on the main camera. Every game turns
// them off when it prepares a play; the touchdown celebration turns them on.
class VirtualCameras : public Engine::Component {
public:
    static constexpr float PlayFieldOfView = 50.0f;
    // The random stream of UseRandomCamera.
    static constexpr std::string_view RandomStream = "VirtualCameras";

    // Set on the rig's set-up.
    void AddCamera(VirtualCamera* camera);
    void SetCameraBrain(Engine::CameraBrain* brain);
    Engine::CameraBrain* CameraBrain() const;
    const std::vector<Engine::Ref<VirtualCamera>>& Cameras() const { return _cameras; }

    void UseVirtualCameras(bool e);
    void SetTarget(Engine::Transform* target);
    void DisableCameras();
    void UseCamera(UserDefines::VirtualCameraTypes type);
    void SetDefaultCamera();
    void UseRandomCamera();
    VirtualCamera* ActiveCamera() const;

private:
    std::vector<Engine::Ref<VirtualCamera>> _cameras;
    Engine::Ref<Engine::CameraBrain> _brain;
    float _lastRandomIndex = -1;
    Engine::Ref<VirtualCamera> _activeCamera;
};

} // namespace Zorvex::Project
