#include "game/shell/GameRegistration.h"
#include "game/weekly/flamingfootballmayhem/templates/FlamingFootballMayhemTemplates.h"

namespace Zorvex::Project {

// Flaming football mayhem's registration unit (game/weekly/WeeklyGames.def).
void RegisterFlamingFootballMayhemGame(GameRegistration& registration) {
    FlamingFootballMayhemTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
