#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The builders of the tutorials' HUDs and title card, one file each.
class TutorialsBuilders {
public:
    TutorialsBuilders() = delete;
    // "Games/Running/RunningTutorialScreen".
    static Engine::SceneObject& RunningTutorialScreen(Engine::Scene& scene);
    // "Games/Throwing/ThrowingTutorialScreen".
    static Engine::SceneObject& ThrowingTutorialScreen(Engine::Scene& scene);
    // "Games/Kicking/KickingTutorialScreen".
    static Engine::SceneObject& KickingTutorialScreen(Engine::Scene& scene);
    // "UI/Overlays/GenericTutorialOverlay".
    static Engine::SceneObject& GenericTutorialOverlay(Engine::Scene& scene);
};

} // namespace Zorvex::Project
