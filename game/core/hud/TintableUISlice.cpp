/*
 * Finds two images by child order at creation and gives them one colour. Reordering the children
 * changes which is which; a missing child or image is skipped when tinting.
 */
#include "game/core/hud/TintableUISlice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zorvex::Project {

void TintableUISlice::OnCreate() {
    const Engine::Transform& t = GetTransform();
    if (t.ChildCount() > 0) _slice = t.GetChild(0)->GetSceneObject().GetComponent<Engine::Image>();
    if (t.ChildCount() > 1) _filler = t.GetChild(1)->GetSceneObject().GetComponent<Engine::Image>();
}

void TintableUISlice::TintSlice(const Engine::Color& newColor) {
    if (Engine::Image* slice = _slice.Get()) slice->SetColor(newColor);
    if (Engine::Image* filler = _filler.Get()) filler->SetColor(newColor);
}

} // namespace Zorvex::Project
