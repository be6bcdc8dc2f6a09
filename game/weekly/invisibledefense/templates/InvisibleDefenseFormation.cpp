/*
 * Builds the run play's formation around InvisibleDefenseLogic.
 */
#include "game/games/templates/RunningPlayFormation.h"
#include "game/weekly/invisibledefense/InvisibleDefenseLogic.h"
#include "game/weekly/invisibledefense/InvisibleDefensePlayer.h"
#include "game/weekly/invisibledefense/templates/InvisibleDefenseTemplates.h"

namespace Zorvex::Project {

Engine::SceneObject& InvisibleDefenseTemplates::BuildInvisibleDefenseFormation(Engine::Scene& scene) {
    Templates::RunningFormationCast cast;
    // Only the defender entry of the cast is changed, so the logic finds the
    // InvisibleDefensePlayer components it looks for among the defensive players.
    cast.defender = Templates::RunningFormationCast::PlainDefender<InvisibleDefensePlayer>();
    return Templates::BuildRunningPlayFormation<InvisibleDefenseLogic>(scene, "InvisibleDefenseFormation", {}, cast).GetSceneObject();
}

} // namespace Zorvex::Project
