#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zorvex::Tandrel {

// Reads the byte pairs of a hex colour text: every "#" is dropped first, then the pairs are read
// from positions 0, 2, 4 (and 6) in either letter case; anything after the last pair is ignored.
class HexColorParser {
public:
    using Bytes = std::array<uint8_t, 4>;

    // The first `count` (1..4) bytes; none when the text is too short or a pair is not hex.
    static std::optional<Bytes> ReadPairs(std::string_view text, size_t count);
    // Length of the text once its number signs are gone.
    static size_t DigitCount(std::string_view text);
    // Logs that `text` could not be read by `reader` and that white is used instead.
    static void WarnMalformed(std::string_view reader, std::string_view text);
};

} // namespace Zorvex::Tandrel
