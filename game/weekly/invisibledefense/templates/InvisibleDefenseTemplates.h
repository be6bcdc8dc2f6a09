#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers invisible defense's templates under their paths, each unless one is registered there
// already. Its see-through materials are data (resources/Games/InvisibleDefense) and the ring's
// picture comes from the generator.
class InvisibleDefenseTemplates {
public:
    InvisibleDefenseTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/InvisibleDefense/InvisibleDefenseFormation": the run play's formation with defenders
    // who can disappear.
    static Engine::SceneObject& BuildInvisibleDefenseFormation(Engine::Scene& scene);
    // "Games/InvisibleDefense/RadarSphere": the radar's sphere of unit diameter with its trigger.
    static Engine::SceneObject& BuildRadarSphere(Engine::Scene& scene);
    // "Games/InvisibleDefense/RadarEffect": the ring of unit diameter lying on the grass.
    static Engine::SceneObject& BuildRadarEffect(Engine::Scene& scene);
};

} // namespace Zorvex::Project
