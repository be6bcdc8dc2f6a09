/*
 * Gives layout groups their shared parts: collecting children, storing the group's own sizes per
 * axis, and turning an offset into a child's anchors and position. The horizontal calculation
 * fills _rectChildren and must run before code that uses the list. Changing a setting, or going on
 * or off, queues a rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// A switched-off ignorer does not count, so disabling a LayoutElement brings its object back into
// the layout.
bool IgnoresLayout(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
        if (ignorer && LayoutRebuilder::IsLive(*c) && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace

LayoutGroup::LayoutGroup() { _rectChildren.reserve(16); }

RectTransform* LayoutGroup::OwnRect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (_padding == padding) return;
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (_childAlignment == alignment) return;
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = OwnRect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() { SetDirty(); }
void LayoutGroup::OnDisable() { SetDirty(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list starts empty in each horizontal pass, so children that went inactive or are about
    // to be destroyed drop out.
    _rectChildren.clear();
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect) continue;
        const SceneObject& object = rect->GetSceneObject();
        if (!object.IsActiveInHierarchy() || object.IsDestroyRequested() || IgnoresLayout(object)) continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

// Padding comes off the free space before alignment shares it out: width 200, padding 10 on both
// sides, content 100 and a fraction of 0.5 give 10 + 80 * 0.5 = 50. Content that is too long makes
// the surplus negative, and a fraction above 0 then moves the start back past the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const RectTransform* rect = OwnRect();
    const float available = rect ? rect->RectSize()[axis] : 0.0f;
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor) const {
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scaleFactor) const {
    // With both anchors on one point sizeDelta is the size itself, so the anchors are set before
    // it.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    glm::vec2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    // The pivot is what gets positioned: offset 10, size 40 and pivot 0.5 give x = 30 or y = -30
    // at scale 1.
    glm::vec2 anchored = child.AnchoredPosition();
    // x grows right from the left edge, y grows down from the top edge.
    anchored[axis] = axis == 0 ? position + size * child.Pivot()[axis] * scaleFactor
                               : -position - size * (1.0f - child.Pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(anchored);
}

} // namespace Engine
