/*
 * Registers the catching drill's two templates, each as a builder that makes its object in a given
 * scene.
 */
#include "game/games/catching/templates/CatchingTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/catching/templates/BallMachine.h"
#include "game/games/catching/templates/CatchingFormation.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void CatchingTemplates::Register(Engine::ResourceStore& store) {
    // BuildCatchingFormation is overloaded, so a lambda picks the form that takes the scene alone.
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Catching::StartingFormation,
                                 [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildCatchingFormation(scene); });
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Catching::BallMachine, &Templates::BuildBallMachine);
}

} // namespace Zorvex::Project
