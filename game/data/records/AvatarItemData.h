#pragma once

#include "game/data/records/Guid.h"
#include "game/data/records/RecordTable.h"

#include <string_view>
#include <tuple>

namespace Zorvex::Vimble {

// An avatar item with its category and colour; defined for the table, never filled.
struct AvatarItemData {
    Project::Guid CategoryID;
    Project::Guid ItemID;
    Project::Guid ColorID;

    static constexpr std::string_view TableName = "AvatarItemData";
    static constexpr auto TableColumns() {
        using T = AvatarItemData;
        using Project::Guid;
        return std::tuple{
            TableColumn<T, Guid>{"CategoryID", &T::CategoryID},
            TableColumn<T, Guid>{"ItemID", &T::ItemID, true},
            TableColumn<T, Guid>{"ColorID", &T::ColorID},
        };
    }
};

} // namespace Zorvex::Vimble
