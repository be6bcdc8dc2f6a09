/*
 * Ties the asset paths of two photobooth screens and a tile to the functions that build them in
 * code, so a lookup by path can yield them.
 */
#include "game/photobooth/start/templates/PhotoboothStartTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/photobooth/start/templates/PhotoboothStartBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void PhotoboothStartTemplates::Register(Engine::ResourceStore& store) {
    // CheckForSaveOverlay asks for the start screen by this same constant, so key and lookup must
    // change together.
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::PhotoboothScreen, &PhotoboothStartBuilders::BuildPhotoboothScreen);
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::PortraitBackgroundScreen,
                                 &PhotoboothStartBuilders::BuildPortraitBackgroundScreen);
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::PhotoModeTile, &PhotoboothStartBuilders::BuildPhotoModeTile);
}

} // namespace Zorvex::Project
