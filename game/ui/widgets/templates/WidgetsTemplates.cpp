/*
 * Adds no templates: the registration call leaves the store as it is.
 */
#include "game/ui/widgets/templates/WidgetsTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void WidgetsTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
