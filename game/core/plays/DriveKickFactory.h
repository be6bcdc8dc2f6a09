#pragma once

#include "game/core/plays/KickingPlay.h"
#include "game/core/plays/PlayFactory.h"

#include <string_view>

namespace Zorvex::Project {

// The drive's field goals: from where the shared current play ended (also after a touchdown),
// the cross-wind and the aim arrow's speed growing with the distance up to 50 yards.
class DriveKickFactory : public PlayFactory<KickingPlay> {
public:
    static constexpr float MAX_WIND = 40.0f;
    static constexpr float FULL_DIFFICULTY_DISTANCE = 50.0f;
    // The scene's random stream the winds are drawn from.
    static constexpr std::string_view RandomStream = "DriveKickFactory";

    explicit DriveKickFactory(int defaultStartingLocation);

    std::shared_ptr<KickingPlay> GeneratePlay() override;
    // No shared current play.
    void Reset() override;

    // The arrow's speed for a distance: 1 at 0 yards, 3 from 50 on.
    static float ArrowSpeedFor(int distance);
    // The widest wind each way for a distance: none at 0 yards, 40 from 50 on.
    static float WindRangeFor(int distance);
};

} // namespace Zorvex::Project
