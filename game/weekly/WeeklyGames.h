#pragma once

namespace Zorvex::Project {

struct GameRegistration;

// Every game of game/weekly/WeeklyGames.def registered: each one's controller builders and templates.
class WeeklyGames {
public:
    WeeklyGames() = delete;
    static void Register(GameRegistration& registration);
};

} // namespace Zorvex::Project
