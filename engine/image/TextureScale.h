#pragma once

#include "engine/image/Texture2D.h"

#include <optional>

namespace Engine {

// Nearest-pixel ("point") scaling: each target pixel takes the source pixel under its centre, so
// no colours are blended. Sizes outside the texture limits (including zero or negative) are refused
// with a warning.
class TextureScale {
public:
    // A new texture of the given size, named like the source.
    static std::optional<Texture2D> Point(const Texture2D& source, int width, int height);
    // Scales the texture itself; on refusal it stays as it was.
    static bool PointInPlace(Texture2D& texture, int width, int height);
};

} // namespace Engine
