/*
 * Offers the plain player figure to the resource store under its asset path; only
 * BuildGamesPlayer's address is passed, so nothing is built yet.
 */
#include "game/core/players/templates/PlayersTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/core/players/templates/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void PlayersTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Players::Player, &Templates::BuildGamesPlayer);
}

} // namespace Zorvex::Project
