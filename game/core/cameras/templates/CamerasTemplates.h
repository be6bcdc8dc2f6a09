#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers the cameras' templates under their paths, each unless one is registered there already.
class CamerasTemplates {
public:
    CamerasTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
    // The stadium's cinematic camera rig: one virtual camera per camera type.
    static Engine::SceneObject& VirtualCameras(Engine::Scene& scene);
};

} // namespace Zorvex::Project
