/*
 * Builds one selectable tile as a small tree of UI objects and returns its root, which carries the
 * background plate, the button and the AvatarThemeSelector component. The component gets its
 * pieces through SetParts once the tree stands.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/avatar/room/AvatarThemeSelector.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

namespace {
// With the frame taken off both sides, 440 by 330 leaves 404 by 294 for the picture.
constexpr float TileWidth = 440.0f;
constexpr float TileHeight = 330.0f;
constexpr float Frame = 18.0f;
} // namespace

// A tile: the theme's picture inside a frame that lights up while it is chosen.
Engine::SceneObject& AvatarRoomTemplates::BuildAvatarThemeSelector(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::Image& face = Plate(scene, "AvatarThemeSelector", nullptr, Placement::Centred({0, 0}, {TileWidth, TileHeight}),
                                     Palette::PanelLight);
    Engine::SceneObject& root = face.GetSceneObject();
    root.AddComponent<Engine::Button>();
    // Created before the picture and filling the whole tile, so only the rim the inset picture
    // leaves free shows it.
    Engine::Image& highlight = Plate(scene, "Highlight", &root.GetTransform(), Placement::Fill(), Palette::Accent);
    // The decorations let touches through to the root's plate, which carries the button.
    highlight.SetRaycastTarget(false);
    Engine::Image& picture = ImagePanel(scene, "MainImage", &root.GetTransform(), Placement::Inset(Frame), Engine::Color::White());
    picture.SetRaycastTarget(false);
    Engine::Image& isNew = Plate(scene, "NewIcon", &root.GetTransform(), Placement::At({1, 1}, {-10, -10}, {120, 60}),
                                      Palette::Button);
    isNew.SetRaycastTarget(false);
    Label(scene, "NewLabel", &isNew.GetTransform(), Placement::Fill(), "NEW", 36, Engine::TextAnchor::MiddleCenter,
          Palette::TextDark);
    // Badge and highlight start hidden; the component holds pointers to both.
    isNew.GetSceneObject().SetActive(false);
    highlight.GetSceneObject().SetActive(false);

    AvatarThemeSelector::Parts parts;
    parts.newIcon = &isNew;
    parts.mainImage = &picture;
    parts.highlight = &highlight.GetSceneObject();
    root.AddComponent<AvatarThemeSelector>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
