/*
 * Registers the avatar room's four template builders under paths such as SuitePath and
 * RoomSetPath, by which the room set and the room view ask for them, so this has to run before
 * either is built.
 */
#include "game/avatar/room/templates/AvatarRoomTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/avatar/room/AvatarThemeSelectorOverlay.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void AvatarRoomTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AvatarThemeSelectorOverlay::TemplatePath, &BuildAvatarThemeSelectorOverlay);
    UI::Build::RegisterIfMissing(store, ThemeSelectorTilePath, &BuildAvatarThemeSelector);
    UI::Build::RegisterIfMissing(store, SuitePath, &BuildVIPSuite);
    UI::Build::RegisterIfMissing(store, RoomSetPath, &BuildAvatarRoomSet);
}

} // namespace Zorvex::Project
