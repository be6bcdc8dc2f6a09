#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Engine {

class RectTransform;

// Keeps its object's rectangle at a width-to-height ratio: one side follows the other, or the
// rectangle fits inside its parent or covers it (centred on the parent, anchors collapsed there).
// It re-applies itself when the ratio, the mode or the parent's rectangle changes; switched off,
// it leaves the rectangle as it is.
class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return _mode; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return _aspectRatio; }
    // Ratios that are not positive and finite are refused (logged).
    void SetAspectRatio(float ratio);

    // Applies the ratio now.
    void Apply();

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    RectTransform* Rect() const;

    AspectMode _mode = AspectMode::None;
    float _aspectRatio = 1.0f;
    uint64_t _parentRevision = 0;
    bool _applied = false;
};

} // namespace Engine
