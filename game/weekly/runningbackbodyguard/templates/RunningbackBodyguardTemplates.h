#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The running-back bodyguard game's templates, each registered unless one is there already (tests
// register their variants first).
class RunningbackBodyguardTemplates {
public:
    RunningbackBodyguardTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/RunningbackBodyguard/RunningbackBodyguardFormation": the logic with the runner, his
    // fullback, the danger marker round the runner, the spawner, the swipe controls and the ball.
    static Engine::SceneObject& BuildFormation(Engine::Scene& scene);
    // "Games/RunningbackBodyguard/RunningbackBodyguardOpponent": a charging defender with the
    // marker he shows over his head while in reach.
    static Engine::SceneObject& BuildOpponent(Engine::Scene& scene);
    // "Games/RunningbackBodyguard/RBBTutorialOverlay": the swipe prompt, its two pictures taking turns.
    static Engine::SceneObject& BuildTutorialOverlay(Engine::Scene& scene);
};

} // namespace Zorvex::Project
