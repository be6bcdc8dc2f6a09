#pragma once

#include "engine/platform/LocalDateTime.h"

namespace Engine {
class ResourceStore;
class Scene;
}

namespace Zorvex::Project {

class ChallengeControllerRegistry;

// The composition root, the one place that knows every folder of the game. It builds the game's
// only scene: the main camera, the analytics manager, and the composition root's object
// carrying the field-theme and weekly-challenge managers beside the GameController. The shell's
// own templates are registered first, unless richer ones are there already.
class GameScene {
public:
    GameScene() = delete;

    static constexpr const char* ControllerObjectName = "GameController";
    static constexpr const char* MainCameraName = "Main Camera";

    // `clock`, when given, stands for the device's clock in the game clock from the start, before
    // anything reads it (the weekly rotation is chosen when the game is built).
    static void Build(Engine::Scene& scene, Engine::LocalClock clock = {});
    // Every game of the arcade and weekly lists: its controller builders, by challenge type, and
    // its templates.
    static void RegisterGames(ChallengeControllerRegistry& registry, Engine::ResourceStore& store);
};

} // namespace Zorvex::Project
