/*
 * Builds the run play's formation with ConveyorBeltsLogic as its logic and returns the scene
 * object that logic sits on.
 */
#include "game/games/templates/RunningPlayFormation.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsLogic.h"
#include "game/weekly/conveyorbelts/templates/ConveyorBeltsTemplates.h"

namespace Zorvex::Project {

Engine::SceneObject& ConveyorBeltsTemplates::BuildFormation(Engine::Scene& scene) {
    return Templates::BuildRunningPlayFormation<ConveyorBeltsLogic>(scene, "ConveyorBeltsFormation").GetSceneObject();
}

} // namespace Zorvex::Project
