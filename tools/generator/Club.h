#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Zorvex::Project::AssetGen {

// What the pictures of a club are drawn from, read from the packaged database.
struct Club {
    std::string abbreviation;
    std::string nickName;
    std::string city;
    Engine::Color32 background;
    Engine::Color32 accent;
    int index = 0;  // position in the league's order: picks the badge's shape

    // Every club, in the database's order. Throws when the database cannot be read.
    static std::vector<Club> ReadAll(const std::filesystem::path& database);
};

} // namespace Zorvex::Project::AssetGen
