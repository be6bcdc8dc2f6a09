/*
 * Makes the sticker screen and the save-photo overlay available from the resource store by handing
 * it their build functions, each under its asset path and only if that path is free.
 */
#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void PhotoboothStickersTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::PhotoboothStickerScreen, &BuildPhotoboothStickerScreen);
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::CheckSavePhotoOverlay, &BuildCheckForSaveOverlay);
}

} // namespace Zorvex::Project
