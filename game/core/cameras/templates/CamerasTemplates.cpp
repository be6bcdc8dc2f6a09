/*
 * Ties the asset path of the camera rig to the function that builds it, passed as a pointer, not
 * called here.
 */
#include "game/core/cameras/templates/CamerasTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void CamerasTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::Game::Props::VirtualCameras, &CamerasTemplates::VirtualCameras);
}

} // namespace Zorvex::Project
