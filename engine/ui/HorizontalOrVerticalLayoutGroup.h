#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Lays children out in a row or a column, `spacing` apart. Per axis: "control" sets the
// children's sizes from their layout sizes (minimum, preferred, flexible) instead of keeping
// their own; "force expand" makes every child flexible so the children share spare room; "scale"
// counts each child's local scale. On the axis across the row each child is fitted to the group's
// inner size and aligned.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { SetFlag(_forceExpand[0], expand); }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { SetFlag(_forceExpand[1], expand); }
    bool ChildControlWidth() const { return _control[0]; }
    void SetChildControlWidth(bool control) { SetFlag(_control[0], control); }
    bool ChildControlHeight() const { return _control[1]; }
    void SetChildControlHeight(bool control) { SetFlag(_control[1], control); }
    bool ChildScaleWidth() const { return _scale[0]; }
    void SetChildScaleWidth(bool scale) { SetFlag(_scale[0], scale); }
    bool ChildScaleHeight() const { return _scale[1]; }
    void SetChildScaleHeight(bool scale) { SetFlag(_scale[1], scale); }
    // Lay the children out last to first.
    bool ReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool reverse) { SetFlag(_reverse, reverse); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void SetFlag(bool& flag, bool value);
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _forceExpand[2] = {true, true};
    bool _control[2] = {true, true};
    bool _scale[2] = {false, false};
    bool _reverse = false;
};

} // namespace Engine
