#pragma once

#include "game/core/plays/PlayFactory.h"
#include "game/core/plays/RunningPlay.h"

namespace Zorvex::Project {

// The drive's run plays: each goes on from the shared current play (also after a touchdown) and
// every play this factory makes moves both grade thresholds 2 points down.
class DriveRunFactory : public PlayFactory<RunningPlay> {
public:
    static constexpr float BAD_TO_AVERAGE_PERCENTAGE_THRESHOLD = 0.4f;
    static constexpr float AVERAGE_TO_GOOD_PERCENTAGE_THRESHOLD = 0.7f;
    static constexpr float PERCENTAGE_MODIFIER = 0.02f;

    explicit DriveRunFactory(int defaultStartingLocation);

    std::shared_ptr<RunningPlay> GeneratePlay() override;
    // Level 0 and no shared current play.
    void Reset() override;

    int difficultyLevel() const { return _difficultyLevel; }

private:
    int _difficultyLevel = 0;
};

} // namespace Zorvex::Project
