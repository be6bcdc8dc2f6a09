/*
 * Ties the asset paths of this game to the functions that build their objects. The builders are
 * passed by address and not called here, so registering is cheap and each builder's signature must
 * stay the same.
 */
#include "game/weekly/giantknockdown/templates/GiantKnockdownTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void GiantKnockdownTemplates::Register(Engine::ResourceStore& store) {
    using Paths = AssetPaths::Game::GiantKnockdown;
    UI::Build::RegisterIfMissing(store, Paths::StartingFormation, &BuildFormation);
    UI::Build::RegisterIfMissing(store, Paths::Giant, &BuildGiant);
    UI::Build::RegisterIfMissing(store, Paths::GiantKnockdownBurst, &BuildBurst);
    UI::Build::RegisterIfMissing(store, Paths::GiantKnockdownIndicator, &BuildIndicator);
    UI::Build::RegisterIfMissing(store, Paths::GiantKnockdownOverlay, &BuildOverlay);
}

} // namespace Zorvex::Project
