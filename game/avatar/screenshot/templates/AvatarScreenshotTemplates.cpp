/*
 * Hands the store a builder function under the overlay's asset path, so registering makes no scene
 * object; building needs a scene, passed in later.
 */
#include "game/avatar/screenshot/templates/AvatarScreenshotTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void AvatarScreenshotTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::AvatarScreenshotOverlay,
                                 &AvatarScreenshotTemplates::BuildAvatarScreenshotOverlay);
}

} // namespace Zorvex::Project
