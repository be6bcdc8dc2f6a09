#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Small UTF-8 helpers for text measuring and editing.
class Utf8 {
public:
    // The code point starting at `index`, advancing `index` past it. A malformed byte reads as
    // U+FFFD and advances by one, so a walk always ends.
    static char32_t Next(std::string_view text, size_t& index);
    static size_t CodePointCount(std::string_view text);
    // Byte length of the first `count` code points (all of the text when it has fewer).
    static size_t PrefixBytes(std::string_view text, size_t count);
    static void Append(std::string& out, char32_t codepoint);
};

} // namespace Engine
