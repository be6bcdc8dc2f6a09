/*
 * Turns image file bytes into RGBA pixels and back through stb, explaining failures in the
 * caller's `error`, which is left untouched on success. Decoding passes a chain of checks before
 * pixel memory is taken: structure, the size a PNG claims, then the size stb reads from the
 * header. Only then does stb decode, and the rows are flipped into the result. The encoders share
 * one check of size and pixel count, build a top-first copy of the rows and let stb append its
 * output to a vector.
 */
#include "engine/image/ImageCodec.h"

#include "engine/image/ImageStructure.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <type_traits>

namespace Engine {

namespace {

static_assert(sizeof(Color32) == 4 && std::is_trivially_copyable_v<Color32>,
              "Color32 must be laid out as four RGBA bytes to copy to and from stb");

constexpr size_t ROW_CHANNELS = 4;

// Reads the message stb kept from its latest failure, so ask right after the call that failed. The
// fallback text matters because fmt does not accept a null C string.
const char* StbReason() {
    const char* reason = stbi_failure_reason();
    return reason != nullptr ? reason : "unknown reason";
}

// Copies rows between the file's top-first order and the engine's bottom-first order.
void CopyFlipped(const uint8_t* source, uint8_t* destination, int width, int height) {
    // Destination row y takes source row height - 1 - y, so with 3 rows, 0, 1, 2 are filled from
    // 2, 1, 0. Flipping is its own inverse, so decoding and encoding share this. The buffers must
    // not overlap, and both must hold width * height * 4 bytes.
    const size_t rowBytes = static_cast<size_t>(width) * ROW_CHANNELS;
    for (int y = 0; y < height; ++y) {
        const size_t fromRow = static_cast<size_t>(height - 1 - y);
        std::memcpy(destination + static_cast<size_t>(y) * rowBytes, source + fromRow * rowBytes, rowBytes);
    }
}

// `pixels` must hold exactly width * height entries, which the encoders confirm through
// CheckEncodable first: the buffer is sized from the span, but the copy goes by width and height.
std::vector<uint8_t> TopFirstBytes(int width, int height, std::span<const Color32> pixels) {
    std::vector<uint8_t> bytes(pixels.size() * ROW_CHANNELS);
    CopyFlipped(reinterpret_cast<const uint8_t*>(pixels.data()), bytes.data(), width, height);
    return bytes;
}

// The write callback for stb, which may hand over one file in several pieces, so each is added at
// the end. `context` is the output vector given to stb along with this function.
void AppendToVector(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    out.insert(out.end(), begin, begin + size);
}

// 64 bits wide so that a four-byte claim as large as 4294967295 stays positive and reaches the
// limit check unchanged.
struct Size {
    int64_t width = 0;
    int64_t height = 0;
};

// The size a PNG's IHDR claims, read by hand: stb refuses huge PNG headers itself but then reports
// only "unknown image type", and our own limit should be the one that speaks.
std::optional<Size> PngHeaderSize(std::span<const uint8_t> bytes) {
    // File signature, then the first chunk's length (13) and type.
    static constexpr uint8_t START[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The width is at bytes 16..19 and the height at 20..23, hence at least 24 bytes. Other input,
    // a JPEG included, answers nothing and has its size checked after stb reads the header.
    if (bytes.size() < sizeof(START) + 8 || !std::equal(std::begin(START), std::end(START), bytes.begin()))
        return std::nullopt;
    auto bigEndian = [&](size_t at) {
        int64_t value = 0;
        // Most significant byte first: 00 00 01 2C becomes 1 * 256 + 44 = 300.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
        return value;
    };
    return Size{bigEndian(16), bigEndian(20)};
}

std::string OutsideLimits(int64_t width, int64_t height) {
    return fmt::format("a {}x{} image is outside the size limits (1..{} per side, at most {} pixels)", width, height,
                       MAX_IMAGE_DIMENSION, MAX_IMAGE_PIXELS);
}

bool CheckEncodable(int width, int height, std::span<const Color32> pixels, std::string& error) {
    if (!ImageCodec::IsSizeAllowed(width, height)) {
        error = fmt::format("cannot encode a {}x{} image: size out of range", width, height);
        return false;
    }
    // Multiplied only after the range check, since a negative side would turn into a huge size_t.
    const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (pixels.size() != expected) {
        error = fmt::format("cannot encode: {} pixels given for a {}x{} image", pixels.size(), width, height);
        return false;
    }
    return true;
}

} // namespace

bool ImageCodec::IsSizeAllowed(int64_t width, int64_t height) {
    // The side limits are tested before the product, which therefore stays at 8192 * 8192 or less
    // and cannot overflow. 8192x4096 is exactly the pixel limit and passes; 8192x8192 is twice
    // that and fails.
    return width >= 1 && height >= 1 && width <= MAX_IMAGE_DIMENSION && height <= MAX_IMAGE_DIMENSION &&
           width * height <= MAX_IMAGE_PIXELS;
}

std::optional<ImageCodec::Image> ImageCodec::Decode(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no bytes to decode";
        return std::nullopt;
    }
    // stb takes the length as an int, so a larger count would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = fmt::format("{} bytes is more than an image file may have", bytes.size());
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());

