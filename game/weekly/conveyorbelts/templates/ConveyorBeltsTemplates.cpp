/*
 * Files the two builders under their asset paths: the controller's Values name the formation's,
 * and ConveyorBeltsLogic loads the chunk by the other.
 */
#include "game/weekly/conveyorbelts/templates/ConveyorBeltsTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void ConveyorBeltsTemplates::Register(Engine::ResourceStore& store) {
    using Paths = AssetPaths::Game::ConveyorBelts;
    UI::Build::RegisterIfMissing(store, Paths::StartingFormation, &BuildFormation);
    UI::Build::RegisterIfMissing(store, Paths::ConveyorBeltChunk, &BuildChunk);
}

} // namespace Zorvex::Project
