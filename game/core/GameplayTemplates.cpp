/*
 * Fills a resource store by passing it to six template groups in turn, from players to power
 * modes.
 */
#include "game/core/GameplayTemplates.h"

#include "game/core/players/templates/PlayersTemplates.h"
#include "game/core/props/templates/PropsTemplates.h"
#include "game/core/field/templates/FieldTemplates.h"
#include "game/core/hud/templates/HudTemplates.h"
#include "game/powers/templates/PowersTemplates.h"
#include "game/powers/modes/templates/PowerModesTemplates.h"

namespace Zorvex::Project {

// Keeps no state of its own; a further group takes part only once it is called here.
void GameplayTemplates::Register(Engine::ResourceStore& store) {
    PlayersTemplates::Register(store);
    PropsTemplates::Register(store);
    FieldTemplates::Register(store);
    HudTemplates::Register(store);
    PowersTemplates::Register(store);
    PowerModesTemplates::Register(store);
}

} // namespace Zorvex::Project
