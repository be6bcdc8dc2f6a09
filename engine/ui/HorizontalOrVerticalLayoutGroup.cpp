/*
 * Lays children out along a row or column and fits them across it, with one set of code for both
 * directions. CalcAlongAxis adds up the children's sizes and stores the totals;
 * SetChildrenAlongAxis reads those totals back to share out the group's actual size, so it must
 * run second, for the same axis and direction. Both take child sizes from ChildSizes, which keeps
 * measuring and placing in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    // A NaN or infinite spacing would spread into the totals and positions summed from it.
    if (!std::isfinite(spacing)) {
        Log::Error("Layout group on " + Name() + ": spacing must be finite");
        return;
    }
    if (spacing == _spacing) return;
    _spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    if (flag == value) return;
    flag = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (_control[axis]) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = preferred = child.SizeDelta()[axis];
        flexible = 0.0f;
    }
    // Applies to uncontrolled children too: they keep their own size, but the cell they are
    // aligned in can grow.
    if (_forceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // Across the row: the largest child; along it: the sum.
    const bool across = isVertical != (axis == 1);
    for (const RectTransform* child : _rectChildren) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (_scale[axis]) {
            const float scale = child->LocalScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off: padding 10 and three
    // children of 100 at spacing 5 make 10 + 315 - 5 = 320. With no children there is no gap to
    // remove.
    if (!across && !_rectChildren.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below minimum, so the range interpolated over in
    // SetChildrenAlongAxis is not negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = OwnRect();
    if (!own) return;
    const float size = own->RectSize()[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const size_t count = _rectChildren.size();
    const auto childAt = [&](size_t i) -> RectTransform& { return *_rectChildren[_reverse ? count - 1 - i : i]; };

    if (across) {
        const float inner = size - static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (size_t i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            const float scale = _scale[axis] ? child.LocalScale()[axis] : 1.0f;
            // The inner maxima keep the clamp's upper bound from dropping below min. With size
            // 100, inner 80, min 30 and preferred 50, a flexible child gets 80 and an inflexible
            // one 50.
            const float required = std::clamp(inner, min, flexible > 0.0f ? std::max(min, size) : std::max(min, preferred));
            const float start = StartOffset(axis, required * scale);
            if (_control[axis]) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - child.SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f) {
            // No child takes the surplus, so the children move as one block by the alignment;
            // StartOffset is given the content size without padding.
            position = StartOffset(axis, TotalPreferred(axis) -
                                             static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        } else {
            // Surplus per unit of flexible size: 60 left over among flexible sizes 1 and 2 gives
            // 20 and 40.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    // Between minimum and preferred sizes when there is not room for every preferred size.
    float minToPreferred = 0.0f;
    // The test avoids dividing by zero. A group of 150 with minimum 100 and preferred 200 gives
    // 0.5, so a child with 40 and 80 gets 60. Below the minimum the factor stays 0 and children
    // keep their minimum sizes.
    if (TotalMin(axis) != TotalPreferred(axis))
        minToPreferred = Math::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));

    for (size_t i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        const float scale = _scale[axis] ? child.LocalScale()[axis] : 1.0f;
        const float childSize = Math::LerpUnclamped(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (_control[axis]) {
            SetChildAlongAxis(child, axis, position, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child.SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell, scale);
        }
        // Advances by the scaled size, matching how CalcAlongAxis summed the totals.
        position += childSize * scale + _spacing;
    }
}

} // namespace Engine
