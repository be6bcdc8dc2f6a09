#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Largest width or height of any texture, decoded or made.
inline constexpr int MAX_IMAGE_DIMENSION = 8192;
// Largest pixel count of any texture (128 MiB of RGBA): a square at the side limit is still refused.
inline constexpr int64_t MAX_IMAGE_PIXELS = int64_t{32} * 1024 * 1024;

// PNG and JPEG to and from RGBA8 pixels, on top of stb. Pixels here are in the engine's order,
// row 0 at the bottom; files store the top row first, so every call flips.
class ImageCodec {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
    };

    // True when a texture of this size may exist: both sides at least 1 and within the limits.
    static bool IsSizeAllowed(int64_t width, int64_t height);

    // Decodes a PNG or JPEG. The file's structure is walked first (ImageStructure), then the
    // header is read and an image over the limits is refused before any pixel memory is taken.
    // On failure answers nothing and says why in `error`.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string& error);

    // Encode `pixels` (width x height, bottom row first). Empty bytes and `error` set on failure.
    static std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels, std::string& error);
    // The same as 24-bit RGB: alpha is dropped.
    static std::vector<uint8_t> EncodePngRgb(int width, int height, std::span<const Color32> pixels,
                                             std::string& error);
    // JPEG has no alpha: it is dropped. `quality` must be 1..100.
    static std::vector<uint8_t> EncodeJpg(int width, int height, std::span<const Color32> pixels, int quality,
                                          std::string& error);
};

} // namespace Engine
