#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

class VirtualCameras;

// Dresses the game's main camera: the fly-in with its start and end points, the turn to face, the
// follow camera, and the cinematic rig's camera brain (off until a celebration turns it on).
class GameCameras {
public:
    GameCameras() = delete;

    static void AddTo(Engine::SceneObject& mainCamera);
    // Makes the cinematic camera rig from its template and hands it the main camera's brain.
    static VirtualCameras* AddVirtualCameras(Engine::Scene& scene);
};

} // namespace Zorvex::Project
