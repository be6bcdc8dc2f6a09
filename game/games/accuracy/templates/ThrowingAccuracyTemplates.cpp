/*
 * Ties the target game's two builders, one for the formation and one for the aim crosshair, to
 * their asset paths in the resource store, so both can be loaded as templates.
 */
#include "game/games/accuracy/templates/ThrowingAccuracyTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/accuracy/templates/ThrowingAccuracyFormation.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void ThrowingAccuracyTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::ThrowingAcc::StartingFormation, &Templates::BuildThrowingAccuracyFormation);
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::ThrowingAcc::ThrowTarget, &Templates::BuildThrowingAccuracyTarget);
}

} // namespace Zorvex::Project
