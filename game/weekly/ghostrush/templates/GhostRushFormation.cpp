/*
 * Builds the formation by giving ghost rush's logic to the shared run play builder and returning
 * the scene object of the result.
 */
#include "game/games/templates/RunningPlayFormation.h"
#include "game/weekly/ghostrush/GhostRushLogic.h"
#include "game/weekly/ghostrush/templates/GhostRushTemplates.h"

namespace Zorvex::Project {

Engine::SceneObject& GhostRushTemplates::BuildGhostRushFormation(Engine::Scene& scene) {
    return Templates::BuildRunningPlayFormation<GhostRushLogic>(scene, "GhostRushFormation").GetSceneObject();
}

} // namespace Zorvex::Project
