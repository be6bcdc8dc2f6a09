/*
 * Builds the loading curtain in code: a stretched root, an opaque dark blue panel filling it and a
 * centred caption on the panel. The curtain component is added to the root at the end, when the
 * panel and the caption it is handed both exist.
 */
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/shell/BasicTransitionOverlay.h"
#include "game/shell/templates/ShellTemplates.h"

#include <glm/vec2.hpp>

namespace Zorvex::Project {

namespace {

// The cast is unchecked, so the object must have been created with a RectTransform, as the root
// and the panel are.
void Stretch(Engine::SceneObject& object) {
    static_cast<Engine::RectTransform&>(object.GetTransform()).StretchToParent();
}

} // namespace

Engine::SceneObject& ShellTemplates::BuildTransitionOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject<Engine::RectTransform>("TransitionOverlay");
    Stretch(root);

    Engine::SceneObject& panel = scene.CreateObject<Engine::RectTransform>("Panel", &root.GetTransform());
    Stretch(panel);
    auto* image = panel.AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0.05f, 0.09f, 0.2f, 1.0f));

    Engine::SceneObject& captionObject = scene.CreateObject<Engine::RectTransform>("Caption", &panel.GetTransform());
    auto& captionRect = static_cast<Engine::RectTransform&>(captionObject.GetTransform());
    // Both anchors sit at the panel's middle, so the caption stays centred and keeps its own size
    // however the panel stretches.
    captionRect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    captionRect.SetSizeDelta(glm::vec2(1200.0f, 160.0f));
    auto* caption = captionObject.AddComponent<Engine::Text>();
    caption->SetFontSize(96);
    caption->SetAlignment(Engine::TextAnchor::MiddleCenter);
    caption->SetColor(Engine::Color::White());
    caption->SetText(std::string(LoadingCurtain::LOADING_TEXT));

    auto* curtain = root.AddComponent<BasicTransitionOverlay>();
    curtain->SetPanel(&panel);
    curtain->SetCaption(caption);
    return root;
}

} // namespace Zorvex::Project
