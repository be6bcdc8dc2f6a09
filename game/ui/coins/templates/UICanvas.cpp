#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/shell/templates/ShellTemplates.h"
#include "game/ui/coins/CoinShower.h"
#include "game/ui/coins/CurrencyControl.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

namespace {

// The counter rests just above the top edge, over the place where the screens show theirs, and
// slides down onto it for a rain.
constexpr float CounterHiddenY = 100.0f;

} // namespace

Engine::SceneObject& BuildUICanvas(Engine::Scene& scene) {
    Engine::SceneObject& canvas = ShellTemplates::BuildUICanvas(scene);

    Engine::SceneObject& showerObject = Build::Panel(scene, "CoinShower", &canvas.GetTransform(), Build::Placement::Fill());
    // A point at the top right corner, so the counter's local position is the same whatever the
    // screen's size.
    Engine::SceneObject& slot = Build::Panel(scene, "CounterSlot", &showerObject.GetTransform(),
                                             Build::Placement::At({1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}));
    const Build::Placement spot = CoinCounterPlacement();
    // The middle of the screens' counter, as seen from the corner.
    const glm::vec2 shown = spot.position;
    Engine::Image& face =
        BuildCoinCounter(scene, "CurrencyControl", &slot.GetTransform(), Build::Placement::Centred({shown.x, CounterHiddenY}, spot.size));

    auto* shower = showerObject.AddComponent<CoinShower>();
    shower->SetTargetObject(&face.GetTransform());
    shower->SetControlOnScreenPosition({shown.x, shown.y, 0.0f});
    return canvas;
}

} // namespace Zorvex::Project::UI
