/*
 * Builds the rating prompt, a title and message above three stacked buttons, and passes the
 * buttons to the component.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/RateMeOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildRateMeOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "RateMeOverlay");
    Engine::Transform& panel = DialogPanel(scene, root, 1300, 950);
    Label(scene, "Title", &panel, Placement::Centred({0, 360}, {1200, 120}), "ENJOYING KORVO FOOTBALL?", 76);
    Label(scene, "Message", &panel, Placement::Centred({0, 200}, {1200, 160}), "Give the game a rating in the store!", 52);
    // The three buttons are 130 tall and their centres lie 170 apart, which leaves gaps of 40.
    Engine::Button& rate = ButtonPanel(scene, "Rate", &panel, Placement::Centred({0, 20}, {600, 130}), "RATE IT!");
    Engine::Button& later =
        ButtonPanel(scene, "Later", &panel, Placement::Centred({0, -150}, {600, 130}), "MAYBE LATER", Palette::ButtonSecondary);
    // The name "Cancel" gives this button the back shortcut, so the back key means "NO THANKS",
    // not "MAYBE LATER".
    Engine::Button& cancel =
        ButtonPanel(scene, "Cancel", &panel, Placement::Centred({0, -320}, {600, 130}), "NO THANKS", Palette::PanelLight);
    // The three arguments share a type, so the compiler won't notice a wrong order.
    root.AddComponent<RateMeOverlay>()->SetParts(&rate, &later, &cancel);
    return root;
}

} // namespace Zorvex::Project::UI
