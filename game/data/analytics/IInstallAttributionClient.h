/*
 * Lets callers report named events without knowing which client receives them.
 */
#pragma once

#include <string>

namespace Zorvex::Project {

// The outside install-attribution service.
class IInstallAttributionClient {
public:
    // Virtual, so deleting through the interface runs the implementation's destructor.
    virtual ~IInstallAttributionClient() = default;

    virtual void TrackEvent(const std::string& name) = 0;

protected:
    IInstallAttributionClient() = default;
    IInstallAttributionClient(const IInstallAttributionClient&) = delete;
    IInstallAttributionClient& operator=(const IInstallAttributionClient&) = delete;
};

} // namespace Zorvex::Project
