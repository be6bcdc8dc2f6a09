#include "game/ui/coins/templates/CoinsTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void CoinsTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
