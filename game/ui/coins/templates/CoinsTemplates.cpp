/*
 * Pairs template paths with the builders declared in CoinsTemplates.h, which turn a path into an
 * object tree. A path already taken is left alone, so a template registered earlier wins and a
 * second Register call changes nothing.
 */
#include "game/ui/coins/templates/CoinsTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/CoinShower.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

void CoinsTemplates::Register(Engine::ResourceStore& store) {
    Build::RegisterIfMissing(store, AssetPaths::UI::UICanvas, &BuildUICanvas);
    Build::RegisterIfMissing(store, CoinShower::COIN_TEMPLATE_PATH, &BuildCoinSpawnPrefab);
    Build::RegisterIfMissing(store, AssetPaths::UI::LootBoxOverlay, &BuildLootBoxOverlay);
    Build::RegisterIfMissing(store, LootBoxPath, &BuildLootBox);
    Build::RegisterIfMissing(store, AssetPaths::UI::InsufficientCoinsOverlay, &BuildInsufficientCoinsOverlay);
    Build::RegisterIfMissing(store, PurchaseConfirmOverlayPath, &BuildPurchaseConfirmOverlay);
}

} // namespace Zorvex::Project::UI
