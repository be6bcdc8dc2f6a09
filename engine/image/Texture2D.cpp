/*
 * Keeps a texture's size, pixels and revision in step as it is built, copied, moved, edited,
 * decoded and encoded. A resize or load first has its new size or image accepted and only then
 * replaces _width, _height and _pixels together, so a refusal leaves the old picture whole.
 * Writing pixels leaves _revision alone and the caller finishes with Apply(), whereas resizing,
 * loading and assigning advance it here.
 */
#include "engine/image/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/image/ImageCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

// Each side is widened before the multiplication, so the product is formed in size_t and not in
// int.
size_t PixelCount(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height); }

} // namespace

Texture2D::Texture2D(int width, int height, std::string name) : _name(std::move(name)) {
    if (!ImageCodec::IsSizeAllowed(width, height))
        throw std::invalid_argument(fmt::format("Texture2D: size {}x{} is out of range", width, height));
    _width = width;
    _height = height;
    _pixels.assign(PixelCount(width, height), Color32(0, 0, 0, 0));
}

Texture2D::Texture2D(Texture2D&& other) noexcept
    : _width(std::exchange(other._width, 0)), _height(std::exchange(other._height, 0)),
      _pixels(std::move(other._pixels)), _name(std::move(other._name)), _revision(other._revision) {
    other._pixels.clear();
}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    _width = other._width;
    _height = other._height;
    _pixels = other._pixels;
    _name = other._name;
    // Going past both revisions makes the change visible whichever one a renderer remembers:
    // revision 3 assigned from revision 7 becomes 8, which differs from both.
    _revision = std::max(_revision, other._revision) + 1;
    return *this;
}

Texture2D& Texture2D::operator=(Texture2D&& other) noexcept {
    if (this == &other) return *this;
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _pixels = std::move(other._pixels);
    // Move assignment does not promise to leave the source vector empty, and the pixel accessors
    // rely on empty pixels to recognise a 0x0 texture.
    other._pixels.clear();
    _name = std::move(other._name);
    _revision = std::max(_revision, other._revision) + 1;
    return *this;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // This must come before IndexOf: with a width of 0 its upper clamp bound would be -1, below
    // the lower bound, which std::clamp does not allow.
    if (_pixels.empty()) return Color32(0, 0, 0, 0);
    return _pixels[IndexOf(x, y)];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (_pixels.empty()) return;
    _pixels[IndexOf(x, y)] = color;
}

size_t Texture2D::IndexOf(int x, int y) const {
    // In a 4x3 texture (1, 2) gives 2 * 4 + 1 = 9, while (5, -1) clamps to (3, 0) and gives 3.
    const int cx = std::clamp(x, 0, _width - 1);
    const int cy = std::clamp(y, 0, _height - 1);
    return static_cast<size_t>(cy) * static_cast<size_t>(_width) + static_cast<size_t>(cx);
}

std::string Texture2D::Describe() const { return fmt::format("Texture2D '{}'", _name); }

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // The count must match exactly, so a 0x0 texture accepts an empty span and reports success.
    if (pixels.size() != _pixels.size()) {
        Log::Warning(fmt::format("{}: SetPixels32 got {} pixels, needs {} for {}x{}; nothing changed", Describe(),
                                 pixels.size(), _pixels.size(), _width, _height));
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
    return true;
}

std::span<const uint8_t> Texture2D::RawBytes() const {
    return {reinterpret_cast<const uint8_t*>(_pixels.data()), _pixels.size() * sizeof(Color32)};
}

bool Texture2D::Reinitialize(int width, int height) {
    if (!ImageCodec::IsSizeAllowed(width, height)) {
        Log::Warning(fmt::format("{}: Reinitialize to {}x{} refused: size out of range; nothing changed", Describe(),
                                 width, height));
        return false;
    }
    _width = width;
    _height = height;
    _pixels.assign(PixelCount(width, height), Color32(0, 0, 0, 0));
    ++_revision;
    return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    std::string error;
    std::optional<ImageCodec::Image> image = ImageCodec::Decode(bytes, error);
    if (!image) {
        Log::Warning(fmt::format("{}: LoadImage refused: {}; texture left unchanged", Describe(), error));
        return false;
    }
    // The old contents are touched only once decoding has succeeded. IndexOf depends on the
    // decoded pixels numbering width times height.
    _width = image->width;
    _height = image->height;
    _pixels = std::move(image->pixels);
    ++_revision;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::string error;
    std::vector<uint8_t> bytes = ImageCodec::EncodePng(_width, _height, _pixels, error);
    // An empty result is the failure signal, also for the caller, who gets the empty vector back
    // after the warning.
    if (bytes.empty()) Log::Warning(fmt::format("{}: EncodeToPNG failed: {}", Describe(), error));
    return bytes;
}

std::vector<uint8_t> Texture2D::EncodeToRgbPNG() const {
    std::string error;
    std::vector<uint8_t> bytes = ImageCodec::EncodePngRgb(_width, _height, _pixels, error);
    if (bytes.empty()) Log::Warning(fmt::format("{}: EncodeToRgbPNG failed: {}", Describe(), error));
    return bytes;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    const int clamped = std::clamp(quality, 1, 100);
    if (clamped != quality)
        Log::Warning(fmt::format("{}: EncodeToJPG quality {} clamped to {}", Describe(), quality, clamped));
    std::string error;
    std::vector<uint8_t> bytes = ImageCodec::EncodeJpg(_width, _height, _pixels, clamped, error);
    if (bytes.empty()) Log::Warning(fmt::format("{}: EncodeToJPG failed: {}", Describe(), error));
    return bytes;
}

} // namespace Engine
