#include "game/powers/templates/PowersTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PowersTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
