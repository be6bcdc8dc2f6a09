#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::UI::Templates {

// "UI/Screens/PlayNowScreen": the drive-challenge modal: the challenge's icon, name and details
// on a panel that slides, the result marks and banner, and close, replay and play buttons.
Engine::SceneObject& BuildPlayNowScreen(Engine::Scene& scene);

} // namespace Zorvex::Project::UI::Templates
