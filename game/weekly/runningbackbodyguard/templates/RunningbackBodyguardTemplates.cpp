/*
 * Ties three template paths to their builder functions, so that a load by path, such as the
 * formation's for its opponent, leads to the builder unless the path was taken before.
 */
#include "game/weekly/runningbackbodyguard/templates/RunningbackBodyguardTemplates.h"

#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void RunningbackBodyguardTemplates::Register(Engine::ResourceStore& store) {
    using Paths = AssetPaths::Game::RunningbackBodyguard;
    UI::Build::RegisterIfMissing(store, Paths::StartingFormation, &BuildFormation);
    UI::Build::RegisterIfMissing(store, Paths::Opponent, &BuildOpponent);
    UI::Build::RegisterIfMissing(store, Paths::TutorialOverlay, &BuildTutorialOverlay);
}

} // namespace Zorvex::Project
