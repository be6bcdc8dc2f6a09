/*
 * Ties the game's resource paths to the functions that build their objects. A path that already
 * has a template keeps it, so anything meant to replace one of these must be registered earlier.
 */
#include "game/weekly/frozenteammatefireball/templates/FrozenTeammateFireballTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/powers/effects/templates/EffectsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void FrozenTeammateFireballTemplates::Register(Engine::ResourceStore& store) {
    using Paths = AssetPaths::Game::FrozenTeammateFireball;
    using Powers = AssetPaths::Game::SuperPowers;
    UI::Build::RegisterIfMissing(store, Paths::StartingFormation, &BuildFormation);
    UI::Build::RegisterIfMissing(store, Paths::FrozenTeammate, &BuildFrozenTeammate);
    UI::Build::RegisterIfMissing(store, Paths::PowerUp, &BuildPowerUp);
    UI::Build::RegisterIfMissing(store, Powers::FrozenTeammateFireballFX, &BuildFireballProjectile);
    // The burst is the one entry whose builder comes from the shared effects templates.
    UI::Build::RegisterIfMissing(store, Powers::FrozenTeammateFireballExplosionFX, &EffectsTemplates::BuildFireballExplosion);
}

} // namespace Zorvex::Project
