/*
 * Answers hit tests for one canvas by handing the query, with itself as an argument, to the
 * scene's UISystem. Creating and destroying it both flag the hierarchy there as changed.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace Engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return nullptr;
    // Render mode and camera come from the root canvas, so a nested canvas is seen through its
    // root's camera.
    Canvas* root = canvas->RootCanvas();
    if (root->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->WorldCamera();
}

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const {
    GetScene().Service<UISystem>().Raycast(*this, screenPoint, results);
}

void GraphicRaycaster::OnCreate() {
    if (!GetCanvas()) Log::Warning("GraphicRaycaster on " + Name() + " has no canvas on its object; it finds nothing");
    GetScene().Service<UISystem>().MarkHierarchyChanged();
}

void GraphicRaycaster::OnDestroy() { GetScene().Service<UISystem>().MarkHierarchyChanged(); }

} // namespace Engine
