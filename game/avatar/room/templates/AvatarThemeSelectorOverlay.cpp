#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/avatar/room/AvatarThemeSelectorOverlay.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

// The room-theme picker: a dimmed screen, a panel with a title, the tiles in a row that scrolls
// sideways, and the cancel and confirm buttons under it. It fits a 16:9 window (about 1330 high
// at the reference width) and a 4:3 one.
Engine::SceneObject& AvatarRoomTemplates::BuildAvatarThemeSelectorOverlay(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root = ViewRoot(scene, "AvatarThemeSelectorOverlay");
    ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Transform& panel =
        Plate(scene, "Panel", &root.GetTransform(), Placement::Centred({0, 0}, {1840, 1040}), Palette::Panel).GetTransform();
    Label(scene, "Title", &panel, Placement::At({0.5f, 1.0f}, {0, -40}, {1500, 130}), "PICK YOUR ROOM", 88);

    // The list: a masked viewport across the panel; the content grows with the tiles put in it.
    Engine::SceneObject& list = Panel(scene, "ThemeList", &panel, Placement::At({0.5f, 0.5f}, {0, 40}, {1760, 420}));
    Engine::SceneObject& viewport = Panel(scene, "Viewport", &list.GetTransform(), Placement::Fill());
    viewport.AddComponent<Engine::RectMask2D>();
    Engine::SceneObject& content =
        Panel(scene, "Content", &viewport.GetTransform(), {{0, 0}, {0, 1}, {0.0f, 0.5f}, {0, 0}, {0, 0}});
    auto* row = content.AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(40);
    row->SetPadding({40, 40, 0, 0});
    row->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    content.AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = list.AddComponent<Engine::ScrollRect>();
    scroll->SetContent(&RectOf(content));
    scroll->SetViewport(&RectOf(viewport));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);

    AvatarThemeSelectorOverlay::Parts parts;
    parts.cancelButton = &ButtonPanel(scene, "Cancel", &panel, Placement::At({0.5f, 0.0f}, {-300, 60}, {480, 150}), "CANCEL",
                                      Palette::ButtonSecondary, 64);
    parts.confirmButton = &ButtonPanel(scene, "Confirm", &panel, Placement::At({0.5f, 0.0f}, {300, 60}, {480, 150}), "OK", Palette::Button, 72);
    parts.themeSelectorTemplate = Engine::Resources::LoadTemplate(ThemeSelectorTilePath);
    root.AddComponent<AvatarThemeSelectorOverlay>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
