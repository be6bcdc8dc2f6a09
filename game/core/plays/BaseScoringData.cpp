/*
 * Keeps a game's counters, storing each new value before raising its event, so a listener that
 * reads the record sees the new state.
 */
#include "game/core/plays/BaseScoringData.h"

#include <algorithm>

namespace Zorvex::Project {

void BaseScoringData::SetScore(int value) {
    // Read before the overwrite to get the difference: going from 60 to 72 raises (72, 12).
    const int previous = _scoreTracker;
    _scoreTracker = value;
    OnScoreChange.Raise(_scoreTracker, _scoreTracker - previous);
}

void BaseScoringData::SetTouchdowns(int value) {
    _touchdownTracker = value;
    OnTouchdownsChange.Raise(_touchdownTracker);
}

void BaseScoringData::SetRemainingAttempts(int value) {
    _attemptTracker = std::max(0, value);
    OnAttemptsChange.Raise(_attemptTracker);
}

void BaseScoringData::SetMultiplier(int value) {
    // A value of 0 becomes 1 and 7 becomes 5.
    _multiplier = std::clamp(value, 1, MULTIPLIER_MAX);
    OnMultiplierChange.Raise(_multiplier);
}

void BaseScoringData::Initialize(int totalAttempts) {
    SetRemainingAttempts(totalAttempts);
    SetScore(0);
    SetTouchdowns(0);
    SetMultiplier(1);
}

} // namespace Zorvex::Project
