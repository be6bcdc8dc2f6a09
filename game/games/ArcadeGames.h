#pragma once

namespace Zorvex::Project {

struct GameRegistration;

// Every game of game/games/ArcadeGames.def registered: each one's controller builders and templates.
class ArcadeGames {
public:
    ArcadeGames() = delete;
    static void Register(GameRegistration& registration);
};

} // namespace Zorvex::Project
