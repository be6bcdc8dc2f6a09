#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// A 2D picture of RGBA8 pixels held in memory.
//
// Pixel order: row 0 is the BOTTOM row, as textures are sampled in a 3D engine (v grows upward);
// within a row, x grows to the right. Index of (x, y) is y * Width() + x. Decoding and encoding
// flip rows, since PNG and JPEG files store the top row first.
//
// Coordinates outside the texture clamp to the nearest edge pixel, as a clamp-mode texture
// samples, for reads and writes alike: they never fail or touch memory outside the pixels.
//
// Pixel writes land in memory at once; Apply() then bumps Revision() so a renderer knows to
// upload again. Changing the size (Reinitialize, LoadImage, in-place scaling) bumps it too.
//
// Sizes are 1..MAX_IMAGE_DIMENSION per side and at most MAX_IMAGE_PIXELS (ImageCodec.h). A texture
// moved from is 0x0: it reads transparent black, ignores writes and encodes nothing until reinitialized.
class Texture2D {
public:
    // Transparent black pixels. Throws std::invalid_argument for a size outside the limits.
    Texture2D(int width, int height, std::string name = {});
    Texture2D(const Texture2D&) = default;
    // Assigning replaces the contents, so the revision moves past both textures' revisions.
    Texture2D& operator=(const Texture2D& other);
    Texture2D(Texture2D&& other) noexcept;
    Texture2D& operator=(Texture2D&& other) noexcept;
    ~Texture2D() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32::From(color)); }
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);

    // A copy of every pixel, bottom row first.
    std::vector<Color32> GetPixels32() const { return _pixels; }
    // Replaces every pixel; refused (logged, nothing changed) unless exactly Width() x Height() are given.
    bool SetPixels32(std::span<const Color32> pixels);

    // The pixels in place, bottom row first: for bulk work without copies. Call Apply() after writing.
    std::span<Color32> RawPixels() { return _pixels; }
    std::span<const Color32> RawPixels() const { return _pixels; }
    // The same pixels as R, G, B, A bytes, ready for upload.
    std::span<const uint8_t> RawBytes() const;

    // Marks the pixels changed: a renderer compares Revision() with the one it uploaded.
    void Apply() { ++_revision; }
    uint64_t Revision() const { return _revision; }

    // New size, all pixels transparent black. Refused (logged, nothing changed) for a size outside the limits.
    bool Reinitialize(int width, int height);

    // Replaces size and pixels with a decoded PNG or JPEG. On any failure (no bytes, not an image,
    // over the size limits, corrupt data) logs a warning and leaves the texture as it was.
    bool LoadImage(std::span<const uint8_t> bytes);

    // Encoded bytes of the whole texture; empty (and logged) on failure. JPEG drops alpha; its
    // quality is clamped to 1..100.
    std::vector<uint8_t> EncodeToPNG() const;
    // 24-bit RGB PNG, alpha dropped.
    std::vector<uint8_t> EncodeToRgbPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

private:
    size_t IndexOf(int x, int y) const;
    std::string Describe() const;

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
    std::string _name;
    uint64_t _revision = 0;
};

} // namespace Engine
