#include "game/games/throwing/templates/ThrowingTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void ThrowingTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
