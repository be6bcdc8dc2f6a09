#include "game/powers/modes/templates/PowerModesTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PowerModesTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
