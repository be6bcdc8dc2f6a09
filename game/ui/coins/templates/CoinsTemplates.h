#pragma once

#include <string_view>

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project::UI {

// Registers this folder's templates under their paths, each unless one is registered there already.
class CoinsTemplates {
public:
    CoinsTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    // The purchase dialog's path; no screen opens it yet.
    static constexpr std::string_view PurchaseConfirmOverlayPath = "UI/Overlays/PurchaseConfirmOverlay";
    // The loot box's box, made by the overlay at the scene root.
    static constexpr std::string_view LootBoxPath = "UI/LootBox";
};

// "UI/UICanvas": the shell's canvas with the shared coin shower and the menu's coin counter.
Engine::SceneObject& BuildUICanvas(Engine::Scene& scene);
// "UI/CoinSpawnPrefab": one coin of a rain.
Engine::SceneObject& BuildCoinSpawnPrefab(Engine::Scene& scene);
// "UI/Overlays/LootBoxOverlay".
Engine::SceneObject& BuildLootBoxOverlay(Engine::Scene& scene);
// "UI/LootBox".
Engine::SceneObject& BuildLootBox(Engine::Scene& scene);
// "UI/Overlays/InsufficientCoinsOverlay".
Engine::SceneObject& BuildInsufficientCoinsOverlay(Engine::Scene& scene);
// "UI/Overlays/PurchaseConfirmOverlay".
Engine::SceneObject& BuildPurchaseConfirmOverlay(Engine::Scene& scene);

} // namespace Zorvex::Project::UI
