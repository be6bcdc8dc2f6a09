#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/coins/Coin.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& BuildCoinSpawnPrefab(Engine::Scene& scene) {
    Engine::Image& image = Build::ImagePanel(scene, "CoinSpawn", nullptr, Build::Placement::Centred({0, 0}, {72, 72}),
                                             Build::Palette::Accent);
    // Coins fly over everything and must not take the taps meant for what is below.
    image.SetRaycastTarget(false);
    image.GetSceneObject().AddComponent<Coin>()->SetImage(&image);
    return image.GetSceneObject();
}

} // namespace Zorvex::Project::UI
