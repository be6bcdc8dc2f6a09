#pragma once

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// The templates the shell itself needs to show anything: the UI canvas the view stacks are made
// on ("UI/UICanvas") and the loading curtain ("UI/Overlays/TransitionOverlay").
class ShellTemplates {
public:
    ShellTemplates() = delete;

    // A full-screen root canvas scaled from 2048 x 1536, carrying the UI root.
    static Engine::SceneObject& BuildUICanvas(Engine::Scene& scene);
    // A full-screen curtain panel with a centred caption (BasicTransitionOverlay).
    static Engine::SceneObject& BuildTransitionOverlay(Engine::Scene& scene);

    // Registers each of the two under its path unless something is registered there already, so
    // a richer template registered earlier stays.
    static void RegisterMissing(Engine::ResourceStore& store);
};

} // namespace Zorvex::Project
