/*
 * Lifts chosen interface objects by showing a callout on each and remembers them so the same
 * callouts can be hidden later, while the overlay itself scales open and shut.
 */
#include "game/avatar/firstrun/FTUXGenericOverlay.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ui/widgets/OverlayCallout.h"

namespace Zorvex::Project {

void FTUXGenericOverlay::SetCallOutObjects(const std::vector<Engine::SceneObject*>& callOutObjects) {
    // Only the latest list is remembered, so HideCalloutObjects must run before a new list
    // replaces one still showing.
    _callOutObjects.clear();
    int sortingOrder = FirstSortingOrder;
    for (Engine::SceneObject* object : callOutObjects) {
        _callOutObjects.emplace_back(object);
        // A null entry stays in the list but uses no sorting order: {a, null, b} gives a 3 and b
        // 4.
        if (!object) continue;
        // One callout per object: a second hint over the same object reuses the first one's.
        OverlayCallout* callout = object->GetComponent<OverlayCallout>();
        if (!callout) callout = object->AddComponent<OverlayCallout>();
        callout->Show(sortingOrder++);
    }
}

void FTUXGenericOverlay::HideCalloutObjects() {
    for (const Engine::Ref<Engine::SceneObject>& ref : _callOutObjects) {
        // Null entries were stored too, so each reference is checked before use.
        if (Engine::SceneObject* object = ref.Get()) {
            if (OverlayCallout* callout = object->GetComponent<OverlayCallout>()) callout->Hide();
        }
    }
}

Engine::TweenHandle FTUXGenericOverlay::TweenAnimateIn() {
    // Start from zero so the tween has the full range to grow through.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    return Engine::Tween::Scale(GetSceneObject(), 1.0f, TweenTime()).SetEase(EaseInType());
}

Engine::TweenHandle FTUXGenericOverlay::TweenAnimateOut() {
    return Engine::Tween::Scale(GetSceneObject(), 0.0f, TweenTime()).SetEase(EaseOutType());
}

} // namespace Zorvex::Project
