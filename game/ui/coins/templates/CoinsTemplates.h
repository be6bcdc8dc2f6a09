#pragma once

#include "game/ui/templates/UiBuild.h"

#include <string>
#include <string_view>

namespace Engine {
class Image;
class ResourceStore;
class Scene;
class SceneObject;
class Transform;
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

// Where a menu screen shows its coin counter: at the top right, left of the corner button. The
// shared counter of the UI canvas slides in to the same place for a rain.
Build::Placement CoinCounterPlacement();
// A coin counter: a dark plate with the coin ("CoinPoint" at its middle, where coins land) and the
// balance counting toward each change.
Engine::Image& BuildCoinCounter(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                const Build::Placement& placement);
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
