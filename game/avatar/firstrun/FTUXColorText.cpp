/*
 * Converts between colours and the "#" hex texts kept in the preferences. Format and SameColor
 * both go through ToColor32, so a colour that was written and parsed again still matches the
 * swatch it came from, although the float values may differ.
 */
#include "game/avatar/firstrun/FTUXColorText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

// Either letter case is taken: 'c' and 'C' both give 12. Any other character gives none, which
// makes Parse refuse the whole text.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Clamped first, so that values outside 0 to 1 cannot wrap round in the 8-bit result; 0.5 gives
// 127.5, rounded to 128.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

} // namespace

Engine::Color32 FTUXColorText::ToColor32(const Engine::Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

std::string FTUXColorText::Format(const Engine::Color& color) {
    const Engine::Color32 c = ToColor32(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

std::optional<Engine::Color> FTUXColorText::Parse(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const bool shortForm = count <= 4;
    const size_t channels = shortForm ? count : count / 2;
    // Alpha starts at 255, so texts with three channels are opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            const auto d = HexDigit(digits[i]);
            if (!d) return std::nullopt;
            // Times 17 doubles the digit: F gives 255 and 8 gives 136 (88 in hex), so "#F80" reads
            // as "#FF8800FF".
            bytes[i] = static_cast<uint8_t>(*d * 17);
        } else {
            const auto high = HexDigit(digits[2 * i]);
            const auto low = HexDigit(digits[2 * i + 1]);
            if (!high || !low) return std::nullopt;
            // In the long form two digits make a channel: "80" gives 8 * 16 + 0 = 128.
            bytes[i] = static_cast<uint8_t>(*high * 16 + *low);
        }
    }
    return Engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

// Alpha counts too. Red 0.5 and red 128/255 both round to 128 and are equal here, where a
// comparison of floats would fail.
bool FTUXColorText::SameColor(const Engine::Color& a, const Engine::Color& b) { return ToColor32(a) == ToColor32(b); }

} // namespace Zorvex::Project
