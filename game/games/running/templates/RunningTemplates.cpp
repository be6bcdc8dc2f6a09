/*
 * Binds the running formation's asset path to a builder function in the resource store, so the
 * formation is made by code in whatever scene is passed in.
 */
#include "game/games/running/templates/RunningTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/running/templates/RunningFormation.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void RunningTemplates::Register(Engine::ResourceStore& store) {
    // The explicit return type keeps the result a reference; deduction would try to return the
    // scene object by value.
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Running::StartingFormation,
                                 [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildRunningFormation(scene); });
}

} // namespace Zorvex::Project
