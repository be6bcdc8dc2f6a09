#include "game/ui/flow/GamePauseOverlay.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

// A centred column of four buttons under the "PAUSED" heading; the night toggle sits in the
// top-right corner of the screen (development builds show it).
Engine::SceneObject& FlowBuilders::GamePauseOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "GamePauseOverlay");
    ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = Plate(scene, "MessageBackground", &root.GetTransform(), Placement::Centred({0, 0}, {900, 1000}),
                                 Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();
    Label(scene, "Heading", p, Placement::Centred({0, 390}, {800, 120}), "PAUSED", 84);
    const glm::vec2 size{640, 150};
    Engine::Button& play = ButtonPanel(scene, "PlayButton", p, Placement::Centred({0, 200}, size), "PLAY");
    // The keys that paused (Escape or B, P or Start) play on.
    play.AddShortcut(BackShortcut);
    play.AddShortcut("Pause");
    Engine::Button& reset = ButtonPanel(scene, "ResetButton", p, Placement::Centred({0, 20}, size), "RESTART",
                                        Palette::ButtonSecondary);
    Engine::Button& help = ButtonPanel(scene, "HelpButton", p, Placement::Centred({0, -160}, size), "HOW TO PLAY",
                                       Palette::ButtonSecondary);
    Engine::Button& quit = ButtonPanel(scene, "QuitButton", p, Placement::Centred({0, -340}, size), "QUIT",
                                       Palette::ButtonSecondary);
    Engine::Button& night = ButtonPanel(scene, "NightButton", &root.GetTransform(),
                                        Placement::At({1, 1}, {-40, -40}, {300, 120}), "NIGHT", Palette::PanelLight, 40);
    auto* overlay = root.AddComponent<UI::GamePauseOverlay>();
    overlay->SetElements({&RectOf(panel.GetSceneObject()), &play, &reset, &help, &quit, &night});
    return root;
}

} // namespace Zorvex::Project::UI
