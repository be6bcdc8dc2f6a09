/*
 * Registers nothing: the body is empty, so the store stays as it was.
 */
#include "game/avatar/themes/templates/AvatarThemesTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void AvatarThemesTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
