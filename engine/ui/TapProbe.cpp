#include "engine/ui/TapProbe.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <vector>

namespace Engine {

glm::vec2 TapProbe::Centre(const SceneObject& element) {
    const auto* rect = dynamic_cast<const RectTransform*>(&element.GetTransform());
    if (!rect) return {0, 0};
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

bool TapProbe::Reaches(Scene& scene, const SceneObject& element) {
    if (!element.IsActiveInHierarchy()) return false;
    if (const auto* selectable = element.GetComponent<Selectable>();
        selectable && (!selectable->IsActiveAndEnabled() || !selectable->IsInteractable()))
        return false;
    std::vector<RaycastResult> hits;
    EventSystem::Current(scene).RaycastAll(Centre(element), hits);
    if (hits.empty() || !hits.front().Object()) return false;
    for (const Transform* t = &hits.front().Object()->GetTransform(); t; t = t->Parent())
        if (&t->GetSceneObject() == &element) return true;
    return false;
}

} // namespace Engine
