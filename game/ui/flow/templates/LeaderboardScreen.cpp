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
constexpr float RowHeight = 76.0f;

} // namespace

// One row: place, avatar and name, score and the new-best badge.
Engine::SceneObject& FlowBuilders::LeaderboardEntry(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& row = Panel(scene, "LeaderboardEntry", nullptr, Placement::Centred({0, 0}, {RowWidth, RowHeight}));
    Engine::Image& rankBg = ImagePanel(scene, "RankBackground", &row.GetTransform(),
                                       Placement::At({0, 0.5f}, {0, 0}, {140, RowHeight}), Palette::PanelLight);
    Engine::Text& rank = Label(scene, "Rank", &rankBg.GetTransform(), Placement::Fill(), "1", 44);
    Engine::Image& nameBg = ImagePanel(scene, "NameBackground", &row.GetTransform(),
                                       Placement::At({0, 0.5f}, {150, 0}, {760, RowHeight}), Palette::Panel);
    // The player's avatar at the left of the name plate, the name beside it.
    Nested(scene, AssetPaths::UI::AvatarWidgets::LeaderboardAvatar, &nameBg.GetTransform(),
           Placement::At({0, 0.5f}, {4, 0}, {RowHeight, RowHeight}));
    Engine::Text& name = Label(scene, "Name", &nameBg.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-104, -16}}, "",
                               44, Engine::TextAnchor::MiddleLeft);
    Engine::Text& score = Label(scene, "Score", &row.GetTransform(), Placement::At({1, 0.5f}, {-100, 0}, {180, RowHeight}),
                                "0", 44, Engine::TextAnchor::MiddleRight);
    Engine::Image& badge = ImagePanel(scene, "NewScore", &row.GetTransform(),
                                      Placement::At({1, 0.5f}, {0, 0}, {90, 60}), Palette::Accent);
    Label(scene, "NewScoreText", &badge.GetTransform(), Placement::Fill(), "NEW", 30, Engine::TextAnchor::MiddleCenter,
          Palette::TextDark);
    badge.GetSceneObject().SetActive(false);
    auto* entry = row.AddComponent<UI::LeaderboardEntry>();
    entry->SetElements({&rank, &name, &score, &badge, &rankBg, &nameBg});
    return row;
}

// A panel 1500 wide from 20 below the top of the screen to 20 above its bottom: the title plate at
// its top, the exit button at its bottom, and between them the rows (eleven fit on a 16:9 screen)
// under their cover with its spinner.
Engine::SceneObject& FlowBuilders::LeaderboardScreen(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "LeaderboardScreen");
    ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = ImagePanel(scene, "Panel", &root.GetTransform(), Placement::Column(1500, 20, 20), Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();
    Engine::Image& plate = ImagePanel(scene, "Title", p, Placement::At({0.5f, 1.0f}, {0, -20}, {720, 130}),
                                      Palette::PanelLight);
    Engine::Image& icon = ImagePanel(scene, "GameModeIcon", &plate.GetTransform(),
                                     Placement::At({0, 0.5f}, {20, 0}, {96, 96}), Palette::Accent);
    Engine::Text& title = Label(scene, "GameModeText", &plate.GetTransform(), Placement::Inset(10), "DRIVE", 56);

    Engine::SceneObject& list = Panel(scene, "List", p, Placement::Column(RowWidth, 170, 190));
    Engine::SceneObject& container = Panel(scene, "LeaderboardContainer", &list.GetTransform(), Placement::Fill());
    auto* layout = container.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(6.0f);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildControlWidth(false);

    Engine::Image& hider = ImagePanel(scene, "LeaderboardHider", &list.GetTransform(), Placement::Fill(), Palette::Panel);
    Engine::Image& spinner = ImagePanel(scene, "LoaderSpinner", &hider.GetTransform(), Placement::Centred({0, 0}, {140, 140}),
                                        Palette::Accent);

    Engine::Button& exit = ButtonPanel(scene, "ExitButton", p, Placement::At({0.5f, 0.0f}, {0, 20}, {420, 150}), "BACK");

    auto* screen = root.AddComponent<UI::LeaderboardScreen>();
    UI::LeaderboardScreen::Elements e;
    e.gameModeIcon = &icon;
    e.gameModeText = &title;
    e.title = &RectOf(plate.GetSceneObject());
    e.background = &panel;
    e.leaderboardEntryTemplate = std::make_shared<const Engine::Template>(
        Engine::Template{"UI/Screens/LeaderboardEntry", &FlowBuilders::LeaderboardEntry});
    e.leaderboardContainer = &container;
    e.leaderboardHider = &hider.GetSceneObject();
    e.loaderSpinnerImage = &spinner.GetSceneObject();
    e.exitButton = &exit;
    screen->SetElements(e);
    exit.OnClick().AddPersistentListener({screen, &UI::LeaderboardScreen::OnExitPressed});
    return root;
}

} // namespace Zorvex::Project::UI
