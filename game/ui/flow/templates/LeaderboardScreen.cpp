/*
 * Builds the leaderboard modal and the row it is filled with. The screen builder lays out the
 * panel, hands the parts to the LeaderboardScreen component through Elements and connects the exit
 * button. It builds no rows itself: it passes on a Template that points at the row builder. Row
 * and list share the width and height constants, so the two stay in step.
 */
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/flow/LeaderboardEntry.h"
#include "game/ui/flow/LeaderboardScreen.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <memory>

namespace Zorvex::Project::UI {

namespace {

constexpr float RowWidth = 1200.0f;
// With the list's spacing of 6, n rows take 82n - 6 in height, so eleven need 896.
constexpr float RowHeight = 76.0f;
// Nearly white, unlike the other plates' palette colours, to carry the dark score text.
constexpr Engine::Color ScorePlate{0.92f, 0.93f, 0.96f, 1.0f};

} // namespace

// One row: place, avatar and name, score and the new-best badge, each on its own plate (the
// player's row turns the plates and the score purple).
Engine::SceneObject& FlowBuilders::LeaderboardEntry(Engine::Scene& scene) {
    using namespace Build;
    // There is no parent because the row is a template root, and its copies get their place from
    // the list.
    Engine::SceneObject& row = Panel(scene, "LeaderboardEntry", nullptr, Placement::Centred({0, 0}, {RowWidth, RowHeight}));
    // The columns fill RowWidth with gaps of 10: rank 0 to 140, name 150 to 910, score 920 to
    // 1100, badge 1110 to 1200. Widening one means moving its neighbours.
    Engine::Image& rankBg = Plate(scene, "RankBackground", &row.GetTransform(), Placement::At({0, 0.5f}, {0, 0}, {140, RowHeight}),
                                  Palette::ButtonSecondary);
    Engine::Text& rank = Label(scene, "Rank", &rankBg.GetTransform(), Placement::Fill(), "1", 44);
    Engine::Image& nameBg = Plate(scene, "NameBackground", &row.GetTransform(),
                                  Placement::At({0, 0.5f}, {150, 0}, {760, RowHeight}), Palette::PanelLight);
    // The player's avatar at the left of the name plate, the name beside it.
    Nested(scene, AssetPaths::UI::AvatarWidgets::LeaderboardAvatar, &nameBg.GetTransform(),
           Placement::At({0, 0.5f}, {4, 0}, {RowHeight, RowHeight}));
    // The text is 104 narrower than the 760 plate and shifted 44 right, so it runs from 96 to 752.
    // The avatar ends at 80, which leaves 16 between them.
    Engine::Text& name = Label(scene, "Name", &nameBg.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-104, -16}}, "",
                               44, Engine::TextAnchor::MiddleLeft);
    Engine::Image& scoreBg = Plate(scene, "ScoreBackground", &row.GetTransform(),
                                   Placement::At({0, 0.5f}, {920, 0}, {180, RowHeight}), ScorePlate);
    Engine::Text& score = Label(scene, "Score", &scoreBg.GetTransform(), Placement::Inset(8), "0", 44,
                                Engine::TextAnchor::MiddleRight, Palette::TextDark);
    Engine::Image& badge = Plate(scene, "NewScore", &row.GetTransform(), Placement::At({1, 0.5f}, {0, 0}, {90, 60}), Palette::Accent);
    Label(scene, "NewScoreText", &badge.GetTransform(), Placement::Fill(), "NEW", 30, Engine::TextAnchor::MiddleCenter,
          Palette::TextDark);
    // The label is a child of the badge, so switching this one object hides or shows both.
    badge.GetSceneObject().SetActive(false);
    auto* entry = row.AddComponent<UI::LeaderboardEntry>();
    // These are matched by position: three texts, then three images. Swapping two of the same kind
    // would still compile and show values or colours in the wrong place.
    entry->SetElements({&rank, &name, &score, &badge, &rankBg, &nameBg});
    return row;
}

// A panel 1500 wide from 20 below the top of the screen to 20 above its bottom: a band in the
// game's colour at its top with the title plate on it, the exit button at its bottom, and between
// them the rows (eleven fit on a 16:9 screen) under their cover with its spinner.
Engine::SceneObject& FlowBuilders::LeaderboardScreen(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "LeaderboardScreen");
    ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = Plate(scene, "Panel", &root.GetTransform(), Placement::Column(1500, 20, 20), Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();
    Engine::Image& band = Plate(scene, "Band", p, Placement::At({0.5f, 1.0f}, {0, -14}, {1472, 158}), Palette::PanelLight);
    band.SetRaycastTarget(false);
    Engine::Image& plate = TitlePlate(scene, &band.GetTransform(), Placement::Centred({0, 0}, {720, 130}));
    // TitlePlate has just made both children under these exact names, which is what lets the
    // results be used directly.
    Engine::Image& icon = *plate.GetTransform().Find("GameModeIcon")->GetSceneObject().GetComponent<Engine::Image>();
    Engine::Text& title = *plate.GetTransform().Find("GameModeText")->GetSceneObject().GetComponent<Engine::Text>();

    // The band ends 172 below the panel's top (14 + 158) and the exit button 170 above its bottom
    // (20 + 150). Insets of 190 keep the rows clear of both.
    Engine::SceneObject& list = Panel(scene, "List", p, Placement::Column(RowWidth, 190, 190));
    Engine::SceneObject& container = Panel(scene, "LeaderboardContainer", &list.GetTransform(), Placement::Fill());
    auto* layout = container.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(6.0f);
    // With expansion and size control off, the layout only positions the rows, and each keeps its
    // own RowWidth by RowHeight.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildControlWidth(false);

    // The cover is a sibling of the container, not a child, so the layout group does not place it
    // as a row. It comes after the container in order to lie over the rows, and the spinner inside
    // goes away with it.
    Engine::Image& hider = Plate(scene, "LeaderboardHider", &list.GetTransform(), Placement::Fill(), Palette::Panel);
    Engine::Image& spinner = Picture(scene, "LoaderSpinner", &hider.GetTransform(), Placement::Centred({0, 0}, {140, 140}),
                                     AssetPaths::Interface::IconBall, Palette::Accent);

    Engine::Button& exit = ButtonPanel(scene, "ExitButton", p, Placement::At({0.5f, 0.0f}, {0, 20}, {420, 150}), "BACK");

    auto* screen = root.AddComponent<UI::LeaderboardScreen>();
    UI::LeaderboardScreen::Elements e;
    e.gameModeIcon = &icon;
    e.gameModeText = &title;
    e.title = &RectOf(plate.GetSceneObject());
    e.background = &band;
    // This holds the row builder's address and a name; building the screen does not build a row.
    e.leaderboardEntryTemplate = std::make_shared<const Engine::Template>(
        Engine::Template{"UI/Screens/LeaderboardEntry", &FlowBuilders::LeaderboardEntry});
    e.leaderboardContainer = &container;
    e.leaderboardHider = &hider.GetSceneObject();
    e.loaderSpinnerImage = &spinner.GetSceneObject();
    e.exitButton = &exit;
    screen->SetElements(e);
    screen->SetIcons(GameIcons(scene));
    // The listener keeps a pointer to the screen component, so the component has to be added
    // first.
    exit.OnClick().AddPersistentListener({screen, &UI::LeaderboardScreen::OnExitPressed});
    return root;
}

} // namespace Zorvex::Project::UI
