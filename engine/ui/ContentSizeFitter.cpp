/*
 * Changing a fit mode, enabling or disabling only marks the rectangle for a layout rebuild; the
 * resizing happens in Fit, reached through SetLayoutHorizontal (axis 0) and SetLayoutVertical
 * (axis 1). An unconstrained axis keeps its current size, and on an object without a RectTransform
 * both steps do nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _fit[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _fit[1] = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnDisable() { SetDirty(); }

void ContentSizeFitter::Fit(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect || _fit[axis] == FitMode::Unconstrained) return;
    const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                      : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine
