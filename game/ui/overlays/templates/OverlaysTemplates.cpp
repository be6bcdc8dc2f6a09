#include "game/ui/overlays/templates/OverlaysTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void OverlaysTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
