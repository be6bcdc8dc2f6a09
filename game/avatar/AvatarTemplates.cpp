/*
 * Passes one resource store through seven template groups in turn, from the avatar's model and
 * room to its screenshot and spawners. No state is kept here, so one call fills whichever store it
 * is given, and a new group takes effect only once it is called here too.
 */
#include "game/avatar/AvatarTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/avatar/model/templates/AvatarModelTemplates.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/avatar/firstrun/templates/AvatarFirstRunTemplates.h"
#include "game/avatar/myroom/templates/AvatarMyRoomTemplates.h"
#include "game/avatar/pages/templates/AvatarPagesTemplates.h"
#include "game/avatar/screenshot/templates/AvatarScreenshotTemplates.h"
#include "game/avatar/spawners/templates/AvatarSpawnersTemplates.h"

namespace Zorvex::Project {

void AvatarTemplates::Register(Engine::ResourceStore& store) {
    AvatarModelTemplates::Register(store);
    AvatarRoomTemplates::Register(store);
    AvatarFirstRunTemplates::Register(store);
    AvatarMyRoomTemplates::Register(store);
    AvatarPagesTemplates::Register(store);
    AvatarScreenshotTemplates::Register(store);
    AvatarSpawnersTemplates::Register(store);
}

} // namespace Zorvex::Project
