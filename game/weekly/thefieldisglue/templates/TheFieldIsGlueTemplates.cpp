/*
 * Enters the game's three builder functions in the store under their asset paths. Each builder
 * needs a scene and none is passed here, so nothing is built yet.
 */
#include "game/weekly/thefieldisglue/templates/TheFieldIsGlueTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void TheFieldIsGlueTemplates::Register(Engine::ResourceStore& store) {
    using Paths = AssetPaths::Game::TheFieldIsGlue;
    UI::Build::RegisterIfMissing(store, Paths::StartingFormation, &BuildFormation);
    UI::Build::RegisterIfMissing(store, Paths::FieldIsGlueOverlay, &BuildOverlay);
    UI::Build::RegisterIfMissing(store, Paths::GlueZone, &BuildGlueZone);
}

} // namespace Zorvex::Project
