#include "game/photobooth/complete/templates/PhotoboothCompleteTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PhotoboothCompleteTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
