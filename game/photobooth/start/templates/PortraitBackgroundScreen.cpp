/*
 * Builds the background view in code: a root holding two full-size image panels, black below and
 * white above, and the view component that is handed the upper image and its fitter. The editor
 * finds this view by type after a save and gives it another picture.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "game/photobooth/start/templates/PhotoboothStartBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::PhotoboothStartBuilders {

using UI::Build::Placement;

Engine::SceneObject& BuildPortraitBackgroundScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "PortraitBackgroundScreen");
    // Black where a fitted picture leaves the screen uncovered.
    Engine::Image& backdrop = UI::Build::ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(),
                                                    Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Neither panel takes touches, so the background does not catch input meant for the controls.
    backdrop.SetRaycastTarget(false);
    Engine::Image& bg = UI::Build::ImagePanel(scene, "Background", &root.GetTransform(), Placement::Fill(),
                                              Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    bg.SetRaycastTarget(false);
    auto* fitter = bg.GetSceneObject().AddComponent<Engine::AspectRatioFitter>();
    fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
    // Off at first, so the picture keeps its fill placement until the fitter is enabled.
    fitter->SetEnabled(false);

    auto* view = root.AddComponent<PortraitBackgroundScreen>();
    view->SetParts(&bg, fitter);
    return root;
}

} // namespace Zorvex::Project::PhotoboothStartBuilders
