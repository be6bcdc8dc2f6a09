/*
 * Picks one size for an object out of what its live layout elements offer. GetLayoutProperty does
 * the choosing through a pointer to a getter, and the other methods call it with the getter for
 * their axis.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace Engine {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float value = defaultValue;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& c : rect.GetSceneObject().Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !LayoutRebuilder::IsLive(*c)) continue;
        const int priority = element->LayoutPriority();
        if (priority < bestPriority) continue;
        const float candidate = (element->*property)();
        // Skipped before bestPriority is raised, so an element without an opinion does not block
        // lower ones: priority 1 offering -1 beside priority 0 offering 80 yields 80, in either
        // order.
        if (candidate < 0.0f) continue;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.0f);
    // A minimum of 100 with a preferred size of 60 gives 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.0f);
}

} // namespace Engine
