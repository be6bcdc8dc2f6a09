/*
 * Builds the question overlay: a backdrop over the whole view, a centred panel on it, and in the
 * panel a label above a cancel and an okay button. The component goes onto the root last, because
 * its setters take the label and buttons made before it. The caller gets the root object, not the
 * component.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/home/RequestPermissionOverlay.h"
#include "game/ui/home/templates/HomeBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI::HomeBuilders {

using Build::Palette;
using Build::Placement;

Engine::SceneObject& BuildRequestPermissionOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "RequestPermissionOverlay");
    Build::ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = Build::Plate(scene, "Panel", &root.GetTransform(), Placement::Centred({0, 0}, {1200, 720}),
                                        Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();
    Engine::Text& label = Build::Label(scene, "Question", p, Placement::Centred({0, 110}, {1060, 380}), std::string(RequestPermissionOverlay::DefaultQuestion),
                                       56);
    // The two buttons mirror each other about the panel's centre: 420 wide at x -260 and 260, they
    // span -470 to -50 and 50 to 470, which leaves a gap of 100 and stays inside the panel's half
    // width of 600.
    Engine::Button& cancel = Build::ButtonPanel(scene, "CancelButton", p, Placement::Centred({-260, -230}, {420, 150}), "CANCEL",
                                                Palette::ButtonSecondary);
    Engine::Button& okay = Build::ButtonPanel(scene, "OkayButton", p, Placement::Centred({260, -230}, {420, 150}), "OKAY");

    auto* overlay = root.AddComponent<RequestPermissionOverlay>();
    overlay->SetOkayButton(&okay);
    overlay->SetCancelButton(&cancel);
    overlay->SetLabelText(&label);
    return root;
}

} // namespace Zorvex::Project::UI::HomeBuilders
