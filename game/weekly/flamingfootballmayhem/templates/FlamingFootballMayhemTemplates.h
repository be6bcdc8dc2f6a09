#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Flaming football mayhem's templates, each registered unless one is there already (tests register
// their variants first).
class FlamingFootballMayhemTemplates {
public:
    FlamingFootballMayhemTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/FlamingFootballMayhem/FlamingFootballMayhemFormation": the logic with its runner.
    static Engine::SceneObject& BuildFormation(Engine::Scene& scene);
    // "Games/FlamingFootballMayhem/FlamingFootballController": a flaming football with its marker,
    // blast and burning ground.
    static Engine::SceneObject& BuildFlamingFootballUnit(Engine::Scene& scene);
    // "Games/FlamingFootballMayhem/CoinPickup": a spinning gold coin with its trigger.
    static Engine::SceneObject& BuildCoinPickup(Engine::Scene& scene);
};

} // namespace Zorvex::Project
