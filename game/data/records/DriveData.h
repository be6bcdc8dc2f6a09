/*
 * Holds a plain drive description and the table that ties its JSON names to its fields. Every
 * field is held by value, so copying the struct duplicates the whole drive, which
 * ChallengeGoalCopy::Detached relies on.
 */
#pragma once

#include "game/data/records/DriveChallengeGoal.h"
#include "game/data/records/Guid.h"
#include "game/data/records/RecordJson.h"

#include <cstdint>
#include <tuple>

namespace Zorvex::Project {

// The drive description a goal record carries along; copied with the record, never read by a game.
struct DriveData {
    Guid driveID;
    int32_t startingYardageLine = 0;
    int32_t totalPlays = 0;
    DriveChallengeGoal targetResult = DriveChallengeGoal::FIELD_GOAL;
    bool wasPreviouslyCompleted = false;
    bool warmupChallenge = false;
    bool wasSkipped = false;

    // Each row's type argument must match its field's type. A field without a row is not read from
    // JSON and keeps its default.
    static constexpr auto JsonMembers() {
        using T = DriveData;
        return std::tuple{
            JsonMember<T, Guid>{"driveID", &T::driveID},
            JsonMember<T, int32_t>{"startingYardageLine", &T::startingYardageLine},
            JsonMember<T, int32_t>{"totalPlays", &T::totalPlays},
            JsonMember<T, DriveChallengeGoal>{"targetResult", &T::targetResult},
            JsonMember<T, bool>{"wasPreviouslyCompleted", &T::wasPreviouslyCompleted},
            JsonMember<T, bool>{"warmupChallenge", &T::warmupChallenge},
            JsonMember<T, bool>{"wasSkipped", &T::wasSkipped},
        };
    }
};

} // namespace Zorvex::Project
