#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/constants/AssetPaths.h"
#include "game/photobooth/stickers/PhotoboothStickerScreen.h"
#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"
#include "game/ui/templates/UiBuild.h"

#include <memory>

namespace Zorvex::Project {

namespace {

constexpr float MenuHeight = 560.0f;
constexpr float Cell = 220.0f;
constexpr float Gap = 24.0f;

} // namespace

// The editor over the portrait picture (1536 x 2048 reference): home at the top left, accept at
// the top right, the sticker button at the bottom, place and delete in its place while a sticker
// is edited. The menu waits below the screen and slides up to show two rows of stickers that
// scroll sideways, with the count and the close button in the strip beneath it. The placement
// root covers the whole picture; nothing here is opaque over it.
Engine::SceneObject& PhotoboothStickersTemplates::BuildPhotoboothStickerScreen(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root = ViewRoot(scene, "PhotoboothStickerScreen");
    Engine::Transform* top = &root.GetTransform();
    PhotoboothStickerScreen::Parts parts;

    Engine::SceneObject& placement = Panel(scene, "Stickers", top, Placement::Fill());
    parts.itemPlacementRoot = &RectOf(placement);

    parts.homeButton = &ButtonPanel(scene, "HomeButton", top, Placement::At({0, 1}, {40, -40}, {260, 150}), "HOME",
                                    Palette::ButtonSecondary);
    // Home is the editor's way back: the back key asks too.
    parts.homeButton->AddShortcut(UI::Build::BackShortcut);
    parts.acceptButton = &ButtonPanel(scene, "AcceptButton", top, Placement::At({1, 1}, {-40, -40}, {300, 150}), "SAVE");
    parts.stickerButton = &ButtonPanel(scene, "StickerButton", top, Placement::At({0.5f, 0}, {0, 60}, {480, 170}), "STICKERS");

    Engine::SceneObject& edit = Panel(scene, "EditStickerButtons", top, Placement::At({0.5f, 0}, {0, 60}, {1000, 170}));
    parts.placeStickerButton = &ButtonPanel(scene, "PlaceButton", &edit.GetTransform(), Placement::At({0, 0.5f}, {0, 0}, {460, 170}),
                                            "PLACE");
    parts.deleteStickerButton = &ButtonPanel(scene, "DeleteButton", &edit.GetTransform(),
                                             Placement::At({1, 0.5f}, {0, 0}, {460, 170}), "DELETE", {0.85f, 0.25f, 0.25f, 1.0f});
    edit.SetActive(false);
    parts.editStickerButtonHolder = &edit;

    Engine::Text& hint = Label(scene, "MaxStickersHint", top, Placement::At({0.5f, 0}, {0, 250}, {1200, 90}),
                               "That's the most stickers a photo can hold!", 44);
    hint.GetSceneObject().SetActive(false);
    parts.maxStickerToolTip = &hint.GetSceneObject();

    Engine::Text& error = Label(scene, "SaveError", top, Placement::Centred({0, 0}, {1300, 140}),
                                "Your photo could not be saved. Please try again.", 52, Engine::TextAnchor::MiddleCenter,
                                {1.0f, 0.35f, 0.35f, 1.0f});
    error.GetSceneObject().SetActive(false);
    parts.saveErrorObject = &error.GetSceneObject();

    // The dock's origin is the bottom edge, so the menu's local y counts from there.
    Engine::SceneObject& dock = Panel(scene, "MenuDock", top, {{0, 0}, {1, 0}, {0.5f, 0.0f}, {0, 0}, {0, 0}});
    Engine::Image& menu = ImagePanel(scene, "StickerMenu", &dock.GetTransform(),
                                     {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.0f}, {0, -MenuHeight - 40}, {-40, MenuHeight}}, Palette::Panel);
    parts.stickerMenuObject = &menu.GetSceneObject();
    parts.stickerMenuCanvasGroup = menu.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    Engine::SceneObject& list = Panel(scene, "List", &menu.GetTransform(), Placement::Inset(Gap));
    Engine::SceneObject& viewport = Panel(scene, "Viewport", &list.GetTransform(), Placement::Fill());
    viewport.AddComponent<Engine::RectMask2D>();
    Engine::SceneObject& content = Panel(scene, "Content", &viewport.GetTransform(), {{0, 0}, {0, 1}, {0.0f, 0.5f}, {0, 0}, {0, 0}});
    auto* grid = content.AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({Cell, Cell});
    grid->SetSpacing({Gap, Gap});
    grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    content.AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = list.AddComponent<Engine::ScrollRect>();
    scroll->SetContent(&RectOf(content));
    scroll->SetViewport(&RectOf(viewport));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    parts.itemPageScrollRect = scroll;
    menu.GetSceneObject().SetActive(false);

    // The strip beneath the open menu.
    Engine::Image& counter = ImagePanel(scene, "StickerCounter", top, Placement::At({0, 0}, {40, 30}, {320, 110}), Palette::Panel);
    counter.SetRaycastTarget(false);
    parts.stickerCountText =
        &Label(scene, "Count", &counter.GetTransform(), Placement::Fill(), PhotoboothStickerScreen::StickerCountText(0), 52);
    parts.stickerCounterObject = counter.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    parts.stickerCounterObject->SetAlpha(0.0f);
    parts.closeStickerButton = &ButtonPanel(scene, "CloseButton", top, Placement::At({1, 0}, {-40, 30}, {300, 110}), "CLOSE",
                                            Palette::ButtonSecondary);
    parts.closeStickerButton->GetSceneObject().SetActive(false);

    parts.stickerItemTemplate = std::make_shared<const Engine::Template>(
        Engine::Template{std::string(StickerItemPath), &PhotoboothStickersTemplates::BuildPhotoboothStickerItem});
    parts.stickerItemButtonTemplate = std::make_shared<const Engine::Template>(
        Engine::Template{std::string(StickerItemButtonPath), &PhotoboothStickersTemplates::BuildPhotoboothStickerItemButton});

    // Once the creation is saved the booth's own backdrop comes back behind what follows.
    parts.defaultBGSprite = Engine::Resources::Load<Engine::Sprite>(AssetPaths::PhotoboothPictures::Backdrop);

    root.AddComponent<PhotoboothStickerScreen>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
