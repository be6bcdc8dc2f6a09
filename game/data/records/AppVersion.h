#pragma once

#include "game/data/records/RecordTable.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace Zorvex::Vimble {

// The version row of the local database. A copy older than LatestVersion is renewed from the
// packaged database.
struct AppVersion {
    static constexpr int32_t LatestVersion = 52;

    int32_t Version = 0;

    static constexpr std::string_view TableName = "AppVersion";
    static constexpr auto TableColumns() {
        return std::tuple{TableColumn<AppVersion, int32_t>{"version", &AppVersion::Version, true}};
    }
};

} // namespace Zorvex::Vimble
