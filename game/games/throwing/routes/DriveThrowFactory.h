#pragma once

#include "game/core/plays/PlayFactory.h"
#include "game/games/throwing/routes/ThrowingPlay.h"

#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The drive's pass plays: each goes on from the shared current play (also after a touchdown), with
// a route play drawn uniformly from the route book and the cornerbacks one grade level harder for
// every play this factory makes (the throwing game's table).
class DriveThrowFactory : public PlayFactory<ThrowingPlay> {
public:
    // The scene's random stream the route plays are drawn from.
    static constexpr std::string_view RandomStream = "DriveThrowFactory";

    explicit DriveThrowFactory(int defaultStartingLocation);

    std::shared_ptr<ThrowingPlay> GeneratePlay() override;
    // Level 0 and no shared current play.
    void Reset() override;

    int throwDifficultyLevel() const { return _throwDifficultyLevel; }

private:
    std::vector<ThrowingRoutes::Play> _throwingPlays;
    int _throwDifficultyLevel = 0;
};

} // namespace Zorvex::Project
