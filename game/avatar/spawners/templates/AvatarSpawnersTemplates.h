#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already:
// the avatar pieces that menu screens place in their own layouts.
class AvatarSpawnersTemplates {
public:
    AvatarSpawnersTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "UI/Items/LeaderboardAvatar": a row's portrait, a CustomAvatarRender drawing into the raw
    // image of its child "ModelView" (128 x 128).
    static Engine::SceneObject& BuildLeaderboardAvatar(Engine::Scene& scene);
    // "UI/Items/PostWeeklyAvatar": the raw image the avatar is drawn into, constantly, with the
    // screen's animation player and the stored look.
    static Engine::SceneObject& BuildPostWeeklyAvatar(Engine::Scene& scene);
};

} // namespace Zorvex::Project
