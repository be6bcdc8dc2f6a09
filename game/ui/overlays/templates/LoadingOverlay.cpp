/*
 * Builds a full-screen cover with a ball picture and a text line, and gives the component the
 * text.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/LoadingOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildLoadingOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "LoadingOverlay");
    // Used instead of DialogPanel: this colour has alpha 1, so the cover hides what lies below,
    // where the dialogs' backdrop lets it show through.
    Engine::Transform& cover = ImagePanel(scene, "Cover", &root.GetTransform(), Placement::Fill(), Palette::Panel).GetTransform();
    Picture(scene, "Ball", &cover, Placement::Centred({0, 80}, {200, 200}), AssetPaths::Interface::IconBall, Palette::Button);
    Engine::Text& label = Label(scene, "Label", &cover, Placement::Centred({0, -120}, {1400, 120}), "", 72);
    // Starts off as well as empty.
    label.GetSceneObject().SetActive(false);
    root.AddComponent<LoadingOverlay>()->SetLabelText(&label);
    return root;
}

} // namespace Zorvex::Project::UI
