/*
 * Builds the check-in piece under a caller's parent: a holder at the given placement, a button
 * filling it, and a tooltip plate hanging under it. The component sits on the holder and receives
 * the button, the dimmed sprite and the tooltip, so moving or scaling the holder carries the whole
 * piece.
 */
#include "game/ui/home/templates/VIPCheckinButtonPiece.h"

#include "engine/core/Scene.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/home/VIPCheckinButton.h"

namespace Zorvex::Project::UI {

VIPCheckinButton& BuildVIPCheckinButton(Engine::Scene& scene, Engine::Transform* parent, const Build::Placement& placement) {
    Engine::SceneObject& holder = Build::Panel(scene, "VIPCheckin", parent, placement);
    Engine::Button& button = Build::ButtonPanel(scene, "CheckinButton", &holder.GetTransform(), Build::Placement::Fill(),
                                                "DAILY REWARD", Build::Palette::Accent, 40);

    // Below the button, as wide as two buttons, hidden at scale 0.
    Engine::Image& tooltip = Build::Plate(scene, "Tooltip", &holder.GetTransform(),
                                          {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -16.0f}, {520.0f, 130.0f}},
                                          Build::Palette::PanelLight);
    // The plate lies outside the button's area when shown, so it must not catch presses meant for
    // what it covers.
    tooltip.SetRaycastTarget(false);
    Build::Label(scene, "Label", &tooltip.GetTransform(), Build::Placement::Inset(10.0f), "COME BACK TOMORROW FOR MORE COINS!",
                 34);
    // The object stays active, so showing it takes a scale change and not SetActive; the label is
    // its child and scales along.
    tooltip.GetTransform().SetLocalScale(glm::vec3(0.0f));

    auto* checkin = holder.AddComponent<VIPCheckinButton>();
    checkin->SetButton(&button);
    checkin->SetCheckTomorrowSprite(Build::GeneratedSprite(scene, AssetPaths::Interface::ButtonDim));
    checkin->SetTooltip(&tooltip.GetSceneObject());
    return *checkin;
}

} // namespace Zorvex::Project::UI
