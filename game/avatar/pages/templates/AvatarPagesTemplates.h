#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already.
class AvatarPagesTemplates {
public:
    AvatarPagesTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // The costume thumbnail ("UI/Items/AvatarCostumeButton"): a root carrying an AvatarSelectorSingle,
    // 500 wide and 700 tall, pivot at its bottom centre, for a screen's strip to copy.
    static Engine::SceneObject& BuildCostumeButton(Engine::Scene& scene);
    // "UI/Items/AvatarPuffAnchor": the empty object the thumbnail's puff renderer stages.
    static Engine::SceneObject& BuildPuffAnchor(Engine::Scene& scene);
};

} // namespace Zorvex::Project
