#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// "Games/QuickPassing/QuickPassingReceiver": a football figure with the receiver's role, its ball
// attach point and floating score text, a pass indicator over his helmet (shown above team-mates)
// and a tap target: a trigger a little larger than him on the "Receiver" layer.
Engine::SceneObject& BuildQuickPassingReceiver(Engine::Scene& scene);

} // namespace Zorvex::Project::Templates
