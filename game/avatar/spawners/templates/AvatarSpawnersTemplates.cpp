#include "game/avatar/spawners/templates/AvatarSpawnersTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void AvatarSpawnersTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
