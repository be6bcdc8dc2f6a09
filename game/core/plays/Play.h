#pragma once

#include "engine/core/Event.h"
#include "game/core/plays/BallState.h"

namespace Zorvex::Project {

// One play: the yard line it starts at, the one it ended at and whether it succeeded. The game's
// logic registers the result once; the result event carries the play to the controller, which
// scores it. Yard lines count 0 at the goal line being attacked, 100 at the attackers' own.
class Play {
public:
    using ResultEvent = Engine::Event<void(Play&)>;
    using InterceptionResultEvent = Engine::Event<void(BallState, Play&)>;

    // Starts and, until a result is registered, ends at `playStartLocation`; not successful.
    explicit Play(int playStartLocation);
    virtual ~Play() = default;
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    bool wasPlaySuccessful() const { return _wasPlaySuccessful; }
    void SetWasPlaySuccessful(bool successful) { _wasPlaySuccessful = successful; }
    int startLocation() const { return _startLocation; }
    void SetStartLocation(int yardLine) { _startLocation = yardLine; }
    int endLocation() const { return _endLocation; }
    void SetEndLocation(int yardLine) { _endLocation = yardLine; }

    // Stores the result, then raises OnPlayResultsRecorded.
    void RegisterPlayResult(int playEndLocation, bool playResult);
    // The interception game's result: the yards thrown go in as the end location.
    void RegisterInterceptionPlayResult(int yardsThrown, bool playResult, BallState state);
    // Ends a timed game's last play: raises OnPlayResultsRecorded with the play unchanged.
    void RegisterGameOver();

    ResultEvent OnPlayResultsRecorded;
    InterceptionResultEvent OnInterceptionPlayResultsRecorded;

private:
    bool _wasPlaySuccessful = false;
    int _startLocation = 0;
    int _endLocation = 0;
};

} // namespace Zorvex::Project
