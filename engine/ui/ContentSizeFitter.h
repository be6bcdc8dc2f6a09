#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

// Sizes its own rectangle to the minimum or preferred size of its content (a text, or a layout
// group on the same object), per axis.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;

    FitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    void SetDirty();

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine
