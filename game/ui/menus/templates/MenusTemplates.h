#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project::UI {

// Registers this folder's templates under their paths, each unless one is registered there already.
class MenusTemplates {
public:
    MenusTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "UI/Overlays/MenuOverlay"
    static Engine::SceneObject& BuildMenuOverlay(Engine::Scene& scene);
    // "UI/Overlays/SettingsOverlay"
    static Engine::SceneObject& BuildSettingsOverlay(Engine::Scene& scene);
    // "UI/Screens/QaScreen"
    static Engine::SceneObject& BuildQaScreen(Engine::Scene& scene);
    // "UI/Overlays/DevDebugOverlay"
    static Engine::SceneObject& BuildDevDebugOverlay(Engine::Scene& scene);
};

} // namespace Zorvex::Project::UI
