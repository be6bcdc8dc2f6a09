#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/items/AnimatingGridControlItem.h"
#include "game/ui/items/MyRoomGridControlItem.h"
#include "game/ui/items/PlayNowGridControlItem.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/controls/ButtonGridControlItem.h"
#include "game/ui/home/templates/HomeBuilders.h"
#include "game/ui/home/templates/HomeTile.h"
#include "game/ui/home/templates/VIPCheckinButtonPiece.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI::HomeBuilders {

using Build::Palette;
using Build::Placement;

namespace {

constexpr float TileStep = 490.0f;  // tile width and a 50 gap
constexpr float TileY = -80.0f;

Placement TileAt(int column) {
    return Placement::Centred({(static_cast<float>(column) - 1.5f) * TileStep, TileY}, TileSize);
}

} // namespace

Engine::SceneObject& BuildMainMenuScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "MainMenuScreen");
    Engine::Transform* r = &root.GetTransform();

    // Top row: settings on the left, the daily check-in in the middle, the coin counter, the team
    // and developer buttons on the right.
    Engine::Button& settings = Build::ButtonPanel(scene, "SettingsButton", r, Placement::At({0, 1}, {50, -50}, {320, 130}),
                                                  "SETTINGS", Palette::ButtonSecondary);
    VIPCheckinButton& checkin = BuildVIPCheckinButton(scene, r, Placement::At({0.5f, 1}, {0, -50}, {420, 130}));
    Engine::Button& selectTeam = Build::ButtonPanel(scene, "SelectTeamButton", r, Placement::At({1, 1}, {-50, -50}, {330, 130}),
                                                    "SELECT TEAM", Palette::ButtonSecondary, 44);
    Engine::Button& devDebug = Build::ButtonPanel(scene, "DevDebugButton", r, Placement::At({1, 1}, {-790, -50}, {220, 130}),
                                                  "DEBUG", Palette::PanelLight, 44);
    // The balance, where the daily check-in's coins land.
    BuildCoinCounter(scene, "CoinCounter", r, CoinCounterPlacement());

    // The room's avatar model and animation player come with the avatar room; until then the tile
    // shows its face only.
    auto& myRoom = Tile<Controls::MyRoomGridControlItem>(scene, "MyRoomTile", r, TileAt(0), "MY ROOM", Palette::Button);
    auto& playNow = Tile<Controls::PlayNowGridControlItem>(scene, "PlayNowTile", r, TileAt(1), "PLAY NOW", Palette::Accent);
    // The photo booth makes its own tile.
    Engine::SceneObject* photoTile = Build::Nested(scene, AssetPaths::UI::PhotoModeTile, r, TileAt(2));
    auto* photo = photoTile ? photoTile->GetComponent<Controls::ButtonGridControlItem>() : nullptr;
    auto& weekly = Tile<Controls::AnimatingGridControlItem>(scene, "WeeklyTile", r, TileAt(3), "WEEKLY CHALLENGES", Palette::Button);

    // The week's picture above the weekly tile's title, and its "new" badge in the corner.
    Engine::Transform* w = &weekly.GetTransform();
    Engine::Image& weeklyImage = Build::ImagePanel(scene, "WeeklyImage", w, Placement::At({0.5f, 1}, {0, -30}, {380, 380}),
                                                   Palette::PanelLight);
    weeklyImage.SetRaycastTarget(false);
    weeklyImage.SetPreserveAspect(true);
    Engine::Image& badge = Build::ImagePanel(scene, "NewGameTab", w, Placement::At({1, 1}, {20, 20}, {170, 90}), Palette::Accent);
    badge.SetRaycastTarget(false);
    Build::Label(scene, "Label", &badge.GetTransform(), Placement::Fill(), "NEW", 48, Engine::TextAnchor::MiddleCenter,
                 Palette::TextDark);
    // Shown once the weekly challenges have begun on the game clock.
    weekly.GetSceneObject().SetActive(false);

    auto* screen = root.AddComponent<MainMenuScreen>();
    screen->SetSettingsButton(&settings);
    screen->SetCheckinButton(&checkin);
    screen->SetSelectTeamButton(&selectTeam);
    screen->SetDevDebugButton(&devDebug);
    screen->SetMyRoomTile(&myRoom);
    screen->SetPlayNowTile(&playNow);
    screen->SetPhotoModeTile(photo);
    screen->SetWeeklyTile(&weekly);
    screen->SetWeeklyChallengeImage(&weeklyImage);
    screen->SetNewGameTab(&badge.GetSceneObject());
    return root;
}

} // namespace Zorvex::Project::UI::HomeBuilders
