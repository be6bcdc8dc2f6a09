#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIRoot.h"
#include "game/shell/templates/ShellTemplates.h"

#include <glm/vec2.hpp>

namespace Zorvex::Project {

Engine::SceneObject& ShellTemplates::BuildUICanvas(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject<Engine::RectTransform>("UICanvas");
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler->SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(
        glm::vec2(static_cast<float>(Engine::Screen::HeadlessWidth), static_cast<float>(Engine::Screen::HeadlessHeight)));
    // The canvas is never smaller than the reference on either side, so the 4:3 layouts fit whole
    // in a wide window (matched on its height) and in a narrow one (matched on its width).
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetMatchWidthOrHeight(0.5f);
    root.AddComponent<Tandrel::UIRoot>();
    return root;
}

} // namespace Zorvex::Project
