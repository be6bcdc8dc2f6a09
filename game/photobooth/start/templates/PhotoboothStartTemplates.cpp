#include "game/photobooth/start/templates/PhotoboothStartTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PhotoboothStartTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
