#include "game/core/props/templates/PropsTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PropsTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
