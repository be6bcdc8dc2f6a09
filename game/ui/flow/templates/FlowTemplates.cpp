#include "game/ui/flow/templates/FlowTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void FlowTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
