#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// "FX/TeleportFX": a short flash of violet sparks where an enemy of the speed game appears or leaves.
Engine::SceneObject& BuildTeleportFX(Engine::Scene& scene);

} // namespace Zorvex::Project
