#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Whether a URL may be handed to the system to open: http or https only, with a host, no
// whitespace or control characters, of a sane length. Answers why not, or empty when it may.
std::string_view UrlRefusal(std::string_view url);

// The URL made safe to put in a log line: control characters escaped, long ones cut short.
std::string UrlForLog(std::string_view url);

} // namespace Engine