    // stb believes the lengths and counts in the file; it only sees files whose structure holds.
    if (const std::string problem = ImageStructure::Problem(bytes); !problem.empty()) {
        error = fmt::format("not a readable PNG or JPEG image ({})", problem);
        return std::nullopt;
    }
    // Header only: the size must pass the limits before stb allocates the pixels.
    if (const std::optional<Size> claimed = PngHeaderSize(bytes);
        claimed && !IsSizeAllowed(claimed->width, claimed->height)) {
        error = OutsideLimits(claimed->width, claimed->height);
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        error = fmt::format("not a readable PNG or JPEG image ({})", StbReason());
        return std::nullopt;
    }
    if (!IsSizeAllowed(width, height)) {
        error = OutsideLimits(width, height);
        return std::nullopt;
    }

    // Four channels are requested whatever the file holds, so the result matches Color32 byte for
    // byte. The unique_ptr gives stb's buffer back on every return below.
    int decodedWidth = 0, decodedHeight = 0, fileChannels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(bytes.data(), length, &decodedWidth, &decodedHeight, &fileChannels, STBI_rgb_alpha),
        &stbi_image_free);
    if (!data) {
        error = fmt::format("could not decode the {}x{} image ({})", width, height, StbReason());
        return std::nullopt;
    }
    // The copy below walks stb's buffer by the header's size, so a different decoded size would
    // shear the rows or read past the end.
    if (decodedWidth != width || decodedHeight != height) {
        error = fmt::format("header says {}x{} but the image decoded as {}x{}", width, height, decodedWidth,
                            decodedHeight);
        return std::nullopt;
    }

    Image image{width, height, std::vector<Color32>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    CopyFlipped(data.get(), reinterpret_cast<uint8_t*>(image.pixels.data()), width, height);
    return image;
}

std::vector<uint8_t> ImageCodec::EncodePng(int width, int height, std::span<const Color32> pixels,
                                           std::string& error) {
    if (!CheckEncodable(width, height, pixels, error)) return {};
    const std::vector<uint8_t> rows = TopFirstBytes(width, height, pixels);
    std::vector<uint8_t> out;
    const int stride = width * static_cast<int>(ROW_CHANNELS);
    // An empty result counts as failure too, because empty bytes are how callers learn of one.
    if (stbi_write_png_to_func(&AppendToVector, &out, width, height, 4, rows.data(), stride) == 0 || out.empty()) {
        error = "the PNG writer failed";
        return {};
    }
    return out;
}

std::vector<uint8_t> ImageCodec::EncodePngRgb(int width, int height, std::span<const Color32> pixels,
                                              std::string& error) {
    if (!CheckEncodable(width, height, pixels, error)) return {};
    // Three bytes a pixel, top row first: photos saved for the player carry no alpha.
    const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    std::vector<uint8_t> rows(w * h * 3);
    for (size_t y = 0; y < h; ++y) {
        // Flips and drops alpha in one pass, as CopyFlipped moves whole four-byte pixels only.
        // Target row 0 reads the last source row, which starts at pixel (h - 1) * w.
        const Color32* source = pixels.data() + (h - 1 - y) * w;
        uint8_t* target = rows.data() + y * w * 3;
        for (size_t x = 0; x < w; ++x) {
            target[x * 3] = source[x].r;
            target[x * 3 + 1] = source[x].g;
            target[x * 3 + 2] = source[x].b;
        }
    }
    std::vector<uint8_t> out;
    if (stbi_write_png_to_func(&AppendToVector, &out, width, height, 3, rows.data(), width * 3) == 0 || out.empty()) {
        error = "the PNG writer failed";
        return {};
    }
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpg(int width, int height, std::span<const Color32> pixels, int quality,
                                           std::string& error) {
    if (quality < 1 || quality > 100) {
        error = fmt::format("JPEG quality {} is outside 1..100", quality);
        return {};
    }
    if (!CheckEncodable(width, height, pixels, error)) return {};
    const std::vector<uint8_t> rows = TopFirstBytes(width, height, pixels);
    std::vector<uint8_t> out;
    // This writer takes no stride, so the rows must lie back to back, as TopFirstBytes leaves
    // them. It is given four channels and skips the alpha itself.
    if (stbi_write_jpg_to_func(&AppendToVector, &out, width, height, 4, rows.data(), quality) == 0 || out.empty()) {
        error = "the JPEG writer failed";
        return {};
    }
    return out;
}

} // namespace Engine
