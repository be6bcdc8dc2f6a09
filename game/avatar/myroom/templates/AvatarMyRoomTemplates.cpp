/*
 * Ties the my-room screen's asset path to BuildAvatarScreen in the given store, passing the
 * builder as a function pointer rather than a built object tree.
 */
#include "game/avatar/myroom/templates/AvatarMyRoomTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/avatar/myroom/templates/AvatarScreenBuild.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void AvatarMyRoomTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::UI::AvatarScreen, &MyRoomBuild::BuildAvatarScreen);
}

} // namespace Zorvex::Project
