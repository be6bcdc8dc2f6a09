/*
 * Tells whether a tap at an element's centre would land on it, by raycasting through the event
 * system at that point. Reaches turns away inactive elements and selectables that take no input
 * before it casts, then compares the topmost hit with the element.
 */
#include "engine/ui/TapProbe.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <vector>

namespace Engine {

glm::vec2 TapProbe::Centre(const SceneObject& element) {
    const auto* rect = dynamic_cast<const RectTransform*>(&element.GetTransform());
    if (!rect) return {0, 0};
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    // The average of two opposite corners is the centre even of a rotated rectangle: (0, 0) and
    // (100, 40) give (50, 20).
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    // An overlay's world space is the screen; a canvas in the world is seen through its camera.
    Canvas* canvas = element.GetComponentInParent<Canvas>(true);
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    const Camera* camera = root && root->GetRenderMode() != RenderMode::ScreenSpaceOverlay ? root->WorldCamera() : nullptr;
    return RectTransformUtility::WorldToScreenPoint(camera, centre);
}

bool TapProbe::Reaches(Scene& scene, const SceneObject& element) {
    std::vector<RaycastResult> hits;
    return Reaches(scene, element, hits);
}

bool TapProbe::Reaches(Scene& scene, const SceneObject& element, std::vector<RaycastResult>& hits) {
    hits.clear();
    if (!element.IsActiveInHierarchy()) return false;
    if (const auto* selectable = element.GetComponent<Selectable>();
        selectable && (!selectable->IsActiveAndEnabled() || !selectable->IsInteractable()))
        return false;
    EventSystem::Current(scene).RaycastAll(Centre(element), hits);
    if (hits.empty() || !hits.front().Object()) return false;
    // Walks up from the top hit, so a label inside a button counts as the button.
    for (const Transform* t = &hits.front().Object()->GetTransform(); t; t = t->Parent())
        if (&t->GetSceneObject() == &element) return true;
    // The hits stay filled here, so a caller must go by the return value and not by whether the
    // list is empty.
    return false;
}

} // namespace Engine
