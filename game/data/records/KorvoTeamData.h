#pragma once

#include "engine/core/Color.h"
#include "game/data/records/Guid.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/RecordTable.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Zorvex::Vimble {

// A league team: a row of the team table, also the team object of a league feed. The colours and
// the slogan are not stored; the data manager fills them when it loads the teams.
struct KorvoTeamData {
    Project::Guid Id;
    std::string FeedId;
    std::string FullName;
    std::string NickName;
    std::string City;
    std::string Abbreviation;
    std::string BackgroundHex;
    std::string AccentHex;
    Engine::Color32 BackgroundColor{0, 0, 0, 0};
    Engine::Color32 AccentColor{0, 0, 0, 0};
    std::string AvatarPrimaryColorHex;
    std::string AvatarSecondaryColorHex;
    Engine::Color32 AvatarPrimaryColor{0, 0, 0, 0};
    Engine::Color32 AvatarSecondaryColor{0, 0, 0, 0};
    std::string RoomPrimaryColorHex;
    std::string RoomSecondaryColorHex;
    Engine::Color32 RoomPrimaryColor{0, 0, 0, 0};
    Engine::Color32 RoomSecondaryColor{0, 0, 0, 0};
    std::string Venue;
    std::string Area;
    std::string Slogan;

    static constexpr std::string_view TableName = "KorvoTeamData";
    static constexpr auto TableColumns() {
        using T = KorvoTeamData;
        return std::tuple{
            TableColumn<T, Project::Guid>{"Id", &T::Id},
            TableColumn<T, std::string>{"FeedId", &T::FeedId},
            TableColumn<T, std::string>{"FullName", &T::FullName},
            TableColumn<T, std::string>{"NickName", &T::NickName},
            TableColumn<T, std::string>{"City", &T::City},
            TableColumn<T, std::string>{"Abbreviation", &T::Abbreviation, true},
            TableColumn<T, std::string>{"BackgroundHex", &T::BackgroundHex},
            TableColumn<T, std::string>{"AccentHex", &T::AccentHex},
            TableColumn<T, std::string>{"AvatarPrimaryColorHex", &T::AvatarPrimaryColorHex},
            TableColumn<T, std::string>{"AvatarSecondaryColorHex", &T::AvatarSecondaryColorHex},
            TableColumn<T, std::string>{"RoomPrimaryColorHex", &T::RoomPrimaryColorHex},
            TableColumn<T, std::string>{"RoomSecondaryColorHex", &T::RoomSecondaryColorHex},
            TableColumn<T, std::string>{"Venue", &T::Venue},
            TableColumn<T, std::string>{"Area", &T::Area},
        };
    }

    // The members of a feed's team object; the hex texts, venue and area are not in it, the made
    // colours and the slogan go by their own names.
    static constexpr auto JsonMembers() {
        using T = KorvoTeamData;
        using Engine::Color32;
        return std::tuple{
            JsonMember<T, Project::Guid>{"id", &T::Id},
            JsonMember<T, std::string>{"fullName", &T::FullName},
            JsonMember<T, std::string>{"nickName", &T::NickName},
            JsonMember<T, std::string>{"cityStateRegion", &T::City},
            JsonMember<T, std::string>{"abbr", &T::Abbreviation},
            JsonMember<T, Color32>{"BackgroundColor", &T::BackgroundColor},
            JsonMember<T, Color32>{"AccentColor", &T::AccentColor},
            JsonMember<T, Color32>{"AvatarPrimaryColor", &T::AvatarPrimaryColor},
            JsonMember<T, Color32>{"AvatarSecondaryColor", &T::AvatarSecondaryColor},
            JsonMember<T, Color32>{"RoomPrimaryColor", &T::RoomPrimaryColor},
            JsonMember<T, Color32>{"RoomSecondaryColor", &T::RoomSecondaryColor},
            JsonMember<T, std::string>{"Slogan", &T::Slogan},
        };
    }
};

} // namespace Zorvex::Vimble
