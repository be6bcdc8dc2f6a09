#pragma once

#include "engine/platform/IUrlOpener.h"

#include <string>

namespace Engine {

// Opens links with the desktop's handler: runs `xdg-open <url>` directly (no shell), with the URL
// as its one argument. Refuses, and logs, anything UrlRefusal turns down; a program that cannot be
// started, for whatever reason, is reported as not installed.
class DesktopUrlOpener final : public IUrlOpener {
public:
    // `program` is looked up on PATH; tests pass something harmless or missing.
    explicit DesktopUrlOpener(std::string program = "xdg-open");

    bool Open(const std::string& url) override;

private:
    std::string _program;
};

} // namespace Engine
