#pragma once

#include "game/data/records/RecordTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

namespace Zorvex::Vimble {

// An outfit of the costume catalogue (a row of the outfit table). Outfits are the same outfit
// when their ids are equal, whatever the other fields say.
struct AvatarOutfitData {
    int32_t ID = 0;  // owned-outfit lists store it
    std::string Title;
    std::string Template;  // resource path of the outfit's model template
    int32_t Cost = 0;      // coins
    int32_t SortOrder = 0;

    // False for none.
    bool Equals(const AvatarOutfitData* other) const { return other && other->ID == ID; }
    int32_t GetHashCode() const { return ID; }
    friend bool operator==(const AvatarOutfitData& a, const AvatarOutfitData& b) { return a.ID == b.ID; }

    static constexpr std::string_view TableName = "AvatarOutfitData";
    static constexpr auto TableColumns() {
        using T = AvatarOutfitData;
        return std::tuple{
            TableColumn<T, int32_t>{"Id", &T::ID, true},
            TableColumn<T, std::string>{"Title", &T::Title},
            TableColumn<T, std::string>{"Template", &T::Template},
            TableColumn<T, int32_t>{"Cost", &T::Cost},
            TableColumn<T, int32_t>{"SortOrder", &T::SortOrder},
        };
    }
};

} // namespace Zorvex::Vimble

template <>
struct std::hash<Zorvex::Vimble::AvatarOutfitData> {
    size_t operator()(const Zorvex::Vimble::AvatarOutfitData& outfit) const noexcept {
        return std::hash<int32_t>{}(outfit.GetHashCode());
    }
};
