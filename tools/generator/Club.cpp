/*
 * Loads the clubs from a SQLite database opened read-only, one per row, and throws when there are
 * none.
 */
#include "tools/generator/Club.h"

#include "tools/generator/Canvas.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

namespace Zorvex::Project::AssetGen {

std::vector<Club> Club::ReadAll(const std::filesystem::path& database) {
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    // The column numbers below follow this list, so change them together. Ordering by rowid fixes
    // the order that `index` counts.
    SQLite::Statement query(db, "SELECT Abbreviation, NickName, City, BackgroundHex, AccentHex FROM KorvoTeamData ORDER BY rowid");
    std::vector<Club> clubs;
    while (query.executeStep()) {
        Club club;
        club.abbreviation = query.getColumn(0).getString();
        club.nickName = query.getColumn(1).getString();
        club.city = query.getColumn(2).getString();
        club.background = FromHex(query.getColumn(3).getString());
        club.accent = FromHex(query.getColumn(4).getString());
        // Taken before the push, so it equals the club's position in the returned vector, from 0.
        club.index = static_cast<int>(clubs.size());
        clubs.push_back(std::move(club));
    }
    if (clubs.empty()) throw std::runtime_error("the database " + database.string() + " holds no clubs");
    return clubs;
}

} // namespace Zorvex::Project::AssetGen
