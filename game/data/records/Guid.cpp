/*
 * Parses, creates, prints and hashes 16-byte identifiers. TryParse and ToString both put the high
 * hex digit of a byte first and go through the bytes in order, so the text of a Guid parses back
 * to the same value.
 */
#include "game/data/records/Guid.h"

#include "engine/core/Random.h"

namespace Zorvex::Project {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";
// Positions of the hyphens in the 36-character form.
constexpr std::array<size_t, 4> HyphenPositions{8, 13, 18, 23};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHyphenPosition(size_t index) {
    for (const size_t position : HyphenPositions)
        if (position == index) return true;
    return false;
}

} // namespace

std::optional<Guid> Guid::TryParse(std::string_view text) {
    // Braces are stripped first so that the length test sees 36 or 32 characters with or without
    // them.
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;

    Bytes bytes{};
    size_t nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (hyphenated && IsHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) return std::nullopt;
        uint8_t& target = bytes[nibble / 2];
        // Two digits fill one byte, high half first: "a7" stores 0xA0, then 0xA0 | 7 = 0xA7.
        // `nibble` counts digits only, so hyphens do not shift the bytes.
        target = static_cast<uint8_t>(nibble % 2 == 0 ? value << 4 : target | value);
        ++nibble;
    }
    return Guid(bytes);
}

Guid Guid::NewGuid(Engine::Random& random) {
    Bytes bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = random.NextUInt();
        // Low byte first whatever the machine's byte order: 0x04030201 becomes 01 02 03 04, so
        // equal draws give equal identifiers.
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < _bytes.size(); ++i) {
        // Hyphens go before these bytes, which is after 8, 12, 16 and 20 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(HexDigits[_bytes[i] >> 4]);
        text.push_back(HexDigits[_bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace Zorvex::Project

size_t std::hash<Zorvex::Project::Guid>::operator()(const Zorvex::Project::Guid& guid) const noexcept {
    // FNV-1a over the bytes.
    uint64_t hash = 1469598103934665603ull;
    for (const uint8_t byte : guid.GetBytes()) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}
