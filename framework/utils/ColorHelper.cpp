/*
 * Reads a hex colour straight into bytes through HexColorParser, without passing through a float
 * colour; digits after the third pair, such as an alpha pair, have no effect.
 */
#include "framework/utils/ColorHelper.h"

#include "framework/utils/HexColorParser.h"

namespace Zorvex::Tandrel {

Engine::Color32 ColorHelper::HexToColor(std::string_view hex) {
    const Engine::Color32 white(255, 255, 255, 255);
    if (hex.empty()) return white;
    const auto bytes = HexColorParser::ReadPairs(hex, 3);
    if (!bytes) {
        HexColorParser::WarnMalformed("ColorHelper::HexToColor", hex);
        return white;
    }
    return {(*bytes)[0], (*bytes)[1], (*bytes)[2], 255};
}

} // namespace Zorvex::Tandrel
