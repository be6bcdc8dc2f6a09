#include "game/games/tutorials/templates/TutorialsTemplates.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The skill tutorials' registration unit (game/games/ArcadeGames.def): their templates. The drive
// runs them, and registers the controller of the tutorial game.
void RegisterTutorialsGame(GameRegistration& registration) { TutorialsTemplates::Register(registration.templates); }

} // namespace Zorvex::Project
