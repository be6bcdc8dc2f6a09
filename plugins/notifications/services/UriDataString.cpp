/*
 * Escaping is handed to the shared percent encoder, while unescaping is a single pass here that
 * gives up at the first malformed escape.
 */
#include "plugins/notifications/services/UriDataString.h"

#include "framework/net/PercentEncoding.h"

namespace Zorvex::Plugins::LocalNotifications::Services {

namespace {

// Takes either case, so 'b' and 'B' both give 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string UriDataString::Escape(std::string_view text) { return Tandrel::Net::PercentEncoding::Encode(text); }

std::optional<std::string> UriDataString::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must lie inside the text: "%4" stops here (0 + 2 >= 2), "%41" goes on.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        // Decoded output is not scanned again: "%2541" gives "%41", not "A".
        i += 2;
    }
    return out;
}

} // namespace Zorvex::Plugins::LocalNotifications::Services
