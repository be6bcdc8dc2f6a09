/*
 * Hands the completion screen's builder to the resource store under its asset path; the screen
 * itself is not built at this point.
 */
#include "game/photobooth/complete/templates/PhotoboothCompleteTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void PhotoboothCompleteTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::PhotoboothCompleteScreen, &BuildPhotoboothCompleteScreen);
}

} // namespace Zorvex::Project
