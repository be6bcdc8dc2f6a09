#pragma once

#include "engine/platform/IImageDownloader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

// The engine sends no web requests of its own: a download is handed to the installed sender,
// and without one it is done at once with no picture and no request is made. The sender calls
// `reply` (on the frame thread) with the bytes it received, or none when the request failed; the
// bytes are decoded as PNG or JPEG.
class DesktopImageDownloader final : public IImageDownloader {
public:
    using Reply = std::function<void(std::optional<std::vector<uint8_t>>)>;
    using Sender = std::function<void(const std::string& url, Reply reply)>;

    std::shared_ptr<ImageDownload> Download(const std::string& url) override;
    void SetSender(Sender sender) { _sender = std::move(sender); }

private:
    Sender _sender;
};

} // namespace Engine
