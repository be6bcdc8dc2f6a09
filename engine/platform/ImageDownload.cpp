/*
 * Settles a download: Cancel drops even a texture that already arrived, and Finish changes nothing
 * once _done is set.
 */
#include "engine/platform/ImageDownload.h"

namespace Engine {

void ImageDownload::Cancel() {
    _cancelled = true;
    _done = true;
    _texture.reset();
}

void ImageDownload::Finish(std::optional<Texture2D> texture) {
    if (_done) return;
    _done = true;
    _texture = std::move(texture);
}

} // namespace Engine
