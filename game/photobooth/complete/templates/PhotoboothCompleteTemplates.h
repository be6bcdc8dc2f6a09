#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already.
class PhotoboothCompleteTemplates {
public:
    PhotoboothCompleteTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    static Engine::SceneObject& BuildPhotoboothCompleteScreen(Engine::Scene& scene);
};

} // namespace Zorvex::Project
