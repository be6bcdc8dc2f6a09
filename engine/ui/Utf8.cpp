/*
 * Decodes and encodes UTF-8 one code point at a time. Counting and prefix measuring both step
 * through Next, so they agree with any other walk on how malformed bytes are counted.
 */
#include "engine/ui/Utf8.h"

namespace Engine {

// `index` must be below the text's size, as the lead byte is read unchecked.
char32_t Utf8::Next(std::string_view text, size_t& index) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++index;
        return Replacement;
    }
    // A sequence cut off by the end of the text gives up only its lead byte.
    if (index + static_cast<size_t>(length) > text.size()) {
        ++index;
        return Replacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(index + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed: in E2 41 the 41 is read next, as "A".
            ++index;
            return Replacement;
        }
        // E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    index += static_cast<size_t>(length);
    return cp;
}

size_t Utf8::CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) Next(text, i);
    return count;
}

size_t Utf8::PrefixBytes(std::string_view text, size_t count) {
    size_t i = 0;
    // Stops at the end of the text, so a count that is too large gives its full size.
    for (size_t n = 0; n < count && i < text.size(); ++n) Next(text, i);
    return i;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits give 3, the lower six 0x29.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace Engine
