#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/Coin.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& BuildCoinSpawnPrefab(Engine::Scene& scene) {
    // Coins fly over everything and must not take the taps meant for what is below.
    Engine::Image& image = Build::Picture(scene, "CoinSpawn", nullptr, Build::Placement::Centred({0, 0}, {80, 80}),
                                          AssetPaths::Interface::Coin);
    image.GetSceneObject().AddComponent<Coin>()->SetImage(&image);
    return image.GetSceneObject();
}

} // namespace Zorvex::Project::UI
