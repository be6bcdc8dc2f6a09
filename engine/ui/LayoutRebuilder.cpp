/*
 * Carries out a layout rebuild and passes requests for one on to the scene's UISystem. Rebuild
 * walks the tree twice per axis: Calculate collects sizes from the children upwards, Control then
 * sets rectangles from the parent downwards. Both walks stop at an object with no live component
 * of the kind they need, leaving what lies below it untouched.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

// Tests all three because a component may be enabled while its object is inactive in the
// hierarchy, or while it waits to be destroyed.
bool LayoutRebuilder::IsLive(const Component& component) {
    return component.IsEnabled() && !component.IsDestroyRequested() &&
           component.GetSceneObject().IsActiveInHierarchy();
}

bool LayoutRebuilder::HasLayoutGroup(const RectTransform& rect) {
    for (const auto& c : rect.GetSceneObject().Components())
        if (dynamic_cast<const ILayoutGroup*>(c.get()) && IsLive(*c)) return true;
    return false;
}

// Groups count here too, since ILayoutGroup derives from ILayoutController.
bool LayoutRebuilder::HasLayoutController(const RectTransform& rect) {
    for (const auto& c : rect.GetSceneObject().Components())
        if (dynamic_cast<const ILayoutController*>(c.get()) && IsLive(*c)) return true;
    return false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    rect.GetScene().Service<UISystem>().MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    rect.GetScene().Service<UISystem>().RebuildLayoutNow(rect);
}

// Widths are already set when the vertical calculation runs, so a height may depend on the final
// width, as with wrapped text.
void LayoutRebuilder::Rebuild(RectTransform& root) {
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
}

void LayoutRebuilder::Calculate(RectTransform& rect, bool horizontal) {
    const auto& components = rect.GetSceneObject().Components();
    bool any = false;
    for (const auto& c : components) any = any || (dynamic_cast<ILayoutElement*>(c.get()) && IsLive(*c));
    // A subtree without layout elements at its top has nothing to offer; groups deeper down are
    // roots of their own.
    if (!any && !HasLayoutGroup(rect)) return;
    // Children go first so that a group adds up sizes its children have just updated.
    for (Transform* child : rect.Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) Calculate(*childRect, horizontal);
    for (size_t i = 0; i < components.size(); ++i) {
        auto* element = dynamic_cast<ILayoutElement*>(components[i].get());
        if (!element || !IsLive(*components[i])) continue;
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void LayoutRebuilder::Control(RectTransform& rect, bool horizontal) {
    const auto& components = rect.GetSceneObject().Components();
    if (!HasLayoutController(rect)) return;
    const auto run = [&](bool selfControllers) {
        for (size_t i = 0; i < components.size(); ++i) {
            auto* controller = dynamic_cast<ILayoutController*>(components[i].get());
            if (!controller || !IsLive(*components[i])) continue;
            // Keeps the controllers of the requested kind: a plain group gives false here, so it
            // is skipped in the first run and taken in the second.
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != selfControllers) continue;
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    };
    // An object's own size has to be settled before its groups divide it among the children.
    run(true);
    run(false);
    for (Transform* child : rect.Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) Control(*childRect, horizontal);
}

} // namespace Engine
