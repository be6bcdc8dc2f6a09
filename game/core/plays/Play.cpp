/*
 * Stores a play's outcome before raising the matching event, so listeners read the new end
 * location and success flag from the play they are handed. An interception result raises only its
 * own event, not OnPlayResultsRecorded.
 */
#include "game/core/plays/Play.h"

namespace Zorvex::Project {

Play::Play(int playStartLocation) : _startLocation(playStartLocation), _endLocation(playStartLocation) {}

void Play::RegisterPlayResult(int playEndLocation, bool playResult) {
    _wasPlaySuccessful = playResult;
    _endLocation = playEndLocation;
    OnPlayResultsRecorded.Raise(*this);
}

void Play::RegisterInterceptionPlayResult(int yardsThrown, bool playResult, BallState state) {
    _wasPlaySuccessful = playResult;
    _endLocation = yardsThrown;
    OnInterceptionPlayResultsRecorded.Raise(state, *this);
}

void Play::RegisterGameOver() { OnPlayResultsRecorded.Raise(*this); }

} // namespace Zorvex::Project
