#include "game/data/constants/AssetPaths.h"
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
    // The halves overlap by 500 in the middle and reach beyond the sides of the widest screen: the
    // pivot of each, which the curtain moves to 400 either side of the middle as it closes, sits
    // 650 from its inner edge. Both run the screen's full height.
    constexpr float HalfWidth = 2600.0f, Inner = 650.0f;
    const Placement leftHalf{{0.5f, 0.0f}, {0.5f, 1.0f}, {(HalfWidth - Inner) / HalfWidth, 0.5f}, {-2800.0f, 0.0f}, {HalfWidth, 0.0f}};
    const Placement rightHalf{{0.5f, 0.0f}, {0.5f, 1.0f}, {Inner / HalfWidth, 0.5f}, {2800.0f, 0.0f}, {HalfWidth, 0.0f}};
    Engine::Image& left = ImagePanel(scene, "LeftImage", &root.GetTransform(), leftHalf, Palette::Untinted);
    left.SetSprite(GeneratedSprite(scene, AssetPaths::Interface::CurtainLeft));
    Engine::Image& right = ImagePanel(scene, "RightImage", &root.GetTransform(), rightHalf, Palette::Untinted);
    right.SetSprite(GeneratedSprite(scene, AssetPaths::Interface::CurtainRight));
    Engine::Image& logo = Picture(scene, "Logo", &root.GetTransform(), Placement::Centred({0.0f, 180.0f}, {560.0f, 560.0f}),
                                  AssetPaths::Interface::CurtainLogo);
    Engine::Text& caption = Label(scene, "LoadingText", &root.GetTransform(),
                                  Placement::Centred({0.0f, -250.0f}, {1200.0f, 160.0f}),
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
