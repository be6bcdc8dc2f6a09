/*
 * Registers the function that builds the interception formation in code under the formation's
 * asset path, by way of a helper that, by its name, leaves a path already registered alone.
 */
#include "game/games/interception/templates/InterceptionTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/interception/templates/InterceptionFormation.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void InterceptionTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Interception::StartingFormation,
                                 [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildInterceptionFormation(scene); });
}

} // namespace Zorvex::Project
