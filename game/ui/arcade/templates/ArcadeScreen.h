#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::UI::Templates {

// "UI/Screens/ArcadeScreen": the title, back and settings buttons, and the seven practice tiles in
// a horizontally scrolling list.
Engine::SceneObject& BuildArcadeScreen(Engine::Scene& scene);

} // namespace Zorvex::Project::UI::Templates
