#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

// Sets the scale factor of the root canvas on its object: a constant, or one that scales a
// reference resolution to the screen (matching its width, its height, or a blend of the two in
// log space; or the smaller or larger of the two ratios).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;

    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode);
    float ConstantScaleFactor() const { return _scaleFactor; }
    void SetConstantScaleFactor(float factor);
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    // Refused (logged) unless both sides are positive.
    void SetReferenceResolution(glm::vec2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    float ComputeScaleFactor(glm::vec2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    glm::vec2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
};

} // namespace Engine
