#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers the uprights game's templates under their paths, each unless one is registered there
// already.
class UprightTemplates {
public:
    UprightTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // "Games/Field_Uprights": the stadium without the fixed goal post at the end the balls are
    // kicked at (the game's own posts slide there).
    static Engine::SceneObject& BuildUprightField(Engine::Scene& scene);
    // "Games/Upright/UprightFormation": the sliding posts with their seven places and gap bounds,
    // the linebacker who pushes them, the kicker up the field, the kick point, the arrow marker and
    // the floating verdict.
    static Engine::SceneObject& BuildUprightFormation(Engine::Scene& scene);
    // "Games/Upright/UprightArrow": the marker on the field where the next ball will cross.
    static Engine::SceneObject& BuildUprightArrow(Engine::Scene& scene);
    // "Games/Upright/UprightOverlay": the in-game HUD with the left and right buttons, no joystick.
    static Engine::SceneObject& BuildUprightOverlay(Engine::Scene& scene);
};

} // namespace Zorvex::Project
