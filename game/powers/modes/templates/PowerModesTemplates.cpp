/*
 * Registers the effects' templates and then the teleport flash, so one call provides both; a
 * template already registered under the teleport path is kept.
 */
#include "game/powers/modes/templates/PowerModesTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/powers/effects/templates/EffectsTemplates.h"
#include "game/powers/modes/templates/TeleportFX.h"
#include "game/ui/templates/UiBuild.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PowerModesTemplates::Register(Engine::ResourceStore& store) {
    // The effects the modes place are registered with them.
    EffectsTemplates::Register(store);
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::SuperPowers::TeleportFX, &BuildTeleportFX);
}

} // namespace Zorvex::Project
