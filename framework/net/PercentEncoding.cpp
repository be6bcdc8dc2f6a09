/*
 * Encodes bytes for signing and headers, and decodes parts of a query. The two are not mirror
 * images: a blank is encoded as "%20", yet a "+" is also decoded to a blank.
 */
#include "framework/net/PercentEncoding.h"

namespace Zorvex::Tandrel::Net {

bool PercentEncoding::IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int PercentEncoding::HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string PercentEncoding::Encode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // As a negative char, a byte from 0x80 up would give a negative index into the digits;
        // unsigned, 0xE9 becomes "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded.push_back(ch);
        } else {
            encoded.push_back('%');
            encoded.push_back(digits[c >> 4]);
            encoded.push_back(digits[c & 0x0F]);
        }
    }
    return encoded;
}

std::optional<std::string> PercentEncoding::DecodeFormComponent(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded.push_back(' ');
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" fails here, while "%41" passes and gives
            // "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            decoded.push_back(static_cast<char>(high * 16 + low));
            // Skips the two digits. Decoded bytes are not looked at again, so "%2B" stays a "+".
            i += 2;
        } else {
            decoded.push_back(c);
        }
    }
    return decoded;
}

} // namespace Zorvex::Tandrel::Net
