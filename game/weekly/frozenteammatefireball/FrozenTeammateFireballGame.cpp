#include "game/shell/GameRegistration.h"
#include "game/weekly/frozenteammatefireball/templates/FrozenTeammateFireballTemplates.h"

namespace Zorvex::Project {

// Frozen teammate fireball's registration unit (game/weekly/WeeklyGames.def).
void RegisterFrozenTeammateFireballGame(GameRegistration& registration) {
    FrozenTeammateFireballTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
