#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"
#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

// One cell of the sticker menu: a light tile that takes the tap, the sticker's picture on it.
Engine::SceneObject& PhotoboothStickersTemplates::BuildPhotoboothStickerItemButton(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::Button& button = ButtonPanel(scene, "PhotoboothStickerItemButton", nullptr, Placement::Centred({0, 0}, {220, 220}),
                                         "", Palette::PanelLight);
    Engine::SceneObject& root = button.GetSceneObject();
    Engine::Image& icon = ImagePanel(scene, "Icon", &root.GetTransform(), Placement::Inset(18), Engine::Color::White());
    icon.SetRaycastTarget(false);
    PhotoboothStickerItemButton::Parts parts;
    parts.button = &button;
    parts.icon = &icon;
    root.AddComponent<PhotoboothStickerItemButton>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
