/*
 * Holds requested downloads until a test answers them by address.
 */
#include "engine/platform/ScriptedImageDownloader.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<ImageDownload> ScriptedImageDownloader::Download(const std::string& url) {
    _requested.push_back(url);
    auto download = std::make_shared<ImageDownload>(url);
    // Held weakly: a download its caller has dropped is not kept alive, and Respond skips it.
    _waiting.push_back(download);
    return download;
}

int ScriptedImageDownloader::Respond(const std::string& url, const std::optional<Texture2D>& texture) {
    int answered = 0;
    for (auto& entry : _waiting) {
        const std::shared_ptr<ImageDownload> download = entry.lock();
        if (!download || download->IsDone() || download->Url() != url) continue;
        download->Finish(texture);
        ++answered;
    }
    std::erase_if(_waiting, [](const std::weak_ptr<ImageDownload>& entry) {
        const auto download = entry.lock();
        return !download || download->IsDone();
    });
    // Counts downloads, not addresses: two live, unfinished requests for the same address give 2.
    return answered;
}

} // namespace Engine
