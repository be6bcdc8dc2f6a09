/*
 * Builds the tutorial overlay's objects under one root and hands the background, both pictures and
 * the play button to the UI::TutorialOverlay component. The two pictures share one placement, so
 * only VISIBLE_COLOR and HIDDEN_COLOR tell them apart at the start. The children are built before
 * the component is filled, because its setters take their addresses.
 */
#include "game/ui/flow/TutorialOverlay.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

// The pictures fill the screen above the play button at the bottom.
Engine::SceneObject& FlowBuilders::TutorialOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "TutorialOverlay");
    Engine::Image& background = ImagePanel(scene, "TutorialImageBG", &root.GetTransform(), Placement::Fill(), Palette::Panel);
    // The pictures show taps only to the play button.
    const Placement picture = Placement::At({0.5f, 1.0f}, {0, -60}, {1800, 1180});
    Engine::Image& first = ImagePanel(scene, "TutorialImage1", &root.GetTransform(), picture, UI::TutorialOverlay::VISIBLE_COLOR);
    Engine::Image& second = ImagePanel(scene, "TutorialImage2", &root.GetTransform(), picture, UI::TutorialOverlay::HIDDEN_COLOR);
    // The heading is a child of the first picture, not of the root, so it is placed relative to
    // that picture.
    Label(scene, "Heading", &first.GetTransform(), Placement::Centred({0, 0}, {1400, 160}), "HOW TO PLAY", 96,
          Engine::TextAnchor::MiddleCenter, Palette::TextDark);
    Engine::Button& play = ButtonPanel(scene, "PlayButton", &root.GetTransform(), Placement::At({0.5f, 0}, {0, 60}, {520, 170}),
                                       "PLAY", Palette::Button, 64);
    auto* overlay = root.AddComponent<UI::TutorialOverlay>();
    overlay->SetImages(&background, &first, &second);
    overlay->SetPlayButton(&play);
    return root;
}

} // namespace Zorvex::Project::UI
