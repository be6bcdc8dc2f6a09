#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The conveyor belts game's templates, each registered unless one is there already (tests register
// their variants first).
class ConveyorBeltsTemplates {
public:
    ConveyorBeltsTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/ConveyorBelts/ConveyorBeltsFormation": the logic on the run play's formation.
    static Engine::SceneObject& BuildFormation(Engine::Scene& scene);
    // "Games/ConveyorBelts/ConveyorBeltChunk": four rows of eight belts, 40 units along the field.
    static Engine::SceneObject& BuildChunk(Engine::Scene& scene);
};

} // namespace Zorvex::Project
