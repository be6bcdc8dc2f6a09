/*
 * Builds the team picker's tree: title, tile grid, select and close buttons, and the single team
 * tile as a template of its own. The grid starts empty; on start the screen copies the tile
 * template into it once for each team. One object carries both the toggle group and the layout, so
 * it is passed to the screen as group and as container.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/avatar/firstrun/FTUXTeamSelectionScreen.h"
#include "game/avatar/firstrun/templates/FirstRunBuilders.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/widgets/TeamToggleControl.h"

#include <memory>

namespace Zorvex::Project::FirstRunBuilders {

namespace {

using namespace UI::Build;

// The grid is six tiles high (a cell is a sixth of its height) and six wide: 36 places for the
// league's 32 teams, kept inside a 16:9 screen (about 1330 high).
constexpr float GridSide = 900.0f;

Engine::SceneObject& BuildTeamTile(Engine::Scene& scene) {
    // The same 150 the screen works out for a cell: 900 / 6.
    Engine::SceneObject& root = Panel(scene, "TeamTile", nullptr, Placement::Centred({0, 0}, {150, 150}));
    auto* tile = root.AddComponent<TeamToggleControl>();
    // The toggle's face is the logo; the chosen tile grows from its centre.
    Engine::Image& logo = ImagePanel(scene, "Toggle", &root.GetTransform(), Placement::Inset(12.0f), Engine::Color::White());
    // Keeps a logo that isn't square from being stretched over the 126 x 126 left by the inset.
    logo.SetPreserveAspect(true);
    auto* toggle = logo.GetSceneObject().AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(&logo);
    // The toggle sits on the child and not on the root, so the tile is given it directly.
    tile->toggle = toggle;
    tile->teamLogo = &logo;
    return root;
}

} // namespace

Engine::TemplatePtr TeamTileTemplate() {
    static const Engine::TemplatePtr tile =
        std::make_shared<const Engine::Template>(Engine::Template{"UI/Screens/FTUXTeamSelectionScreen/TeamTile", &BuildTeamTile});
    return tile;
}

Engine::SceneObject& BuildFTUXTeamSelectionScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "FTUXTeamSelectionScreen");
    auto* screen = root.AddComponent<FTUXTeamSelectionScreen>();
    Engine::Transform* top = &root.GetTransform();

    Engine::Text& title = Label(scene, "Title", top, Placement::Centred({0, 565}, {1800, 130}), "CHOOSE YOUR TEAM", 84);

    // Reaches from 410 down to -490, between the title, which ends at 500, and the select button,
    // which begins at -515.
    Engine::SceneObject& grid = Panel(scene, "TeamToggleGroup", top, Placement::Centred({0, -40}, {GridSide, GridSide}));
    auto* group = grid.AddComponent<Engine::ToggleGroup>();
    // The group must accept having no tile on: there may be no team yet, and UpdateTiles switches
    // the other tiles off itself.
    group->SetAllowSwitchOff(true);
    // No cell size is set here, since the screen derives it from the group's height in
    // OnViewStart.
    auto* layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(6);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);

    Engine::Button& select = ButtonPanel(scene, "SelectButton", top, Placement::Centred({0, -580}, {520, 130}), "SELECT", Palette::Button, 60);
    Engine::Button& close = CloseButton(scene, top, Placement::At({1.0f, 1.0f}, {-50, -50}, {140, 140}), "Close", Palette::ButtonSecondary);

    screen->SetTitleText(&title);
    screen->SetTeamToggleGroup(group);
    screen->SetTeamToggleContainer(&grid.GetTransform());
    screen->SetTeamToggleTemplate(TeamTileTemplate());
    screen->SetSelectButton(&select);
    screen->SetCloseButton(&close);
    return root;
}

} // namespace Zorvex::Project::FirstRunBuilders
