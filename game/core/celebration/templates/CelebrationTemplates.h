#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers the touchdown celebration's templates under their paths, each unless one is
// registered there already.
class CelebrationTemplates {
public:
    CelebrationTemplates() = delete;
    static void Register(Engine::ResourceStore& store);
    // "Games/AnimationBall": the football a dancer holds in some moves.
    static Engine::SceneObject& AnimationBall(Engine::Scene& scene);
};

} // namespace Zorvex::Project
