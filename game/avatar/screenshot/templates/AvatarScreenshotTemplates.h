#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already.
class AvatarScreenshotTemplates {
public:
    AvatarScreenshotTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "UI/Overlays/AvatarScreenshotOverlay".
    static Engine::SceneObject& BuildAvatarScreenshotOverlay(Engine::Scene& scene);
};

} // namespace Zorvex::Project
