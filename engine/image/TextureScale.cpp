/*
 * Resizes a texture by copying one source pixel into each target pixel, chosen with integer
 * arithmetic. Both entry points pass CheckScalable first and then give Sample plain pixel spans.
 * Point fills a new texture, while PointInPlace has to copy the old pixels beforehand, because
 * resizing wipes them.
 */
#include "engine/image/TextureScale.h"

#include "engine/core/Log.h"
#include "engine/image/ImageCodec.h"

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

namespace {

// Source index under the centre of target cell `i` of `targetSize`: floor((i + 0.5) * source / target).
int NearestSource(int i, int sourceSize, int targetSize) {
    // Doubling both sides keeps the half-pixel centre in whole numbers, and 64 bits keep the
    // product from overflowing int. Shrinking 4 to 2 picks 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3;
    // growing 2 to 4 picks 0, 0, 1, 1. For i below targetSize the result stays below sourceSize.
    return static_cast<int>((int64_t{2} * i + 1) * sourceSize / (int64_t{2} * targetSize));
}

void Sample(std::span<const Color32> source, int sourceWidth, int sourceHeight, std::span<Color32> target,
            int targetWidth, int targetHeight) {
    const auto width = static_cast<size_t>(targetWidth);
    // The column choice is the same in every row, so it is worked out once.
    std::vector<size_t> sourceColumn(width);
    for (size_t x = 0; x < width; ++x)
        sourceColumn[x] = static_cast<size_t>(NearestSource(static_cast<int>(x), sourceWidth, targetWidth));
    for (int y = 0; y < targetHeight; ++y) {
        const size_t sourceRow = static_cast<size_t>(NearestSource(y, sourceHeight, targetHeight)) *
                                 static_cast<size_t>(sourceWidth);
        const size_t targetRow = static_cast<size_t>(y) * width;
        for (size_t x = 0; x < width; ++x) target[targetRow + x] = source[sourceRow + sourceColumn[x]];
    }
}

bool CheckScalable(const Texture2D& source, int width, int height) {
    if (source.RawPixels().empty()) {
        Log::Warning(fmt::format("TextureScale: texture '{}' has no pixels to scale", source.Name()));
        return false;
    }
    if (!ImageCodec::IsSizeAllowed(width, height)) {
        Log::Warning(fmt::format("TextureScale: cannot scale '{}' to {}x{}: size out of range", source.Name(), width,
                                 height));
        return false;
    }
    return true;
}

} // namespace

std::optional<Texture2D> TextureScale::Point(const Texture2D& source, int width, int height) {
    if (!CheckScalable(source, width, height)) return std::nullopt;
    Texture2D result(width, height, source.Name());
    Sample(source.RawPixels(), source.Width(), source.Height(), result.RawPixels(), width, height);
    return result;
}

bool TextureScale::PointInPlace(Texture2D& texture, int width, int height) {
    if (!CheckScalable(texture, width, height)) return false;
    const std::vector<Color32> source = texture.GetPixels32();
    const int sourceWidth = texture.Width();
    const int sourceHeight = texture.Height();
    // The result can be ignored since CheckScalable has applied the same size limit. This call
    // also bumps the revision, so no Apply() follows.
    texture.Reinitialize(width, height);
    Sample(source, sourceWidth, sourceHeight, texture.RawPixels(), width, height);
    return true;
}

} // namespace Engine
