#include "engine/ui/CanvasGroup.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/flow/DrivePlaySelectionOverlay.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

namespace {

// One choice: a large play button with its help button beneath, in a panel of its own.
Engine::SceneObject& Choice(Engine::Scene& scene, Engine::Transform* parent, const std::string& name, float x,
                            const std::string& label, ChallengeType picture, Engine::Button*& play, Engine::Button*& help) {
    using namespace Build;
    Engine::SceneObject& panel = Panel(scene, name + "Panel", parent, Placement::Centred({x, -40}, {520, 620}));
    play = &ButtonPanel(scene, name + "Button", &panel.GetTransform(), Placement::Centred({0, 90}, {480, 400}), "", Palette::Button);
    Picture(scene, "Picture", &play->GetTransform(), Placement::At({0.5f, 1.0f}, {0, -30}, {220, 220}),
            AssetPaths::Interface::Games[static_cast<size_t>(picture)]);
    Label(scene, "Label", &play->GetTransform(), Placement::At({0.5f, 0.0f}, {0, 40}, {440, 110}), label, 64,
          Engine::TextAnchor::MiddleCenter, TextColorOn(Palette::Button));
    help = &ButtonPanel(scene, name + "HelpButton", &panel.GetTransform(), Placement::Centred({0, -230}, {300, 110}), "HELP",
                        Palette::ButtonSecondary, 40);
    return panel;
}

} // namespace

// Three columns under the "CALL THE PLAY" heading: throw, run and kick (hidden unless the game
// allows a kick).
Engine::SceneObject& FlowBuilders::DrivePlaySelectionOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "DrivePlaySelectionOverlay");
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Label(scene, "Heading", &root.GetTransform(), Placement::Centred({0, 480}, {1400, 140}), "CALL THE PLAY", 96);
    UI::DrivePlaySelectionOverlay::Elements e;
    Choice(scene, &root.GetTransform(), "Throw", -600, "THROW", ChallengeType::Throwing, e.throwButton, e.throwHelpButton);
    Choice(scene, &root.GetTransform(), "Running", 0, "RUN", ChallengeType::Running, e.runningButton, e.runningHelpButton);
    // Confirm (space, Enter, a controller's A) calls the middle choice.
    e.runningButton->AddShortcut("Fire1");
    e.kickPanel = &Choice(scene, &root.GetTransform(), "Kicking", 600, "KICK", ChallengeType::Kicking, e.kickingButton, e.kickingHelpButton);
    e.canvas = group;
    root.AddComponent<UI::DrivePlaySelectionOverlay>()->SetElements(e);
    return root;
}

} // namespace Zorvex::Project::UI
