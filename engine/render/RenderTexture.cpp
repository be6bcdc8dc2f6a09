/*
 * Wraps a Texture2D as a camera target. Whole-texture work goes straight to that texture, while
 * ReadPixels copies a clipped rectangle pixel by pixel into another one. Clear applies its own
 * writes; ReadPixels leaves that to the caller, so several copies can share one Apply.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : _pixels(width, height, std::move(name)), _depthBits(depthBits) {}

bool RenderTexture::Resize(int width, int height) { return _pixels.Reinitialize(width, height); }

void RenderTexture::Clear(const Color& color) {
    std::ranges::fill(_pixels.RawPixels(), Color32::From(color));
    _pixels.Apply();
}

bool RenderTexture::ReadPixels(Texture2D& target, const Rect& source, int destX, int destY) const {
    // Both edges are floored and the upper one is exclusive: x = 2.6 with width 3 copies columns
    // 2, 3 and 4.
    const int x0 = std::max(0, static_cast<int>(std::floor(source.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(source.y)));
    const int x1 = std::min(Width(), static_cast<int>(std::floor(source.x + source.width)));
    const int y1 = std::min(Height(), static_cast<int>(std::floor(source.y + source.height)));
    bool any = false;
    const std::span<const Color32> from = _pixels.RawPixels();
    const std::span<Color32> to = target.RawPixels();
    for (int y = y0; y < y1; ++y) {
        const int ty = destY + (y - y0);
        if (ty < 0 || ty >= target.Height()) continue;
        for (int x = x0; x < x1; ++x) {
            const int tx = destX + (x - x0);
            if (tx < 0 || tx >= target.Width()) continue;
            // Rows lie end to end, each side using its own width: in a texture 4 wide, column 1 of
            // row 2 is index 9.
            to[static_cast<size_t>(ty) * static_cast<size_t>(target.Width()) + static_cast<size_t>(tx)] =
                from[static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)];
            any = true;
        }
    }
    // Reached with nothing copied when the rectangle is empty after clipping or lands wholly
    // outside the target.
    if (!any)
        Log::Warning(fmt::format("RenderTexture '{}': ReadPixels copied nothing ({}x{} at {},{} into {}x{} at {},{})",
                                 Name(), source.width, source.height, source.x, source.y, target.Width(),
                                 target.Height(), destX, destY));
    return any;
}

std::shared_ptr<Texture2D> RenderTexture::ToTexture2D(std::string name) const {
    auto copy = std::make_shared<Texture2D>(_pixels);
    // Without a name given, the copy takes this texture's name.
    copy->SetName(name.empty() ? Name() : std::move(name));
    return copy;
}

} // namespace Engine
