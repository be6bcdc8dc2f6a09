#pragma once

#include "engine/core/Color.h"

#include <string_view>

namespace Zorvex::Tandrel {

// Hex colour text to a 32-bit colour, for colours stored as text in tables.
class ColorHelper {
public:
    ColorHelper() = delete;

    // Red, green, blue from "#RRGGBB" (the sign optional), alpha 255. An empty text gives white;
    // so does a malformed one, with a warning.
    static Engine::Color32 HexToColor(std::string_view hex);
};

} // namespace Zorvex::Tandrel
