#include "game/core/hud/templates/HudTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void HudTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
