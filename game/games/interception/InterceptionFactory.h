#pragma once

#include "game/core/plays/PlayFactory.h"
#include "game/games/interception/InterceptionPlay.h"

#include <string_view>

namespace Zorvex::Project {

// Each pass of the interception game from its own line of scrimmage, drawn anew every play.
class InterceptionFactory : public PlayFactory<InterceptionPlay> {
public:
    static constexpr int MIN_START_YARD = 20;
    static constexpr int MAX_START_YARD_EXCLUSIVE = 80;
    // The scene's random stream the lines are drawn from.
    static constexpr std::string_view RandomStream = "InterceptionFactory";

    InterceptionFactory() : PlayFactory(0) {}

    // A play starting (and ending) at a yard line from 20 to 79; it becomes the shared current play.
    std::shared_ptr<InterceptionPlay> GeneratePlay() override;
    // Forgets the shared current play.
    void Reset() override;
};

} // namespace Zorvex::Project
