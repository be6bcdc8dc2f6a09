#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The builders of this folder's templates, one file each.
class HudBuilders {
public:
    HudBuilders() = delete;
    // "Games/PlayNow/PlayNowOverlay": the shared in-game HUD.
    static Engine::SceneObject& PlayNowOverlay(Engine::Scene& scene);
    // "Games/PlayNow/DiegeticScoreText": a floating text to hang above a player.
    static Engine::SceneObject& DiegeticScoreText(Engine::Scene& scene);
};

} // namespace Zorvex::Project
