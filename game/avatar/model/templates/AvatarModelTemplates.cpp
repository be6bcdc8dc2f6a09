#include "game/avatar/model/templates/AvatarModelTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void AvatarModelTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
