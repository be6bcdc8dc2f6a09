#include "game/core/players/templates/PlayersTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void PlayersTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
