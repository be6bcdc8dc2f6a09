#include "game/games/running/templates/RunningTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void RunningTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
