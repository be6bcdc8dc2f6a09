#pragma once

#include "engine/core/Color.h"

#include <span>
#include <string>
#include <string_view>

namespace Zorvex::Tandrel {

// Hex colour texts ("#RRGGBB", "RRGGBBAA", "AARRGGBB") to colours and back, and small colour sums.
// An empty text gives opaque white; so does a malformed one (too short, or a pair that is not hex),
// with a warning, so a bad table value cannot stop start-up.
class ColorExtensions {
public:
    ColorExtensions() = delete;

    // Red, green, blue; alpha 1.
    static Engine::Color ToColorRGB(std::string_view source);
    // Red, green, blue and, when more than six digits are given, alpha; otherwise alpha 1.
    static Engine::Color ToColorRGBA(std::string_view source);
    // Alpha, red, green, blue.
    static Engine::Color ToColorARGB(std::string_view source);

    // Six upper-case digits, red, green, blue; alpha is not written.
    static std::string ToHex(const Engine::Color32& color);
    static std::string ToHex(const Engine::Color& color);

    // "R: {0}, G: {1}, B: {2}, A: {3}".
    static std::string ToString(const Engine::Color& color);
    static std::string ToString(const Engine::Color32& color);

    // Red, green and blue each within `epsilon` (negative counts as 0); alpha ignored.
    static bool ApproximatelyRGB(const Engine::Color32& color, const Engine::Color32& other, int epsilon);

    // Mean red, green and blue of the colours at indices 0, quality, 2 x quality...; alpha 1.
    // A quality below 1 is taken as 1; no colours give opaque black. Both are logged.
    static Engine::Color GetAverageColor(std::span<const Engine::Color> colors);
    static Engine::Color GetAverageColor(std::span<const Engine::Color> colors, int quality);
};

} // namespace Zorvex::Tandrel
