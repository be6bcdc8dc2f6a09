#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Zorvex::Tandrel::Net::Internal {

// Where a signature's timestamp and nonce come from: the system clock and the operating
// system's secure random source, or fixed values in tests. Either may fail (none).
struct OAuthSigningSources {
    std::function<std::optional<std::int64_t>()> unixSeconds;
    std::function<std::optional<std::string>()> nonce;

    static OAuthSigningSources System();
};

} // namespace Zorvex::Tandrel::Net::Internal
