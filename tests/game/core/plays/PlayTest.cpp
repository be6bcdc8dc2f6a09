/*
 * Checks that a play stores its result before it raises the matching event, and that ordinary and
 * interception results go to separate events.
 */
#include "game/core/plays/Play.h"

#include <gtest/gtest.h>

namespace Zorvex::Project {
namespace {

TEST(Play, ResultIsStoredBeforeTheEventReachesItsHandler) {
    // The handler copies what it sees into locals, because reading the play after the call could
    // not tell whether the values were stored before or after the event.
    Play play(75);
    int seenEnd = -1;
    bool seenSuccess = false;
    int raised = 0;
    play.OnPlayResultsRecorded.Add([&](Play& p) {
        ++raised;
        seenEnd = p.endLocation();
        seenSuccess = p.wasPlaySuccessful();
    });

    play.RegisterPlayResult(40, true);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seenEnd, 40);
    EXPECT_TRUE(seenSuccess);
    EXPECT_EQ(play.startLocation(), 75);
}

TEST(Play, GameOverWithoutResultRaisesTheUnchangedPlay) {
    Play play(30);
    int seenEnd = -1;
    // Both locals start with values the handler must overwrite, so the test also fails if the
    // event is not raised. With no result registered, the end is still the start, 30.
    bool seenSuccess = true;
    play.OnPlayResultsRecorded.Add([&](Play& p) {
        seenEnd = p.endLocation();
        seenSuccess = p.wasPlaySuccessful();
    });

    play.RegisterGameOver();

    EXPECT_EQ(seenEnd, 30);
    EXPECT_FALSE(seenSuccess);
}

TEST(Play, InterceptionResultGoesToItsOwnEventOnly) {
    Play play(20);
    int plainRaised = 0;
    BallState seenState = BallState::Default;
    play.OnPlayResultsRecorded.Add([&](Play&) { ++plainRaised; });
    // The end location is checked inside the handler; the state it leaves in seenState proves that
    // the handler ran.
    play.OnInterceptionPlayResultsRecorded.Add([&](BallState state, Play& p) {
        seenState = state;
        EXPECT_EQ(p.endLocation(), 35);
    });

    play.RegisterInterceptionPlayResult(35, true, BallState::Interception);

    EXPECT_EQ(plainRaised, 0);
    EXPECT_EQ(seenState, BallState::Interception);
    EXPECT_TRUE(play.wasPlaySuccessful());
}

} // namespace
} // namespace Zorvex::Project
