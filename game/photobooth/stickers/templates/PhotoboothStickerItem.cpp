#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/photobooth/stickers/PhotoboothStickerItem.h"
#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

// A placed sticker: the picture (sized to the sticker by Init) takes the drags; a clear button
// over it selects it again once placed; the selection frame sits just outside its edges.

Engine::SceneObject& PhotoboothStickersTemplates::BuildPhotoboothStickerItem(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::Image& picture = ImagePanel(scene, "PhotoboothStickerItem", nullptr, Placement::Centred({0, 0}, {128, 128}),
                                        Engine::Color::White());
    Engine::SceneObject& root = picture.GetSceneObject();
    Engine::Transform* self = &root.GetTransform();

    Engine::SceneObject& frame = Panel(scene, "Selectors", self, Placement::Inset(-8));
    constexpr Engine::Color FrameColor{1.0f, 0.85f, 0.1f, 1.0f};
    constexpr float Bar = 6.0f;
    const Placement bars[] = {
        {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, Bar}},  // top
        {{0, 0}, {1, 0}, {0.5f, 0.0f}, {0, 0}, {0, Bar}},  // bottom
        {{0, 0}, {0, 1}, {0.0f, 0.5f}, {0, 0}, {Bar, 0}},  // left
        {{1, 0}, {1, 1}, {1.0f, 0.5f}, {0, 0}, {Bar, 0}},  // right
    };
    for (const Placement& bar : bars) ImagePanel(scene, "Edge", &frame.GetTransform(), bar, FrameColor).SetRaycastTarget(false);

    Engine::Button& move = ButtonPanel(scene, "MoveButton", self, Placement::Fill(), "", Engine::Color::Clear());

    PhotoboothStickerItem::Parts parts;
    parts.visualRepresentation = &picture;
    parts.movePositionButton = &move;
    parts.selectors = &frame;
    root.AddComponent<PhotoboothStickerItem>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
