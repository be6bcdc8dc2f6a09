#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PhotoboothStickersTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
