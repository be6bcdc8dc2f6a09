/*
 * Maps one struct to two outside forms, each a compile-time tuple pairing a name with a pointer to
 * member. TableColumns covers every field, so a whole game can be stored, while JsonMembers covers
 * just the id and the game time. RecordJson::Read therefore leaves teams, scores and phase as they
 * were in the record it is given.
 */
#pragma once

#include "game/data/records/DateText.h"
#include "game/data/records/Guid.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/RecordTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace Zorvex::Vimble {

// A scheduled league game: a row of its table, also the game object of a schedule feed.
struct KorvoTeamGameData {
    using LocalDateTime = Project::DateText::LocalDateTime;

    Project::Guid GameId;
    std::string FeedId;
    std::string SeasonType;  // "REG" for the regular season
    int32_t Week = 0;
    // A feed object without "gameTime" leaves the zero date here, because ReadMember returns early
    // for an absent member.
    LocalDateTime GameTime = Project::DateText::ZeroDate();
    // Has a column but no JSON member, so reading a feed object changes GameTime and not this
    // field.
    LocalDateTime RawGameTime = Project::DateText::ZeroDate();
    Project::Guid HomeTeamId;
    std::string HomeTeamName;
    Project::Guid VisitorsTeamId;
    std::string VisitorsTeamName;
    std::string Phase;  // "FINAL" once played
    int32_t HomeTeamScore = 0;
    int32_t VisitorTeamScore = 0;
    std::string Location;
    std::string GameClock;
    int32_t Period = 0;
    std::string Season;

    static constexpr std::string_view TableName = "KorvoTeamGameData";
    // A new field is stored only once it has an entry here, and the entry's type argument must be
    // the field's exact type or the pointer to member does not convert.
    static constexpr auto TableColumns() {
        using T = KorvoTeamGameData;
        using Project::Guid;
        return std::tuple{
            TableColumn<T, Guid>{"GameId", &T::GameId, true},
            TableColumn<T, std::string>{"FeedId", &T::FeedId},
            TableColumn<T, std::string>{"SeasonType", &T::SeasonType},
            TableColumn<T, int32_t>{"Week", &T::Week},
            TableColumn<T, LocalDateTime>{"GameTime", &T::GameTime},
            TableColumn<T, LocalDateTime>{"RawGameTime", &T::RawGameTime},
            TableColumn<T, Guid>{"HomeTeamId", &T::HomeTeamId},
            TableColumn<T, std::string>{"HomeTeamName", &T::HomeTeamName},
            TableColumn<T, Guid>{"VisitorsTeamId", &T::VisitorsTeamId},
            TableColumn<T, std::string>{"VisitorsTeamName", &T::VisitorsTeamName},
            TableColumn<T, std::string>{"Phase", &T::Phase},
            TableColumn<T, int32_t>{"HomeTeamScore", &T::HomeTeamScore},
            TableColumn<T, int32_t>{"VisitorTeamScore", &T::VisitorTeamScore},
            TableColumn<T, std::string>{"Location", &T::Location},
            TableColumn<T, std::string>{"GameClock", &T::GameClock},
            TableColumn<T, int32_t>{"Period", &T::Period},
            TableColumn<T, std::string>{"Season", &T::Season},
        };
    }

    // Any other key in the object, for example "week", goes to UnknownMembers::Note and raises no
    // error.
    static constexpr auto JsonMembers() {
        using T = KorvoTeamGameData;
        return std::tuple{
            JsonMember<T, Project::Guid>{"id", &T::GameId},
            JsonMember<T, LocalDateTime>{"gameTime", &T::GameTime},
        };
    }
};

} // namespace Zorvex::Vimble
