#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The field is glue's templates, each registered unless one is there already (tests register their
// variants first).
class TheFieldIsGlueTemplates {
public:
    TheFieldIsGlueTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/TheFieldIsGlue/TheFieldIsGlueFormation": the logic on the run play's formation, every
    // figure able to stick (the runner as the glue runner), and the patch's manager.
    static Engine::SceneObject& BuildFormation(Engine::Scene& scene);
    // "Games/TheFieldIsGlue/FieldIsGlueOverlay": the weekly HUD with the free button.
    static Engine::SceneObject& BuildOverlay(Engine::Scene& scene);
    // "Games/TheFieldIsGlue/GlueZone": a puddle of glue 23 wide and 22 long with its trigger volume.
    static Engine::SceneObject& BuildGlueZone(Engine::Scene& scene);
};

} // namespace Zorvex::Project
