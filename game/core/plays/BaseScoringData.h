#pragma once

#include "engine/core/Event.h"

namespace Zorvex::Project {

// A game's score, touchdowns, attempts left and multiplier. Every set raises its change event, also
// when the value stays the same, so the HUD trackers fed from the events always show the record.
// Each game derives its own record with its scoring rules.
class BaseScoringData {
public:
    static constexpr int MULTIPLIER_MAX = 5;
    static constexpr int POINTS_PER_YARD = 1;
    static constexpr int POINTS_PER_TD = 60;

    using ScoreEvent = Engine::Event<void(int score, int pointsAdded)>;
    using ValueEvent = Engine::Event<void(int value)>;

    BaseScoringData() = default;
    virtual ~BaseScoringData() = default;
    BaseScoringData(const BaseScoringData&) = delete;
    BaseScoringData& operator=(const BaseScoringData&) = delete;

    int score() const { return _scoreTracker; }
    // Raises OnScoreChange(new score, new score - previous score).
    void SetScore(int value);
    int touchdowns() const { return _touchdownTracker; }
    void SetTouchdowns(int value);
    int remainingAttempts() const { return _attemptTracker; }
    // Never below 0.
    void SetRemainingAttempts(int value);
    int multiplier() const { return _multiplier; }
    // Kept within 1..MULTIPLIER_MAX.
    void SetMultiplier(int value);

    // Starts a game's counting: attempts, then score 0, touchdowns 0 and multiplier 1, each
    // through its setter in that order.
    virtual void Initialize(int totalAttempts);

    ScoreEvent OnScoreChange;
    ValueEvent OnTouchdownsChange;
    ValueEvent OnAttemptsChange;
    ValueEvent OnMultiplierChange;

private:
    int _scoreTracker = 0;
    int _touchdownTracker = 0;
    int _attemptTracker = 0;
    int _multiplier = 0;
};

} // namespace Zorvex::Project
