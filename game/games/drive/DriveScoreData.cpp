/*
 * Counts the drive's plays and points and reports changes through events, with the value stored
 * before its event is raised so that listeners read the new one.
 */
#include "game/games/drive/DriveScoreData.h"

#include <algorithm>

namespace Zorvex::Project {

void DriveScoreData::Init(int attempts, int goal) {
    _attemptTracker = attempts;
    _goalTracker = goal;
    _scoreTracker = 0;
}

void DriveScoreData::SetScore(int value) {
    if (value == _scoreTracker) return;
    _scoreTracker = value;
    OnScoreChanged.Raise(value);
}

void DriveScoreData::SetAttempts(int value) {
    value = std::max(value, 0);
    if (value == _attemptTracker) return;
    _attemptTracker = value;
    OnAttemptsChanged.Raise(value);
}

void DriveScoreData::RegisterPoint() {
    SetScore(_scoreTracker + 1);
    if (_scoreTracker >= _goalTracker) OnChallengeEnded.Raise(true);
}

void DriveScoreData::RegisterTouchdown() { RegisterPoint(); }

void DriveScoreData::RegisterFieldGoal() { RegisterPoint(); }

// With 1 play left this raises OnAttemptsChanged with 0 and then the loss; the score is not looked
// at here.
void DriveScoreData::RegisterPlayAttempted() {
    SetAttempts(_attemptTracker - 1);
    if (_attemptTracker <= 0) OnChallengeEnded.Raise(false);
}

} // namespace Zorvex::Project
