/*
 * Builds a yes/no dialog on the shared backdrop and panel, and passes its three texts and two
 * buttons to the overlay component in one Parts struct. The message and confirm texts start empty.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/GenericConfirmOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildGenericConfirmOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "GenericConfirmOverlay");
    Engine::Transform& panel = DialogPanel(scene, root, 1200, 800);
    GenericConfirmOverlay::Parts parts;
    parts.titleText = &Label(scene, "Title", &panel, Placement::Centred({0, 290}, {1100, 120}), "ARE YOU SURE?", 80);
    parts.messageText = &Label(scene, "Message", &panel, Placement::Centred({0, 100}, {1100, 240}), "", 56);
    parts.confirmText = &Label(scene, "ConfirmText", &panel, Placement::Centred({0, -70}, {1100, 90}), "", 48,
                               Engine::TextAnchor::MiddleCenter, Palette::Accent);
    // The object name matters: "No" is on GoesBack's list, so ButtonPanel lets the back key answer
    // no. Another name could lose that shortcut without any error.
    parts.no = &ButtonPanel(scene, "No", &panel, Placement::Centred({-250, -280}, {400, 130}), "NO", Palette::ButtonSecondary);
    parts.yes = &ButtonPanel(scene, "Yes", &panel, Placement::Centred({250, -280}, {400, 130}), "YES");
    root.AddComponent<GenericConfirmOverlay>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project::UI
