#pragma once

#include "game/core/plays/PlayFactory.h"
#include "game/games/throwing/routes/ThrowingPlay.h"

#include <array>
#include <memory>
#include <string_view>

namespace Zorvex::Project {

// Makes the pass plays of a series: the next play starts where the last one ended (a new series at
// the default start after a touchdown, one difficulty level harder), with a route play drawn from
// the route book and the cornerbacks graded by the level.
class ThrowingFactory : public PlayFactory<ThrowingPlay> {
public:
    // The scene's random stream the route plays are drawn from.
    static constexpr std::string_view RandomStream = "ThrowingPlays";

    explicit ThrowingFactory(int defaultStartingLocation);

    std::shared_ptr<ThrowingPlay> GeneratePlay() override;
    // Level 0 and no shared current play: the next play is level 1 again.
    void Reset() override;

    int DifficultyLevel() const { return _difficultyLevel; }
    // The cornerback grades of a difficulty level (levels above 6 are level 6's).
    static ThrowingPlay::CornerbackGrades GradesForLevel(int level);

private:
    std::array<ThrowingRoutes::Play, ThrowingRoutes::PLAY_COUNT> _plays{};
    bool _playsMade = false;
    int _difficultyLevel = 0;
};

} // namespace Zorvex::Project
