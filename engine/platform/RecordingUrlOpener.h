#pragma once

#include "engine/platform/IUrlOpener.h"

#include <string>
#include <vector>

namespace Engine {

// For tests: remembers every URL it is asked to open and opens none.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;

    const std::vector<std::string>& Opened() const { return _opened; }
    // When failing, Open still records the URL but answers false, like a desktop without a browser.
    void SetFails(bool fails) { _fails = fails; }

private:
    std::vector<std::string> _opened;
    bool _fails = false;
};

} // namespace Engine
