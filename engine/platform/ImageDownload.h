#pragma once

#include "engine/image/Texture2D.h"

#include <optional>
#include <string>
#include <utility>

namespace Engine {

// One picture being fetched from a web address. A routine waits for IsDone(); a failed or
// cancelled download is done with no texture.
class ImageDownload {
public:
    explicit ImageDownload(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _done; }
    // The picture, once done and only if it arrived.
    const Texture2D* Texture() const { return _texture ? &*_texture : nullptr; }
    std::optional<Texture2D> TakeTexture() { return std::exchange(_texture, std::nullopt); }

    // The owner is no longer interested: done at once, and a later answer is dropped.
    void Cancel();
    bool IsCancelled() const { return _cancelled; }

    // ---- the downloader's side ----
    // The first answer counts; later ones, and any after a cancel, are dropped.
    void Finish(std::optional<Texture2D> texture);

private:
    std::string _url;
    std::optional<Texture2D> _texture;
    bool _done = false;
    bool _cancelled = false;
};

} // namespace Engine
