#pragma once

#include "engine/core/Rect.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

// A texture drawn in a rectangle through a window of texture coordinates (the uv rect), tinted by
// the colour. For pictures made at run time (photos, captures, 3D views).
class RawImage : public Graphic {
public:
    RawImage() = default;

    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv);
    // Sizes the rectangle to the texture's pixels inside the uv rect.
    void SetNativeSize();

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
