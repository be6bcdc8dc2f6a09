/*
 * Screens a URL before it is opened and prepares one for a log line. UrlRefusal tests length,
 * scheme, characters and host in that order and returns the first reason that applies; the reasons
 * are string literals, so the returned view stays valid. UrlForLog does not depend on that
 * verdict, so a refused URL can be logged too.
 */
#include "engine/platform/UrlCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace Engine {

namespace {

constexpr size_t MaxUrlLength = 8192;
constexpr size_t MaxLoggedLength = 200;

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool IsControlOrSpace(unsigned char c) { return c <= 0x20 || c == 0x7F; }

// U+0080..U+009F in UTF-8: C2 80 .. C2 9F.
bool IsC1Control(std::string_view url, size_t i) {
    return static_cast<unsigned char>(url[i]) == 0xC2 && i + 1 < url.size() &&
           static_cast<unsigned char>(url[i + 1]) >= 0x80 && static_cast<unsigned char>(url[i + 1]) <= 0x9F;
}

} // namespace

std::string_view UrlRefusal(std::string_view url) {
    if (url.empty()) return "it is empty";
    if (url.size() > MaxUrlLength) return "it is too long";
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return "only http and https URLs are opened";
    }
    for (size_t i = 0; i < url.size(); ++i) {
        if (IsControlOrSpace(static_cast<unsigned char>(url[i])) || IsC1Control(url, i))
            return "it contains whitespace or control characters";
    }
    if (schemeLength == url.size() || url[schemeLength] == '/' || url[schemeLength] == '?' || url[schemeLength] == '#')
        return "it has no host";
    return {};
}

std::string UrlForLog(std::string_view url) {
    std::string out;
    // The cut counts input bytes; an escape turns one byte into four, so the result can be longer.
    const size_t shown = std::min(url.size(), MaxLoggedLength);
    out.reserve(shown + 16);
    for (size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (c < 0x20 || c == 0x7F) {
            // Four characters and the terminator: byte 0x0A becomes \x0A.
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", c);
            out += hex.data();
        } else {
            out += static_cast<char>(c);
        }
    }
    if (shown < url.size()) out += "...";
    return out;
}

} // namespace Engine
