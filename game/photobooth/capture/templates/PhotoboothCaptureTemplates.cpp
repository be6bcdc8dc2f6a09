/*
 * Hands the camera select screen's builder to the resource store under its asset path; only the
 * function's address is passed, and nothing is built here.
 */
#include "game/photobooth/capture/templates/PhotoboothCaptureTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void PhotoboothCaptureTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::PhotoboothCameraSelectScreen, &BuildPhotoboothCameraSelectScreen);
}

} // namespace Zorvex::Project
