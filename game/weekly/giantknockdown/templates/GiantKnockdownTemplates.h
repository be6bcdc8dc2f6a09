#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Giant knockdown's templates, each registered unless one is there already (tests register their
// variants first).
class GiantKnockdownTemplates {
public:
    GiantKnockdownTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/GiantKnockdown/GiantKnockdownFormation": the logic with the kicker, the holder, the
    // ball on its tee and the two kick points.
    static Engine::SceneObject& BuildFormation(Engine::Scene& scene);
    // "Games/GiantKnockdown/Giant": an opponent's figure, ten times a player's size once grown.
    static Engine::SceneObject& BuildGiant(Engine::Scene& scene);
    // "Games/GiantKnockdown/GiantKnockdownBurst": the burst of a hit.
    static Engine::SceneObject& BuildBurst(Engine::Scene& scene);
    // "Games/GiantKnockdown/GiantKnockdownIndicator": the big arrow that swings across the field.
    static Engine::SceneObject& BuildIndicator(Engine::Scene& scene);
    // "Games/GiantKnockdown/GiantKnockdownOverlay": the shared HUD with a kick button and without a
    // joystick or power button.
    static Engine::SceneObject& BuildOverlay(Engine::Scene& scene);
};

} // namespace Zorvex::Project
