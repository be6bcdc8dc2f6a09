#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers ghost rush's templates under their paths, each unless one is registered there already.
class GhostRushTemplates {
public:
    GhostRushTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/GhostRush/GhostRushFormation": ghost rush's logic on the run play's formation.
    static Engine::SceneObject& BuildGhostRushFormation(Engine::Scene& scene);
    // "Games/GhostRush/BoostedParticles": the boosted defender's glow.
    static Engine::SceneObject& BuildBoostedParticles(Engine::Scene& scene);
};

} // namespace Zorvex::Project
