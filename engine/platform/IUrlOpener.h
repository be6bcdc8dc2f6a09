#pragma once

#include <string>

namespace Engine {

// Hands a URL to whatever the system opens links with. Callers check the URL first (UrlCheck.h).
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the URL was handed over; false (logged) when it could not be.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace Engine
