/*
 * Describes one league drive and maps it to two outside forms. TableColumns pairs every field with
 * a column of the same name, while JsonMembers covers only part of the fields, under names that
 * start in lower case. The two lists are separate, so a new field has to be added to each form
 * that should carry it, and to ToString if it is to be printed.
 */
#pragma once

#include "game/data/records/Guid.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/RecordTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace Zorvex::Vimble {

// A drive of a real league game, the model of a drive challenge: a row of its table, also the
// drive object of a drive feed and of the drive goal records.
struct KorvoDriveData {
    // Read from JSON as "id" but named "DriveId" in the table.
    Project::Guid DriveId;
    Project::Guid GameId;
    std::string StartYardLineSide;
    int32_t StartYardLineNumber = 0;
    std::string EndYardLineSide;
    int32_t EndYardLineNumber = 0;
    int32_t Yards = 0;
    int32_t PlayCount = 0;
    int32_t YardsPenalized = 0;
    std::string PossessionTeam;  // abbreviation
    // Kept as text, not as DriveChallengeGoal, so an ending outside that enum's three names is
    // preserved.
    std::string EndTransition;   // "FIELD_GOAL", "TOUCHDOWN", "INTERCEPTION" or another text
    int32_t SequenceOrder = 0;
    bool Completed = false;
    bool WarmupChallenge = false;
    bool Skipped = false;

    // "[KorvoDriveData: DriveId=..., ...]" with every stored field, flags as "True" or "False".
    std::string ToString() const;

    static constexpr std::string_view TableName = "KorvoDriveData";
    // Each row's type argument has to match its field, since the member pointer carries that type.
    static constexpr auto TableColumns() {
        using T = KorvoDriveData;
        using Project::Guid;
        return std::tuple{
            TableColumn<T, Guid>{"DriveId", &T::DriveId, true},
            TableColumn<T, Guid>{"GameId", &T::GameId},
            TableColumn<T, std::string>{"StartYardLineSide", &T::StartYardLineSide},
            TableColumn<T, int32_t>{"StartYardLineNumber", &T::StartYardLineNumber},
            TableColumn<T, std::string>{"EndYardLineSide", &T::EndYardLineSide},
            TableColumn<T, int32_t>{"EndYardLineNumber", &T::EndYardLineNumber},
            TableColumn<T, int32_t>{"Yards", &T::Yards},
            TableColumn<T, int32_t>{"PlayCount", &T::PlayCount},
            TableColumn<T, int32_t>{"YardsPenalized", &T::YardsPenalized},
            TableColumn<T, std::string>{"PossessionTeam", &T::PossessionTeam},
            TableColumn<T, std::string>{"EndTransition", &T::EndTransition},
            TableColumn<T, int32_t>{"SequenceOrder", &T::SequenceOrder},
            TableColumn<T, bool>{"Completed", &T::Completed},
            TableColumn<T, bool>{"WarmupChallenge", &T::WarmupChallenge},
            TableColumn<T, bool>{"Skipped", &T::Skipped},
        };
    }

    // GameId, PossessionTeam, SequenceOrder and the three flags have no row, so a drive read from
    // JSON into a fresh record has the empty identifier, an empty team, 0 and false there; code
    // that needs them must set them afterwards.
    static constexpr auto JsonMembers() {
        using T = KorvoDriveData;
        return std::tuple{
            JsonMember<T, Project::Guid>{"id", &T::DriveId},
            JsonMember<T, std::string>{"startYardLineSide", &T::StartYardLineSide},
            JsonMember<T, int32_t>{"startYardLineNumber", &T::StartYardLineNumber},
            JsonMember<T, std::string>{"endYardLineSide", &T::EndYardLineSide},
            JsonMember<T, int32_t>{"endYardLineNumber", &T::EndYardLineNumber},
            JsonMember<T, int32_t>{"yards", &T::Yards},
            JsonMember<T, int32_t>{"playCount", &T::PlayCount},
            JsonMember<T, int32_t>{"yardsPenalized", &T::YardsPenalized},
            JsonMember<T, std::string>{"endTransition", &T::EndTransition},
        };
    }
};

} // namespace Zorvex::Vimble
