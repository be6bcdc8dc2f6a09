#pragma once

#include "game/core/plays/PlayFactory.h"
#include "game/core/plays/RunningPlay.h"

namespace Zorvex::Project {

// Running plays in series: each new series (first play, after a touchdown, after a reset) is one
// level harder, which moves both grade thresholds 2 points down.
class RunningFactory : public PlayFactory<RunningPlay> {
public:
    static constexpr float BAD_TO_AVERAGE_PERCENTAGE_THRESHOLD = 0.4f;
    static constexpr float AVERAGE_TO_GOOD_PERCENTAGE_THRESHOLD = 0.7f;
    static constexpr float PERCENTAGE_MODIFIER = 0.02f;

    explicit RunningFactory(int defaultStartingLocation);

    std::shared_ptr<RunningPlay> GeneratePlay() override;
    void Reset() override;

    int difficultyLevel() const { return _difficultyLevel; }

private:
    int _difficultyLevel = 0;
};

} // namespace Zorvex::Project
