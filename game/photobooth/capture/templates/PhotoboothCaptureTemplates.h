#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already.
class PhotoboothCaptureTemplates {
public:
    PhotoboothCaptureTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "UI/Screens/PhotoboothCameraSelectScreen", in the source named after it.
    static Engine::SceneObject& BuildPhotoboothCameraSelectScreen(Engine::Scene& scene);
};

} // namespace Zorvex::Project
