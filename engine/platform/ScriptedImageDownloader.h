#pragma once

#include "engine/platform/IImageDownloader.h"

#include <optional>
#include <vector>

namespace Engine {

// For tests: remembers every address asked for and leaves the downloads waiting until the test
// answers them with Respond.
class ScriptedImageDownloader final : public IImageDownloader {
public:
    std::shared_ptr<ImageDownload> Download(const std::string& url) override;

    // Finishes every waiting download of `url` with a copy of `texture` (none: failed); how many.
    int Respond(const std::string& url, const std::optional<Texture2D>& texture);

    const std::vector<std::string>& Requested() const { return _requested; }

private:
    std::vector<std::string> _requested;
    std::vector<std::weak_ptr<ImageDownload>> _waiting;
};

} // namespace Engine
