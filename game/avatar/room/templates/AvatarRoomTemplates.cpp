#include "game/avatar/room/templates/AvatarRoomTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void AvatarRoomTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
