#include "game/ui/arcade/templates/ArcadeTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void ArcadeTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
