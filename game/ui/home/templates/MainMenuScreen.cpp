#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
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

constexpr float TileGap = 50.0f;
constexpr float TileY = -80.0f;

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

    // The tiles side by side in the middle; the weekly one joins them once the weekly challenges
    // have begun, and the row stays centred either way.
    Engine::SceneObject& row = Build::Panel(scene, "Tiles", r, Placement::Centred({0, TileY}, {4 * TileSize.x + 3 * TileGap, TileSize.y}));
    auto* layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(TileGap);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    Engine::Transform* tiles = &row.GetTransform();
    const Placement tile = Placement::Centred({0, 0}, TileSize);
    using Pictures = AssetPaths::Interface;

    // The room's avatar model and animation player come with the avatar room; until then the tile
    // shows its picture.
    auto& myRoom = Tile<Controls::MyRoomGridControlItem>(scene, "MyRoomTile", tiles, tile, "MY ROOM", Palette::Button,
                                                          Pictures::TileMyRoom);
    auto& playNow = Tile<Controls::PlayNowGridControlItem>(scene, "PlayNowTile", tiles, tile, "PLAY NOW", Palette::Accent,
                                                           Pictures::TilePlayNow);
    // The photo booth makes its own tile.
    Engine::SceneObject* photoTile = Build::Nested(scene, AssetPaths::UI::PhotoModeTile, tiles, tile);
    auto* photo = photoTile ? photoTile->GetComponent<Controls::ButtonGridControlItem>() : nullptr;
    auto& weekly = Tile<Controls::AnimatingGridControlItem>(scene, "WeeklyTile", tiles, tile, "WEEKLY CHALLENGES", Palette::Good);

    // The week's picture above the weekly tile's title (a calendar until the week's arrives), and
    // its "new" badge in the corner.
    Engine::Transform* w = &weekly.GetTransform();
    Engine::Image& weeklyImage = Build::Picture(scene, "WeeklyImage", w, Placement::At({0.5f, 1}, {0, -36}, {380, 380}),
                                                Pictures::TileWeekly);
    Engine::Image& badge = Build::Plate(scene, "NewGameTab", w, Placement::At({1, 1}, {20, 20}, {170, 90}), Palette::Accent);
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
