/*
 * Ties the drive screen's asset path to the function that builds it, so the store holds a builder
 * that makes the screen in the scene it is given.
 */
#include "game/games/drive/templates/DriveTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/drive/templates/DriveGameScreen.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void DriveTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Drive::GameView,
                                 [](Engine::Scene& scene) -> Engine::SceneObject& { return Templates::BuildDriveGameScreen(scene); });
}

} // namespace Zorvex::Project
