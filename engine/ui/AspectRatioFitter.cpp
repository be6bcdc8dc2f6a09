#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace Engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    _mode = mode;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) {
        Log::Warning("AspectRatioFitter: refused the ratio " + std::to_string(ratio));
        return;
    }
    _aspectRatio = ratio;
    Apply();
}

RectTransform* AspectRatioFitter::Rect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

void AspectRatioFitter::OnEnable() { Apply(); }

void AspectRatioFitter::OnLateUpdate() {
    const RectTransform* rect = Rect();
    const RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    // Only a parent that changed size needs the ratio again; nothing is done in a steady frame.
    if (parent && parent->RectRevision() != _parentRevision) Apply();
}

void AspectRatioFitter::Apply() {
    if (!IsEnabled() || _mode == AspectMode::None) return;
    RectTransform* rect = Rect();
    if (!rect) return;
    const RectTransform* parent = rect->ParentRect();
    if (parent) _parentRevision = parent->RectRevision();
    const glm::vec2 size = rect->RectSize();
    switch (_mode) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.x / _aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y * _aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        if (!parent) return;
        const glm::vec2 area = parent->RectSize();
        // A parent not laid out yet has nothing to fit into; its first size change comes back here.
        if (area.x <= 0.0f || area.y <= 0.0f) return;
        glm::vec2 fitted(area.x, area.x / _aspectRatio);
        const bool tooTall = fitted.y > area.y;
        // Fitting keeps inside the parent; enveloping covers it, overflowing on one side.
        if (tooTall == (_mode == AspectMode::FitInParent)) fitted = glm::vec2(area.y * _aspectRatio, area.y);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(fitted);
        return;
    }
    }
}

} // namespace Engine
