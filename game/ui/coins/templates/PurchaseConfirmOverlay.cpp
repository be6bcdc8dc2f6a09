/*
 * Builds the yes/no purchase dialog: a backdrop, a centred panel, and on it the avatar, the price,
 * the question and two buttons. The content is parented to the panel, so its offsets are measured
 * from the panel's centre. No click is wired here; the buttons are handed to the view component
 * together with the other pieces.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/PurchaseConfirmOverlay.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& BuildPurchaseConfirmOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "PurchaseConfirmOverlay");
    Build::ImagePanel(scene, "Backdrop", &root.GetTransform(), Build::Placement::Fill(), Build::Palette::Backdrop);
    Engine::Image& panel = Build::Plate(scene, "Panel", &root.GetTransform(), Build::Placement::Centred({0, 0}, {1200, 820}),
                                        Build::Palette::Panel);
    Engine::Transform* body = &panel.GetTransform();

    Engine::Image& avatar = Build::Plate(scene, "AvatarImage", body, Build::Placement::Centred({-320, 110}, {400, 400}),
                                         Build::Palette::PanelLight);
    avatar.SetRaycastTarget(false);
    Build::Picture(scene, "CoinIcon", body, Build::Placement::Centred({90, 190}, {110, 110}), AssetPaths::Interface::Coin);
    // Left-aligned so the number stays beside the coin however many digits it has: the label
    // starts at 290 - 140 = 150, and the icon ends at 90 + 55 = 145.
    Engine::Text& price = Build::Label(scene, "Price", body, Build::Placement::Centred({290, 190}, {280, 120}), "0", 96,
                                       Engine::TextAnchor::MiddleLeft);
    Engine::Text& message = Build::Label(scene, "Message", body, Build::Placement::Centred({250, 20}, {560, 160}), "BUY IT?", 64);

    Engine::Button& yes = Build::ButtonPanel(scene, "YesButton", body, Build::Placement::Centred({-240, -280}, {400, 150}), "YES");
    Engine::Button& no = Build::ButtonPanel(scene, "NoButton", body, Build::Placement::Centred({240, -280}, {400, 150}), "NO",
                                            Build::Palette::ButtonSecondary);

    auto* view = root.AddComponent<PurchaseConfirmOverlay>();
    // Filled by position, so the order must match the view's parts struct. The two buttons have
    // the same type: swapping them would still compile and would exchange yes and no. The message
    // goes in as a scene object, not as a text.
    view->SetParts({&price, &avatar, &yes, &no, &message.GetSceneObject()});
    return root;
}

} // namespace Zorvex::Project::UI
