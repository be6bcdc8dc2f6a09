/*
 * Builds the drive's screen by putting a DriveOverlayView on the shared HUD and lending it that
 * HUD's three tracker boxes and end marks.
 */
#include "game/games/drive/templates/DriveGameScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/hud/UIStatTracker.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/games/drive/DriveOverlayView.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildDriveGameScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "DriveGameScreen");
    const PlayNowHud::Parts parts = PlayNowHud::Build(scene, root, {});
    auto* view = root.AddComponent<DriveOverlayView>();
    view->SetElements(parts.base);
    const PlayNowOverlayView::Elements& boxes = parts.timed;
    boxes.leftTracker->SetTitle("SCORE", false);
    boxes.centerTracker->SetTitle("PLAYS", false);
    boxes.rightTracker->SetTitle("GOAL", false);
    // The values go in by position, in the order of DriveElements: score, plays, goal. All three
    // are text pointers, so a swap would compile and show numbers under the wrong titles.
    view->SetDriveElements({boxes.leftTracker->Value(), boxes.centerTracker->Value(), boxes.rightTracker->Value(),
                            boxes.completed, boxes.incomplete});
    return root;
}

} // namespace Zorvex::Project::Templates
