/*
 * Builds the player card view: a card with portrait, badge and two team texts, and beside it the
 * save and close buttons. It makes its own backdrop instead of calling DialogPanel, because here
 * the card takes the panel's place and needs a different pivot.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/PlayerCardOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildPlayerCardOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "PlayerCardOverlay");
    (void)ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);

    PlayerCardOverlay::Parts parts;
    // A direct child of the root with its pivot at the middle of its left edge, as the save maps it.
    Engine::Image& card = Plate(scene, "Card", &root.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f}, {-560, 40}, {900, 1100}},
                                     Palette::PanelLight);
    // With the pivot on the left edge, -560 is where that edge lies, so the card spans x -560 to
    // 340.
    parts.card = &RectOf(card.GetSceneObject());
    Engine::Transform& face = card.GetTransform();
    Engine::Image& portrait = Plate(scene, "Portrait", &face, Placement::Centred({0, 120}, {640, 640}), Palette::Panel);
    // Plate makes a raycast target; this turns it off for the portrait.
    portrait.SetRaycastTarget(false);
    // 120 in from each edge of the 640 portrait leaves 400 by 400 for the badge.
    Picture(scene, "Badge", &portrait.GetTransform(), Placement::Inset(120), AssetPaths::Interface::IconTeam, Palette::PanelLight);
    parts.teamCityText = &Label(scene, "TeamCity", &face, Placement::Centred({0, -320}, {840, 110}), "HOMETOWN", 72);
    parts.teamNicknameText = &Label(scene, "TeamNickname", &face, Placement::Centred({0, -440}, {840, 110}), "HEROES", 80,
                                    Engine::TextAnchor::MiddleCenter, Palette::Accent);

    // Both buttons hang from the root, outside the card's subtree. They start at x = 640 - 210 =
    // 430, which is 90 clear of the card.
    parts.save = &ButtonPanel(scene, "Save", &root.GetTransform(), Placement::Centred({640, 100}, {420, 140}), "SAVE");
    parts.close = &ButtonPanel(scene, "Close", &root.GetTransform(), Placement::Centred({640, -100}, {420, 140}), "CLOSE",
                               Palette::ButtonSecondary);
    root.AddComponent<PlayerCardOverlay>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project::UI
