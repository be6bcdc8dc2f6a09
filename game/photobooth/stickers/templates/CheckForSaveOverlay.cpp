#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/photobooth/stickers/CheckForSaveOverlay.h"
#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

// The question before leaving the editor: a dimmed screen, a panel with the question, leave and
// stay buttons ("Cancel" also answers the back key).
Engine::SceneObject& PhotoboothStickersTemplates::BuildCheckForSaveOverlay(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root = ViewRoot(scene, "CheckForSaveOverlay");
    Engine::Transform& panel = UI::OverlaysTemplates::DialogPanel(scene, root, 1200, 700);
    Label(scene, "Title", &panel, Placement::Centred({0, 200}, {1100, 110}), "LEAVE THE PHOTO BOOTH?", 64);
    Label(scene, "Message", &panel, Placement::Centred({0, 60}, {1100, 140}), "Your stickers and photo will not be saved.", 44);
    CheckForSaveOverlay::Parts parts;
    parts.confirmButton = &ButtonPanel(scene, "Confirm", &panel, Placement::Centred({-270, -200}, {460, 150}), "LEAVE");
    parts.cancelButton =
        &ButtonPanel(scene, "Cancel", &panel, Placement::Centred({270, -200}, {460, 150}), "STAY", Palette::ButtonSecondary);
    root.AddComponent<CheckForSaveOverlay>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
