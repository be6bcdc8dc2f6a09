#include "game/ui/home/templates/HomeTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void HomeTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
