#include "game/weekly/WeeklyGames.h"

#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// Each game's registration unit, declared from the list.
#define KORVO_GAME(Name) void Register##Name(GameRegistration& registration);
#include "game/weekly/WeeklyGames.def"
#undef KORVO_GAME

void WeeklyGames::Register([[maybe_unused]] GameRegistration& registration) {
#define KORVO_GAME(Name) Register##Name(registration);
#include "game/weekly/WeeklyGames.def"
#undef KORVO_GAME
}

} // namespace Zorvex::Project
