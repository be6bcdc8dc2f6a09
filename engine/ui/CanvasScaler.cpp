/*
 * Stores the scaling settings and computes a factor from them on request. Each accepted change
 * goes through Apply to the canvas's UpdateRootPlacement, which calls back into ComputeScaleFactor
 * while the scaler is active and enabled, and keeps the result itself.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    Apply();
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::Error("CanvasScaler: scale factor must be positive");
        return;
    }
    _scaleFactor = factor;
    Apply();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Log::Error("CanvasScaler: reference resolution must be positive on both sides");
        return;
    }
    _referenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
    Apply();
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 screen) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // An empty side would make a ratio of 0, whose logarithm is minus infinity.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
    const glm::vec2 ratio = screen / _referenceResolution;
    switch (_matchMode) {
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms lets opposite deviations cancel out. A 1600x300 screen against a
    // reference of 800x600 has ratios 2 and 0.5, logarithms 1 and -1; a match of 0.5 gives 0 and
    // so a factor of 1, where a plain average would give 1.25.
    const float logWidth = std::log2(ratio.x);
    const float logHeight = std::log2(ratio.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::OnEnable() { Apply(); }
void CanvasScaler::OnDisable() {
    // Without a scaler the canvas goes back to one pixel per unit.
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRootPlacement();
}

} // namespace Engine
