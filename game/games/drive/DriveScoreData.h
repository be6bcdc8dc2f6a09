#pragma once

#include "engine/core/Event.h"

namespace Zorvex::Project {

// The drive's score: plays left, the touchdowns or field goals needed and those made, one point
// each. A value raises its event only when it changes; the drive ends as a win the moment the score
// reaches the goal and as a loss once a play leaves no plays.
class DriveScoreData {
public:
    DriveScoreData() = default;
    DriveScoreData(const DriveScoreData&) = delete;
    DriveScoreData& operator=(const DriveScoreData&) = delete;

    // Plays left, goal and a score of 0, without raising anything.
    void Init(int attempts, int goal);

    int Goals() const { return _goalTracker; }
    int Score() const { return _scoreTracker; }
    // Raises OnScoreChanged when the value changes.
    void SetScore(int value);
    int Attempts() const { return _attemptTracker; }
    // Never below 0; raises OnAttemptsChanged when the value changes.
    void SetAttempts(int value);
    bool WasDriveSuccessful() const { return _attemptTracker >= 0 && _scoreTracker >= _goalTracker; }

    // Score + 1, then the win once the goal is reached.
    void RegisterTouchdown();
    void RegisterFieldGoal();
    // Plays left - 1, then the loss once none are left.
    void RegisterPlayAttempted();

    Engine::Event<void(int newScore)> OnScoreChanged;
    Engine::Event<void(int remaining)> OnAttemptsChanged;
    Engine::Event<void(bool didWin)> OnChallengeEnded;

private:
    void RegisterPoint();

    int _attemptTracker = 0;
    int _goalTracker = 0;
    int _scoreTracker = 0;
};

} // namespace Zorvex::Project
