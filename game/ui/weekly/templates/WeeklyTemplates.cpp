#include "game/ui/weekly/templates/WeeklyTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project::UI {

void WeeklyTemplates::Register(Engine::ResourceStore& store) { (void)store; }

} // namespace Zorvex::Project::UI
