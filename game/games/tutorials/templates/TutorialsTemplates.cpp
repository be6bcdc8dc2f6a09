/*
 * Ties the asset paths of the tutorial formations and screens to the functions that build them.
 * Registering builds nothing yet: the store is given a function to call with a scene.
 * RegisterIfMissing leaves a path alone when it is already taken, so a template registered earlier
 * wins.
 */
#include "game/games/tutorials/templates/TutorialsTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/tutorials/templates/RunningTutorialFormation.h"
#include "game/games/tutorials/templates/ThrowingTutorialFormation.h"
#include "game/games/tutorials/templates/TutorialsBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void TutorialsTemplates::Register(Engine::ResourceStore& store) {
    using UI::Build::RegisterIfMissing;
    using Paths = AssetPaths::Game;
    // The builder's name has two overloads, so a lambda picks the one that takes just the scene.
    // The screens have a single form and are passed by address.
    RegisterIfMissing(store, Paths::Running::TutorialFormation,
                      [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildRunningTutorialFormation(scene); });
    RegisterIfMissing(store, Paths::Running::TutorialView, &TutorialsBuilders::RunningTutorialScreen);
    RegisterIfMissing(store, Paths::Throwing::TutorialFormation,
                      [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildThrowingTutorialFormation(scene); });
    RegisterIfMissing(store, Paths::Throwing::TutorialView, &TutorialsBuilders::ThrowingTutorialScreen);
    RegisterIfMissing(store, Paths::Kicking::TutorialView, &TutorialsBuilders::KickingTutorialScreen);
    RegisterIfMissing(store, Paths::Drive::GenTutView, &TutorialsBuilders::GenericTutorialOverlay);
}

} // namespace Zorvex::Project
