/*
 * Holds a graphic's texture and uv window, marking the visual dirty when it takes a new one, and
 * can size the rectangle to match.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    SetVisualDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
    if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || !std::isfinite(uv.width) || !std::isfinite(uv.height)) {
        Log::Error("RawImage " + Name() + ": uv rect must be finite");
        return;
    }
    _uvRect = uv;
    SetVisualDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    if (!_texture) {
        Log::Warning("RawImage " + Name() + ": SetNativeSize without a texture does nothing");
        return;
    }
    // A 512 x 256 texture with a uv rect 0.5 wide and 1 high gives 256 x 256.
    const glm::vec2 size{std::round(_texture->Width() * _uvRect.width), std::round(_texture->Height() * _uvRect.height)};
    // With the anchors together the parent's size adds nothing, so the size delta is the whole
    // size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
}

} // namespace Engine
