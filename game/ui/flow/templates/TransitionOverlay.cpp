#include "game/ui/flow/TransitionOverlay.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <string>

namespace Zorvex::Project::UI {

Engine::SceneObject& FlowBuilders::TransitionOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "TransitionOverlay");
    // Shown by the first curtain of the run only.
    Engine::Image& background = ImagePanel(scene, "Background", &root.GetTransform(), Placement::Fill(),
                                           Engine::Color(0.02f, 0.05f, 0.12f, 1.0f));
    background.GetSceneObject().SetActive(false);
    // Each half is wider than half the screen, so the two overlap where they meet.
    const glm::vec2 half{1300.0f, ReferenceHeight};
    Engine::Image& left = ImagePanel(scene, "LeftImage", &root.GetTransform(), Placement::Centred({-2800.0f, 0.0f}, half),
                                     Engine::Color(0.05f, 0.20f, 0.55f, 1.0f));
    Engine::Image& right = ImagePanel(scene, "RightImage", &root.GetTransform(), Placement::Centred({2800.0f, 0.0f}, half),
                                      Engine::Color(0.05f, 0.45f, 0.18f, 1.0f));
    Engine::Image& logo = ImagePanel(scene, "Logo", &root.GetTransform(), Placement::Centred({0.0f, 180.0f}, {520.0f, 360.0f}),
                                     Palette::Accent);
    Label(scene, "LogoText", &logo.GetTransform(), Placement::Fill(), "KORVO FOOTBALL", 64, Engine::TextAnchor::MiddleCenter,
          Palette::TextDark);
    Engine::Text& caption = Label(scene, "LoadingText", &root.GetTransform(),
                                  Placement::Centred({0.0f, -200.0f}, {1200.0f, 160.0f}),
                                  std::string(LoadingCurtain::LOADING_TEXT), 96);
    logo.GetTransform().SetLocalScale(glm::vec3(0.0f));
    caption.GetTransform().SetLocalScale(glm::vec3(0.0f));

    auto* curtain = root.AddComponent<UI::TransitionOverlay>();
    curtain->SetLeftImage(&left.GetSceneObject());
    curtain->SetRightImage(&right.GetSceneObject());
    curtain->SetLogo(&logo.GetSceneObject());
    curtain->SetLoadingText(&caption);
    curtain->SetBackground(&background.GetSceneObject());
    return root;
}

} // namespace Zorvex::Project::UI
