#pragma once

#include "engine/core/Rect.h"
#include "engine/image/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// A picture cameras draw into. Headless its pixels are what the engine's own clear wrote (the
// camera's background colour); a window backend fills the same pixels from the GPU.
class RenderTexture {
public:
    // Sizes as Texture2D takes them; throws std::invalid_argument outside the limits.
    RenderTexture(int width, int height, int depthBits = 24, std::string name = {});

    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    int DepthBits() const { return _depthBits; }
    const std::string& Name() const { return _pixels.Name(); }
    // New size, contents cleared; refused (logged) outside the limits.
    bool Resize(int width, int height);

    // The drawn pixels, bottom row first. Writers call Pixels().Apply() when done.
    Texture2D& Pixels() { return _pixels; }
    const Texture2D& Pixels() const { return _pixels; }
    // Every pixel set to one colour (as a camera clear does).
    void Clear(const Color& color);

    // Copies the pixels of `source` (in this texture's pixels, clipped to it) into `target` with
    // the source's bottom-left at (destX, destY); what falls outside `target` is dropped. Call
    // target.Apply() afterwards, as with any pixel write. False (logged) when nothing overlaps.
    bool ReadPixels(Texture2D& target, const Rect& source, int destX, int destY) const;
    // A new texture holding every pixel.
    std::shared_ptr<Texture2D> ToTexture2D(std::string name = {}) const;

private:
    Texture2D _pixels;
    int _depthBits;
};

} // namespace Engine
