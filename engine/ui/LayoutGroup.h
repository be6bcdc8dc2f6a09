#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

class RectTransform;

// Space kept free inside a layout group's edges.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Base of the groups that place their children: the active children that do not ask to be left
// alone (LayoutElement::ignoreLayout), in sibling order. A group lays out again whenever a child
// is added, removed or resized, or a setting changes (before the next frame's input or drawing,
// or at once through LayoutRebuilder::ForceRebuildLayoutImmediate). Children are anchored at the
// group's upper-left corner; the group offers its own minimum, preferred and flexible sizes.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Collects the children; subclasses then add their sizes.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    // The children laid out in the last rebuild.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    LayoutGroup();

    RectTransform* OwnRect() const;
    void SetDirty();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    float AlignmentOnAxis(int axis) const;
    // Where content `requiredSpaceWithoutPadding` long starts on an axis, after alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `position` in from the group's left (x) or top (y) edge, sizing it when asked.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor = 1.0f) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scaleFactor) const;

    std::vector<RectTransform*> _rectChildren;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    glm::vec2 _totalMin{0.0f};
    glm::vec2 _totalPreferred{0.0f};
    glm::vec2 _totalFlexible{0.0f};
};

} // namespace Engine
