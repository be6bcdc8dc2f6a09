/*
 * Builds the HUD's root object, fills it with the shared HUD parts and puts this game's view on
 * top of them.
 */
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/ui/templates/UiBuild.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueOverlay.h"
#include "game/weekly/thefieldisglue/templates/TheFieldIsGlueTemplates.h"

namespace Zorvex::Project {

Engine::SceneObject& TheFieldIsGlueTemplates::BuildOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "FieldIsGlueOverlay");
    // No power in this game: the free button takes the corner.
    const PlayNowHud::Parts parts = PlayNowHud::Build(scene, root, {.specialPowerButton = false, .freePowerButton = true});
    auto* view = root.AddComponent<TheFieldIsGlueOverlay>();
    PlayNowHud::Wire(*view, parts);
    // The free button is held by this game's own view, so it is handed over apart from the shared
    // wiring.
    view->SetFreeButton(parts.freePowerButton);
    return root;
}

} // namespace Zorvex::Project
