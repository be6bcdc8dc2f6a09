#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// "Games/ThrowingAccuracy/ThrowingAccuracyFormation": the target game's logic with its
// quarterback behind the line, the ball he throws copies of, the pull-back arrow and the floating
// score text shown over a hit.
Engine::SceneObject& BuildThrowingAccuracyFormation(Engine::Scene& scene);
// "Games/ThrowingAccuracy/ThrowingAccuracyTarget": the aim, a crosshair lying on the grass.
Engine::SceneObject& BuildThrowingAccuracyTarget(Engine::Scene& scene);

} // namespace Zorvex::Project::Templates
