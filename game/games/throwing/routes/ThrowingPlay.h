#pragma once

#include "game/core/players/Player.h"
#include "game/core/plays/Play.h"
#include "game/games/throwing/routes/ThrowingRoutes.h"

#include <array>

namespace Zorvex::Project {

// A pass play: the route play the receivers run and the grades of the three cornerbacks.
class ThrowingPlay : public Play {
public:
    using CornerbackGrades = std::array<Player::PlayerType, 3>;

    ThrowingPlay(int lineOfScrimmage, ThrowingRoutes::Play selectedPlay, const CornerbackGrades& playerTypes);

    ThrowingRoutes::Play selectedPlay;
    CornerbackGrades playerTypes;
};

} // namespace Zorvex::Project
