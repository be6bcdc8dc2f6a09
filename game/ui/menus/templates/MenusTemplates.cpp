#include "game/ui/menus/templates/MenusTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void MenusTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
