#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Plugins::LocalNotifications::Services {

// Percent-escaping of a whole text as one URI data string: letters, digits and "-._~" stay, every
// other byte becomes "%XY".
class UriDataString {
public:
    UriDataString() = delete;

    static std::string Escape(std::string_view text);
    // None when a "%" is not followed by two hexadecimal digits. "+" stays "+".
    static std::optional<std::string> Unescape(std::string_view text);
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
