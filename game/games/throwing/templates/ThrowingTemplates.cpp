/*
 * Registers the builders of the throwing formation and the throw target under their asset paths,
 * leaving entries that already exist in place.
 */
#include "game/games/throwing/templates/ThrowingTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/throwing/templates/ThrowingFormation.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void ThrowingTemplates::Register(Engine::ResourceStore& store) {
    // The lambda picks the overload with the default layout; the bare function name would be
    // ambiguous.
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Throwing::StartingFormation,
                                 [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildThrowingFormation(scene); });
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Throwing::ThrowTarget, &Templates::BuildThrowTarget);
}

} // namespace Zorvex::Project
