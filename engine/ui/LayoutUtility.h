#pragma once

namespace Engine {

class ILayoutElement;
class RectTransform;

// The sizes an object offers to its parent's layout, from the layout elements on it: the highest
// priority with an opinion (a value of 0 or more) wins, among equals the largest value.
// Preferred sizes are never below the minimum sizes.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    using Property = float (ILayoutElement::*)() const;
    static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue);
};

} // namespace Engine
