/*
 * Builds the arcade screen's object tree in code: a backdrop, a header with buttons and the coin
 * counter, and a sideways scrolling list of game tiles. The Games table drives the list, giving
 * each tile its game, object name and title, and its length sets the width of the scrolled
 * content. BuildTile makes one tile and hands its parts to the tile's component. BuildArcadeScreen
 * collects the tiles and header parts, and gives them to the ArcadeScreen component once they all
 * exist.
 */
#include "game/data/constants/AssetPaths.h"
#include "game/ui/arcade/templates/ArcadeScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/arcade/ArcadeScreen.h"
#include "game/ui/arcade/GenericArcadeGameGridControlItem.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/home/templates/VIPCheckinButtonPiece.h"
#include "game/ui/templates/UiBuild.h"

#include <array>
#include <string>

namespace Zorvex::Project::UI::Templates {

using namespace Build;
using Controls::GenericArcadeGameGridControlItem;

namespace {

struct Game {
    ChallengeType type;
    const char* name;   // object name
    const char* title;  // shown
};

// The order here is the order on screen from left to right. A new entry also needs the array's
// size raised; the content width follows by itself.
constexpr std::array<Game, 7> Games{{
    {ChallengeType::Kicking, "FieldGoal", "FIELD GOAL"},
    {ChallengeType::Throwing, "PerfectPasser", "PERFECT PASSER"},
    {ChallengeType::Running, "RunningHero", "RUNNING HERO"},
    {ChallengeType::Drive, "Drive", "DRIVE"},
    {ChallengeType::ThrowingAccuracy, "PrecisionPasser", "PRECISION PASSER"},
    {ChallengeType::Catching, "BestHands", "BEST HANDS"},
    {ChallengeType::Interception, "InsaneIntercepts", "INSANE INTERCEPTS"},
}};

constexpr float TileWidth = 560.0f;
constexpr float TileHeight = 1000.0f;
constexpr float TileGap = 40.0f;

GenericArcadeGameGridControlItem& BuildTile(Engine::Scene& scene, Engine::Transform& content, int index, const Game& game) {
    // Tiles start 600 apart, a width and a gap, after one leading gap: index 0 is at 40, 1 at 640
    // and 6 at 3640.
    const float x = TileGap + static_cast<float>(index) * (TileWidth + TileGap);
    // The face takes drags (they scroll the list); the play button takes the tap.
    Engine::Image& face = Plate(scene, std::string("Tile_") + game.name, &content,
                                Placement::At({0.0f, 0.5f}, {x, 0.0f}, {TileWidth, TileHeight}), Palette::PanelLight);
    Engine::Transform* tile = &face.GetTransform();
    Label(scene, "Title", tile, Placement::At({0.5f, 1.0f}, {0, -30}, {520, 140}), game.title, 58);
    // Indexed by the enum's value, not by the place in the table above, so the list of picture
    // paths must follow the order of ChallengeType.
    Picture(scene, "Picture", tile, Placement::Centred({0, 215}, {220, 220}),
            AssetPaths::Interface::Games[static_cast<size_t>(game.type)]);

    // The reward, where the coins rain from: a coin and the 40.
    Engine::SceneObject& reward = Panel(scene, "Reward", tile, Placement::Centred({0, 40}, {400, 130}));
    Picture(scene, "Coin", &reward.GetTransform(), Placement::At({0.0f, 0.5f}, {20, 0}, {100, 100}), AssetPaths::Interface::Coin);
    // The text is only a first value: when the control starts, the tile writes its reward over it.
    // The two agree while ArcadeReward is 40.
    Engine::Text& value = Label(scene, "Value", &reward.GetTransform(), Placement::At({0.0f, 0.5f}, {130, 0}, {130, 130}),
                                "40", 88, Engine::TextAnchor::MiddleLeft, Palette::Gold);
    Label(scene, "Coins", &reward.GetTransform(), Placement::At({1.0f, 0.5f}, {0, -8}, {140, 100}), "COINS", 44,
          Engine::TextAnchor::MiddleLeft, Palette::Gold);
    // A small panel in the middle of the reward, there for its position: the tile gets it as its
    // stars' spawn point.
    Engine::SceneObject& spawn = Panel(scene, "StarsSpawn", &reward.GetTransform(), Placement::Centred({0, 0}, {10, 10}));

    // The player's place, shown once there is a best score, on a darker plate.
    Engine::Image& rankPlate = Plate(scene, "RankPlate", tile, Placement::Centred({0, -170}, {500, 220}), Palette::Panel);
    // The plate takes no touches, which leaves them to the tile's face behind it.
    rankPlate.SetRaycastTarget(false);
    Engine::SceneObject& hasRank = Panel(scene, "HasRank", &rankPlate.GetTransform(), Placement::Fill());
    Label(scene, "RankCaption", &hasRank.GetTransform(), Placement::At({0.0f, 1.0f}, {30, -10}, {220, 110}), "RANK", 48,
          Engine::TextAnchor::MiddleLeft);
    Engine::Text& rank = Label(scene, "Rank", &hasRank.GetTransform(), Placement::At({1.0f, 1.0f}, {-30, -10}, {220, 110}),
                               "-", 64, Engine::TextAnchor::MiddleRight, Palette::Gold);
    Label(scene, "ScoreCaption", &hasRank.GetTransform(), Placement::At({0.0f, 0.0f}, {30, 10}, {220, 110}), "BEST", 48,
          Engine::TextAnchor::MiddleLeft);
    Engine::Text& score = Label(scene, "Score", &hasRank.GetTransform(), Placement::At({1.0f, 0.0f}, {-30, 10}, {220, 110}),
                                "0", 64, Engine::TextAnchor::MiddleRight);
    // The tile starts without a rank: this panel is hidden and the next one is left visible.
    // OnLeaderboardRetrieved swaps them when a best score arrives, so a tile that never gets one
    // needs no further change.
    hasRank.SetActive(false);
    Engine::SceneObject& noRank = Panel(scene, "NoRank", &rankPlate.GetTransform(), Placement::Fill());
    Label(scene, "NoRankText", &noRank.GetTransform(), Placement::Inset(20), "NO BEST SCORE YET", 44);

    Engine::Button& play = ButtonPanel(scene, "PlayButton", tile, Placement::At({0.5f, 0.0f}, {0, 50}, {420, 150}), "PLAY", Palette::Button, 72);

    auto* item = face.GetSceneObject().AddComponent<GenericArcadeGameGridControlItem>();
    // The component's default is Kicking, so each tile needs its own game set here; it decides
    // which board the tile accepts and which game a tap raises.
    item->ChallengeType = game.type;
    // The play button, not the face, is the element that is selected, which keeps a drag on the
    // face from counting as a tap.
    item->SetSelectableElement(&play);
    item->SetValueText(&value);
    item->SetStarsSpawn(&RectOf(spawn));
    item->SetRankParts(&hasRank, &noRank, &rank, &score);
    return *item;
}

} // namespace

Engine::SceneObject& BuildArcadeScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "ArcadeScreen");
    Engine::Transform* top = &root.GetTransform();
    Engine::Image& backdrop = ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Panel);  // the screen's ground
    // It fills the whole screen, so it is kept from taking touches.
    backdrop.SetRaycastTarget(false);
    Label(scene, "Title", top, Placement::At({0.5f, 1.0f}, {0, -50}, {600, 140}), "ARCADE", 96);

    Engine::Button& back = ButtonPanel(scene, "BackButton", top, Placement::At({0.0f, 1.0f}, {50, -50}, {280, 130}), "BACK");
    Engine::Button& settings = ButtonPanel(scene, "SettingsButton", top, Placement::At({1.0f, 1.0f}, {-50, -50}, {320, 130}),
                                           "SETTINGS", Palette::ButtonSecondary);
    VIPCheckinButton& checkin = BuildVIPCheckinButton(scene, top, Placement::At({0.0f, 1.0f}, {370, -50}, {320, 130}));
    // The coin counter, left of the settings button: the coins of a finished game fly to its coin.
    Engine::Image& counter = BuildCoinCounter(scene, "CoinCounter", top, CoinCounterPlacement());
    // Found by name, so a rename of this child in the coin counter's builder has to be made here
    // too.
    Engine::Transform* coinTarget = counter.GetTransform().Find("CoinPoint");

    // The list: a viewport under the header, the tiles side by side in its content.
    Engine::SceneObject& list = Panel(scene, "GameList", top, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -70}, {0, -380}});
    Engine::SceneObject& viewport = Panel(scene, "Viewport", &list.GetTransform(), Placement::Fill());
    // Clips the tiles that reach past the viewport; without it they would be drawn outside the
    // list.
    viewport.AddComponent<Engine::RectMask2D>();
    // One leading gap, then a tile and a gap for each game: 40 + 7 * 600 = 4240. The last tile
    // ends at 4200, which leaves the same gap on the right.
    const float contentWidth = TileGap + static_cast<float>(Games.size()) * (TileWidth + TileGap);
    // Fixed to the viewport's left edge and as high as the viewport, so the list opens on the
    // first tile.
    Engine::SceneObject& content =
        Panel(scene, "Content", &viewport.GetTransform(), {{0, 0}, {0, 1}, {0.0f, 0.5f}, {0, 0}, {contentWidth, 0}});
    auto* scroll = list.AddComponent<Engine::ScrollRect>();
    scroll->SetContent(&RectOf(content));
    scroll->SetViewport(&RectOf(viewport));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // The list stops at its ends instead of being pulled past them.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);

    // The tiles are added in table order, so a tile's index in parts is its index in Games.
    ArcadeScreen::Parts parts;
    for (size_t i = 0; i < Games.size(); ++i)
        parts.tiles.push_back(&BuildTile(scene, content.GetTransform(), static_cast<int>(i), Games[i]));
    parts.backButton = &back;
    parts.settingsButton = &settings;
    parts.scrollRect = scroll;
    parts.coinLocation = coinTarget;
    parts.vipButton = &checkin;

    auto* screen = root.AddComponent<ArcadeScreen>();
    screen->SetParts(parts);
    // The settings button opens the settings overlay (its own listener only logs the tap).
    settings.OnClick().AddPersistentListener({screen, &ArcadeScreen::OpenSettings});
    return root;
}

} // namespace Zorvex::Project::UI::Templates
