/*
 * Walks the list piece by piece, keeping order and duplicates: "12::7a:30" gives 12 and 30.
 */
#include "game/data/records/OutfitIdList.h"

#include <charconv>

namespace Zorvex::Project {

std::vector<int32_t> OutfitIdList::Parse(std::string_view list) {
    std::vector<int32_t> ids;
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const std::string_view piece = list.substr(0, colon);
        int32_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Requiring the whole piece to be consumed drops "7a"; empty and overflowing pieces fail
        // with an error code.
        if (error == std::errc{} && end == piece.data() + piece.size()) ids.push_back(id);
        // The last piece has no colon, and npos + 1 would wrap to 0 and never shorten the list.
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return ids;
}

} // namespace Zorvex::Project
