#include "game/avatar/screenshot/templates/AvatarScreenshotTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void AvatarScreenshotTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
