#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// "Games/Kicking/KickingTutorialFormation": the kicking tutorial's logic 20 yards out from the
// goal line attacked, with the kicker, the holder and the offensive line where the field-goal
// game's formation has them, the two kick points and the ball; the aim meter is made from its own
// template by the logic.
Engine::SceneObject& BuildKickingTutorialFormation(Engine::Scene& scene);

} // namespace Zorvex::Project::Templates
