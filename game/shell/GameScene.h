#pragma once

namespace Engine {
class Scene;
}

namespace Zorvex::Project {

class ChallengeControllerRegistry;

// The game's only scene: the main camera, the analytics manager, and the composition root's object
// carrying the field-theme and weekly-challenge managers beside the GameController. The shell's
// own templates are registered first, unless richer ones are there already.
class GameScene {
public:
    GameScene() = delete;

    static constexpr const char* ControllerObjectName = "GameController";
    static constexpr const char* MainCameraName = "Main Camera";

    static void Build(Engine::Scene& scene);
    // Each game's controller builder, by challenge type.
    static void RegisterControllers(ChallengeControllerRegistry& registry);
};

} // namespace Zorvex::Project
