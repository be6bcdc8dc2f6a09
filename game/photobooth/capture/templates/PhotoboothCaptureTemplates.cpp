#include "game/photobooth/capture/templates/PhotoboothCaptureTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PhotoboothCaptureTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project
