/*
 * Builds the HUD from the shared layout with its kick button switched on, then wires the parts
 * into the overlay view. The view has to exist before the wiring, and the kick button component is
 * added last, onto the button the layout made.
 */
#include "game/weekly/giantknockdown/GiantKnockdownButton.h"
#include "game/weekly/giantknockdown/GiantKnockdownOverlay.h"
#include "game/weekly/giantknockdown/templates/GiantKnockdownTemplates.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& GiantKnockdownTemplates::BuildOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "GiantKnockdownOverlay");
    PlayNowHud::Layout layout;
    layout.joystick = false;
    layout.specialPowerButton = false;
    layout.kickButton = true;
    const PlayNowHud::Parts parts = PlayNowHud::Build(scene, root, layout);
    auto* view = root.AddComponent<GiantKnockdownOverlay>();
    PlayNowHud::Wire(*view, parts);
    if (Engine::Button* kick = parts.kickButton) {
        auto* button = kick->GetSceneObject().AddComponent<GiantKnockdownButton>();
        button->SetImage(kick->GetSceneObject().GetComponent<Engine::Image>());
        // The button starts both unclickable and hidden. ShowHUD only makes it visible again;
        // enabling it for clicks is a separate step.
        button->EnableButton(false);
        view->SetKickButton(button);
        kick->GetSceneObject().SetActive(false);
    }
    return root;
}

} // namespace Zorvex::Project
