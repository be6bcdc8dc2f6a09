/*
 * Ties four resource paths to their builder functions, so that loading such a path, as
 * FreezeSource::Init and SpawnIceObstacle do, can find a template; Register has to run before they
 * do.
 */
#include "game/powers/effects/templates/EffectsTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void EffectsTemplates::Register(Engine::ResourceStore& store) {
    using Powers = AssetPaths::Game::SuperPowers;
    UI::Build::RegisterIfMissing(store, Powers::FireBallFX, &BuildFireballProjectile);
    UI::Build::RegisterIfMissing(store, Powers::FireExplosionFX, &BuildFireballExplosion);
    UI::Build::RegisterIfMissing(store, Powers::FreezeSource, &BuildFreezeIndicator);
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::PowerGames::IceObstacle, &BuildIceObstacle);
}

} // namespace Zorvex::Project
