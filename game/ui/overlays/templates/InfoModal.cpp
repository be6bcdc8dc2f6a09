/*
 * Builds a one-message dialog with a single button, whose caption comes from InfoModal itself, and
 * hands both to the component.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/InfoModal.h"

#include <string>

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildInfoModal(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "InfoModal");
    Engine::Transform& panel = DialogPanel(scene, root, 1100, 700);
    Engine::Text& message = Label(scene, "MainText", &panel, Placement::Centred({0, 80}, {1000, 420}), "", 56);
    // "Ok" is not among the names GoesBack knows, so ButtonPanel adds no back shortcut here.
    Engine::Button& ok = ButtonPanel(scene, "Ok", &panel, Placement::Centred({0, -240}, {400, 130}), std::string(InfoModal::DefaultOkText));
    root.AddComponent<InfoModal>()->SetParts(&message, &ok);
    return root;
}

} // namespace Zorvex::Project::UI
