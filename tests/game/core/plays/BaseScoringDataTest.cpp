/*
 * Checks that a scoring record keeps its values within bounds and announces each change as
 * expected. EventLog turns every event into a line of text, so one comparison of lists covers the
 * values, the order and the number of events. Preparation comes before the log is attached, so
 * that only the call under test is recorded.
 */
#include "game/core/plays/BaseScoringData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

// Every change event of a record, in the order raised.
struct EventLog {
    // The handlers hold this object's address and are not removed here. A log must therefore stay
    // where it was built, and the record must raise nothing once the log is gone.
    explicit EventLog(BaseScoringData& data) {
        data.OnScoreChange.Add([this](int score, int added) { entries.push_back("score " + std::to_string(score) + " " + std::to_string(added)); });
        data.OnTouchdownsChange.Add([this](int v) { entries.push_back("touchdowns " + std::to_string(v)); });
        data.OnAttemptsChange.Add([this](int v) { entries.push_back("attempts " + std::to_string(v)); });
        data.OnMultiplierChange.Add([this](int v) { entries.push_back("multiplier " + std::to_string(v)); });
    }
    std::vector<std::string> entries;
};

TEST(BaseScoringData, InitializeRaisesEachResetOnceInOrder) {
    BaseScoringData data;
    data.SetScore(120);
    data.SetMultiplier(4);
    EventLog log(data);

    data.Initialize(10);

    // Going from 120 to 0 adds -120 points. Touchdowns were not set beforehand, yet they are
    // announced too, so listeners hear all four values on every start.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"attempts 10", "score 0 -120", "touchdowns 0", "multiplier 1"}));
    EXPECT_EQ(data.remainingAttempts(), 10);
    EXPECT_EQ(data.multiplier(), 1);
}

// Plain function pointers are enough for the two actions, because the lambdas in the table capture
// nothing.
struct SetterCase {
    const char* name;
    void (*set)(BaseScoringData&);
    int (*read)(const BaseScoringData&);
    int expectedValue;
    const char* expectedEvent;
};

class BaseScoringDataSetter : public ::testing::TestWithParam<SetterCase> {};

TEST_P(BaseScoringDataSetter, StoresTheKeptValueAndRaisesIt) {
    BaseScoringData data;
    data.Initialize(3);
    // This score is the starting point for the score cases: setting 115 adds 115 - 40 = 75, and
    // setting 40 again adds 0.
    data.SetScore(40);
    EventLog log(data);

    GetParam().set(data);

    EXPECT_EQ(GetParam().read(data), GetParam().expectedValue);
    // The list holds a single entry, so a setter that raised its event twice, or raised another
    // one as well, would fail.
    EXPECT_EQ(log.entries, std::vector<std::string>{GetParam().expectedEvent});
}

// The last argument names each test after its case, so the names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseScoringDataSetter,
    ::testing::Values(
        SetterCase{"AttemptsNeverBelowZero", [](BaseScoringData& d) { d.SetRemainingAttempts(-1); },
                   [](const BaseScoringData& d) { return d.remainingAttempts(); }, 0, "attempts 0"},
        SetterCase{"MultiplierCappedAtFive", [](BaseScoringData& d) { d.SetMultiplier(6); },
                   [](const BaseScoringData& d) { return d.multiplier(); }, 5, "multiplier 5"},
        SetterCase{"MultiplierAtLeastOne", [](BaseScoringData& d) { d.SetMultiplier(0); },
                   [](const BaseScoringData& d) { return d.multiplier(); }, 1, "multiplier 1"},
        SetterCase{"SameScoreStillRaisesWithNothingAdded", [](BaseScoringData& d) { d.SetScore(40); },
                   [](const BaseScoringData& d) { return d.score(); }, 40, "score 40 0"},
        SetterCase{"ScoreCarriesThePointsAdded", [](BaseScoringData& d) { d.SetScore(115); },
                   [](const BaseScoringData& d) { return d.score(); }, 115, "score 115 75"},
        SetterCase{"TouchdownsRaiseTheirValue", [](BaseScoringData& d) { d.SetTouchdowns(2); },
                   [](const BaseScoringData& d) { return d.touchdowns(); }, 2, "touchdowns 2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Zorvex::Project
