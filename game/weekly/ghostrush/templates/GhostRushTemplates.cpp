/*
 * Pairs the formation's and the glow's paths with their builders. The paths come from the classes
 * that own them, so changing one there needs no edit here.
 */
#include "game/weekly/ghostrush/templates/GhostRushTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/ui/templates/UiBuild.h"
#include "game/weekly/ghostrush/GhostRushBoostedPlayer.h"
#include "game/weekly/ghostrush/GhostRushController.h"

namespace Zorvex::Project {

void GhostRushTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, GhostRushController::FormationTemplate, &BuildGhostRushFormation);
    UI::Build::RegisterIfMissing(store, GhostRushBoostedPlayer::ParticlesTemplate, &BuildBoostedParticles);
}

} // namespace Zorvex::Project
