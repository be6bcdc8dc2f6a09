/*
 * Registers the kicking formation's builder under its asset path, so that the formation is built
 * with the default layout; a path that is already registered keeps what it has.
 */
#include "game/games/kicking/templates/KickingTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/kicking/templates/KickingFormation.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void KickingTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Kicking::StartingFormation,
                                 [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildKickingFormation(scene); });
}

} // namespace Zorvex::Project
