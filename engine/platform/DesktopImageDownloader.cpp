/*
 * Turns a link into a picture through the installed sender. Download returns a shared handle at
 * once, and the sender's reply later finishes it with a decoded texture or with nothing.
 */
#include "engine/platform/DesktopImageDownloader.h"

#include "engine/core/Log.h"

#include <span>

namespace Engine {

std::unique_ptr<IImageDownloader> IImageDownloader::MakeDesktop(Scene&) {
    return std::make_unique<DesktopImageDownloader>();
}

std::shared_ptr<ImageDownload> DesktopImageDownloader::Download(const std::string& url) {
    auto download = std::make_shared<ImageDownload>(url);
    // The handle is already done when the caller gets it, so callers must check for that as well
    // as wait.
    if (url.empty() || !_sender) {
        download->Finish(std::nullopt);
        return download;
    }
    // The owner may drop the download before the answer comes.
    std::weak_ptr<ImageDownload> weak = download;
    _sender(url, [weak](std::optional<std::vector<uint8_t>> bytes) {
        const std::shared_ptr<ImageDownload> waiting = weak.lock();
        // Dropped when nobody holds the download any more, or when it is already done, as after a
        // second reply.
        if (!waiting || waiting->IsDone()) return;
        if (!bytes) {
            waiting->Finish(std::nullopt);
            return;
        }
        Texture2D texture(1, 1, waiting->Url());
        // LoadImage logs what is wrong with the bytes.
        if (!texture.LoadImage(std::span<const uint8_t>(*bytes))) {
            waiting->Finish(std::nullopt);
            return;
        }
        waiting->Finish(std::move(texture));
    });
    return download;
}

} // namespace Engine
