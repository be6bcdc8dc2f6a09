/*
 * Picks hex digits out of a text and joins them into bytes for the colour readers. Failure is
 * returned as an empty optional, and logging is a separate call, so the caller chooses the
 * fallback colour.
 */
#include "framework/utils/HexColorParser.h"

#include "engine/core/Log.h"

#include <string>

namespace Zorvex::Tandrel {

namespace {

std::optional<uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

} // namespace

size_t HexColorParser::DigitCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text) count += c != '#';
    return count;
}

std::optional<HexColorParser::Bytes> HexColorParser::ReadPairs(std::string_view text, size_t count) {
    // This bound keeps count * 2 within the eight-character buffer filled below.
    if (count == 0 || count > 4) return std::nullopt;
    // At most eight digits matter, so a fixed buffer does.
    std::array<char, 8> digits{};
    size_t taken = 0;
    for (const char c : text) {
        if (c == '#') continue;
        if (taken == count * 2) break;
        digits[taken++] = c;
    }
    if (taken < count * 2) return std::nullopt;

    // The fourth byte starts at 255, so a three-pair read returns it as opaque alpha.
    Bytes bytes{0, 0, 0, 255};
    for (size_t i = 0; i < count; ++i) {
        const auto high = HexDigit(digits[i * 2]);
        const auto low = HexDigit(digits[i * 2 + 1]);
        if (!high || !low) return std::nullopt;
        // The first digit is worth sixteen times the second: "1A" gives 1 * 16 + 10 = 26, and "FF"
        // gives 255, the most a byte holds.
        bytes[i] = static_cast<uint8_t>(*high * 16 + *low);
    }
    return bytes;
}

void HexColorParser::WarnMalformed(std::string_view reader, std::string_view text) {
    Engine::Log::Warning(std::string(reader) + ": '" + std::string(text) +
                         "' is not a hex colour; using white");
}

} // namespace Zorvex::Tandrel
