#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// The field-goal game's score: a made kick scores its distance times the multiplier and raises the
// multiplier; a miss costs an attempt and resets the multiplier.
class KickingData : public BaseScoringData {
public:
    // score += yards x multiplier, then multiplier + 1.
    void RegisterSuccessfulKick(int yardsKicked);
    // attempts - 1 (never below 0), then multiplier = 1.
    void RegisterFailedKick();
};

} // namespace Zorvex::Project
