/*
 * Builds the running play's formation around a RunningLogic through the shared run-play builder
 * and returns the logic's object; without a layout the default one is used.
 */
#include "game/games/running/templates/RunningFormation.h"

#include "game/games/running/RunningLogic.h"

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene) { return BuildRunningFormation(scene, RunningFormationLayout{}); }

Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene, const RunningFormationLayout& layout) {
    return BuildRunningPlayFormation<RunningLogic>(scene, "RunningFormation", layout).GetSceneObject();
}

} // namespace Zorvex::Project::Templates
