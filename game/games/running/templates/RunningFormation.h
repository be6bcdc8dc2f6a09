#pragma once

#include "game/games/templates/RunningPlayFormation.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// "Games/Running/RunningFormation": the running logic on the run play's formation (the runner, the
// quarterback, five offensive linemen of the player's team, seven defenders of the opponent, the
// twelve spots of the run defence and the ball).
Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene);
Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene, const RunningFormationLayout& layout);

} // namespace Zorvex::Project::Templates
