/*
 * Hands the resource store four builder functions, each under its template path, and builds the
 * field and the overlay. The field comes from the shared field builder with only the top goal post
 * switched on. The overlay is a view root carrying the shared play-now HUD, tied to an
 * UprightOverlay component.
 */
#include "game/weekly/uprights/templates/UprightTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/core/field/templates/Field.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/ui/templates/UiBuild.h"
#include "game/weekly/uprights/UprightController.h"
#include "game/weekly/uprights/UprightOverlay.h"

namespace Zorvex::Project {

void UprightTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, UprightController::FieldTemplate, &BuildUprightField);
    UI::Build::RegisterIfMissing(store, UprightLogic::ArrowTemplatePath, &BuildUprightArrow);
    UI::Build::RegisterIfMissing(store, UprightController::FormationTemplate, &BuildUprightFormation);
    UI::Build::RegisterIfMissing(store, UprightController::OverlayTemplate, &BuildUprightOverlay);
}

Engine::SceneObject& UprightTemplates::BuildUprightField(Engine::Scene& scene) {
    return FieldTemplateBuilders::BuildFieldWith(scene, FieldTemplateBuilders::FieldGoalPosts{.top = true, .bottom = false});
}

Engine::SceneObject& UprightTemplates::BuildUprightOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "UprightOverlay");
    const PlayNowHud::Parts parts =
        PlayNowHud::Build(scene, root, {.joystick = false, .specialPowerButton = false, .directionButtons = true});
    // Wire takes the view by reference, so the component has to be on the root first. The
    // direction buttons are handed over in a call of their own.
    auto* view = root.AddComponent<UprightOverlay>();
    PlayNowHud::Wire(*view, parts);
    view->SetDirectionButtons(parts.leftButton, parts.rightButton);
    return root;
}

} // namespace Zorvex::Project
