/*
 * Checks the drive's score record alone, without a scene, through the order of the events it
 * raises. A recorder turns each event into a short text, and the tests compare the whole list, so
 * an extra or missing event fails as well.
 */
#include "game/games/drive/DriveScoreData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zorvex::Project;

namespace {

// Every event the record raises, in order.
struct Recorder {
    // The handlers hold this recorder's address, so it must stay in place while the data raises
    // events.
    explicit Recorder(DriveScoreData& data) {
        data.OnScoreChanged += [this](int v) { events.push_back("score " + std::to_string(v)); };
        data.OnAttemptsChanged += [this](int v) { events.push_back("attempts " + std::to_string(v)); };
        data.OnChallengeEnded += [this](bool won) { events.push_back(won ? "won" : "lost"); };
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST(DriveScoreData, AScoreThatReachesTheGoalWinsAtOnce) {
    for (const bool fieldGoal : {false, true}) {
        DriveScoreData data;
        data.Init(3, 1);
        Recorder recorder(data);
        if (fieldGoal) data.RegisterFieldGoal();
        else data.RegisterTouchdown();
        EXPECT_EQ(recorder.events, (Events{"score 1", "won"}));
        EXPECT_TRUE(data.WasDriveSuccessful());
    }
    DriveScoreData two;
    two.Init(3, 2);
    Recorder recorder(two);
    two.RegisterTouchdown();
    EXPECT_EQ(recorder.events, (Events{"score 1"})) << "one of two is no win yet";
    EXPECT_FALSE(two.WasDriveSuccessful());
}

TEST(DriveScoreData, TheLastPlayUsedUpLosesAndAnotherAtNoneLosesAgainWithoutAnAttemptsChange) {
    DriveScoreData data;
    data.Init(2, 1);
    Recorder recorder(data);
    // From 2 plays: the first leaves 1, the second leaves 0 and loses, the third finds 0 unchanged
    // and raises only the loss.
    data.RegisterPlayAttempted();
    data.RegisterPlayAttempted();
    data.RegisterPlayAttempted();
    EXPECT_EQ(recorder.events, (Events{"attempts 1", "attempts 0", "lost", "lost"}));
    EXPECT_EQ(data.Attempts(), 0);
}

TEST(DriveScoreData, InitAndTheSameValuesRaiseNothing) {
    DriveScoreData data;
    // Made before Init, so that an event raised by Init would be caught.
    Recorder recorder(data);
    data.Init(4, 2);
    data.SetScore(0);
    data.SetAttempts(4);
    data.SetAttempts(-3);  // raised to 0: a change
    data.SetAttempts(-1);
    EXPECT_EQ(recorder.events, (Events{"attempts 0"}));
    EXPECT_EQ(data.Goals(), 2);
}

} // namespace
