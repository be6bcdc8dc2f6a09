/*
 * Converts colours between text, bytes and floats, and compares and averages them. The three hex
 * readers share one path: empty text returns early without a warning, HexColorParser extracts the
 * bytes, a failed read is logged under the reader's own name, and FromBytes builds the float
 * colour. They differ only in how many pairs they ask for and which byte goes to which channel.
 * The functions keep no state between calls.
 */
#include "framework/utils/ColorExtensions.h"

#include "engine/core/Log.h"
#include "framework/utils/HexColorParser.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Zorvex::Tandrel {

namespace {

Engine::Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return Engine::Color32(r, g, b, a).ToColor(); }

} // namespace

Engine::Color ColorExtensions::ToColorRGB(std::string_view source) {
    if (source.empty()) return Engine::Color::White();
    const auto bytes = HexColorParser::ReadPairs(source, 3);
    if (!bytes) {
        HexColorParser::WarnMalformed("ColorExtensions::ToColorRGB", source);
        return Engine::Color::White();
    }
    return FromBytes((*bytes)[0], (*bytes)[1], (*bytes)[2], 255);
}

Engine::Color ColorExtensions::ToColorRGBA(std::string_view source) {
    if (source.empty()) return Engine::Color::White();
    // The digit count decides how many pairs are demanded: "#112233" asks for three, "#11223344"
    // for four. Seven digits also ask for four pairs, so that text fails and gives white rather
    // than losing its last digit.
    const bool hasAlpha = HexColorParser::DigitCount(source) > 6;
    const auto bytes = HexColorParser::ReadPairs(source, hasAlpha ? 4 : 3);
    if (!bytes) {
        HexColorParser::WarnMalformed("ColorExtensions::ToColorRGBA", source);
        return Engine::Color::White();
    }
    return FromBytes((*bytes)[0], (*bytes)[1], (*bytes)[2], hasAlpha ? (*bytes)[3] : 255);
}

Engine::Color ColorExtensions::ToColorARGB(std::string_view source) {
    if (source.empty()) return Engine::Color::White();
    const auto bytes = HexColorParser::ReadPairs(source, 4);
    if (!bytes) {
        HexColorParser::WarnMalformed("ColorExtensions::ToColorARGB", source);
        return Engine::Color::White();
    }
    // Alpha comes first in the text but last in FromBytes, so the indices are rotated: "80FF0000"
    // reads as 128, 255, 0, 0 and becomes red with alpha 128.
    return FromBytes((*bytes)[1], (*bytes)[2], (*bytes)[3], (*bytes)[0]);
}

std::string ColorExtensions::ToHex(const Engine::Color32& color) {
    // Each channel is padded to two digits to keep the pairs aligned for reading back: 255, 10, 0
    // gives "FF0A00".
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::string ColorExtensions::ToHex(const Engine::Color& color) { return ToHex(Engine::Color32::From(color)); }

std::string ColorExtensions::ToString(const Engine::Color& color) {
    return fmt::format("R: {}, G: {}, B: {}, A: {}", color.r, color.g, color.b, color.a);
}

std::string ColorExtensions::ToString(const Engine::Color32& color) {
    return fmt::format("R: {}, G: {}, B: {}, A: {}", color.r, color.g, color.b, color.a);
}

bool ColorExtensions::ApproximatelyRGB(const Engine::Color32& color, const Engine::Color32& other, int epsilon) {
    const int limit = epsilon < 0 ? 0 : epsilon;
    // Subtracting as int lets the difference go negative before abs: 10 against 12 gives -2, then
    // 2, which passes a limit of 2 but not 1.
    auto close = [limit](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) <= limit; };
    return close(color.r, other.r) && close(color.g, other.g) && close(color.b, other.b);
}

Engine::Color ColorExtensions::GetAverageColor(std::span<const Engine::Color> colors) {
    return GetAverageColor(colors, 1);
}

Engine::Color ColorExtensions::GetAverageColor(std::span<const Engine::Color> colors, int quality) {
    if (colors.empty()) {
        Engine::Log::Warning("ColorExtensions::GetAverageColor: no colours; using black");
        return Engine::Color::Black();
    }
    if (quality < 1) {
        Engine::Log::Warning(fmt::format("ColorExtensions::GetAverageColor: quality {} is below 1; using 1", quality));
        quality = 1;
    }
    // The step is at least 1 here, so the loop below ends.
    const size_t step = static_cast<size_t>(quality);
    // Sums in double: a large picture's worth of floats would lose the small channels.
    double r = 0, g = 0, b = 0;
    size_t sampled = 0;
    for (size_t i = 0; i < colors.size(); i += step) {
        r += colors[i].r;
        g += colors[i].g;
        b += colors[i].b;
        ++sampled;
    }
    // Divides by the colours visited, not by the span's size: ten colours at quality 4 visit
    // indices 0, 4 and 8, so n is 3. The empty case has already returned, so n is never zero.
    const double n = static_cast<double>(sampled);
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1.0f};
}

} // namespace Zorvex::Tandrel
