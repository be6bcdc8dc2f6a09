/*
 * Ties the template paths to the functions that build them, for the formation, the radar sphere
 * and the ring. Register has to run before these paths are loaded, since
 * InvisibleDefensePower::Init skips a sphere or ring it cannot load.
 */
#include "game/weekly/invisibledefense/templates/InvisibleDefenseTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/ui/templates/UiBuild.h"
#include "game/weekly/invisibledefense/InvisibleDefenseController.h"
#include "game/weekly/invisibledefense/InvisibleDefensePower.h"
#include "game/weekly/invisibledefense/RadarEffect.h"

namespace Zorvex::Project {

void InvisibleDefenseTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, InvisibleDefenseController::FormationTemplate, &BuildInvisibleDefenseFormation);
    UI::Build::RegisterIfMissing(store, InvisibleDefensePower::SphereTemplate, &BuildRadarSphere);
    UI::Build::RegisterIfMissing(store, RadarEffect::TemplatePath, &BuildRadarEffect);
}

} // namespace Zorvex::Project
