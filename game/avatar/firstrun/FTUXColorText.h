#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Project {

// The stored look's colour texts: "#" and eight upper-case hex digits, red, green, blue, alpha.
class FTUXColorText {
public:
    FTUXColorText() = delete;

    // "#RRGGBBAA" of the colour, each channel rounded to the nearest 8-bit value.
    static std::string Format(const Engine::Color& color);
    // An HTML colour text: "#" and 3, 4, 6 or 8 hex digits (RGB, RGBA, RRGGBB, RRGGBBAA, either
    // letter case); none for anything else.
    static std::optional<Engine::Color> Parse(std::string_view text);
    // Equal once both are rounded to 8-bit channels, as a stored colour and a swatch's are.
    static bool SameColor(const Engine::Color& a, const Engine::Color& b);
    static Engine::Color32 ToColor32(const Engine::Color& color);
};

} // namespace Zorvex::Project
