#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/shell/templates/ShellTemplates.h"
#include "game/ui/coins/CoinShower.h"
#include "game/ui/coins/CurrencyControl.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

namespace {

// The counter rests just above the top edge and slides down into view for a rain.
constexpr glm::vec2 CounterSize{360.0f, 110.0f};
constexpr float CounterShownY = -80.0f;
constexpr float CounterHiddenY = 120.0f;

} // namespace

Engine::SceneObject& BuildUICanvas(Engine::Scene& scene) {
    Engine::SceneObject& canvas = ShellTemplates::BuildUICanvas(scene);

    Engine::SceneObject& showerObject = Build::Panel(scene, "CoinShower", &canvas.GetTransform(), Build::Placement::Fill());
    // A point at the top centre, so the counter's local position is the same whatever the screen's size.
    Engine::SceneObject& slot = Build::Panel(scene, "CounterSlot", &showerObject.GetTransform(),
                                             Build::Placement::At({0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}));
    Engine::Image& face = Build::ImagePanel(scene, "CurrencyControl", &slot.GetTransform(),
                                            Build::Placement::Centred({0.0f, CounterHiddenY}, CounterSize),
                                            Build::Palette::Panel);
    face.SetRaycastTarget(false);
    Engine::Image& icon = Build::ImagePanel(scene, "CoinIcon", &face.GetTransform(),
                                            Build::Placement::At({0.0f, 0.5f}, {20.0f, 0.0f}, {80.0f, 80.0f}),
                                            Build::Palette::Accent);
    icon.SetRaycastTarget(false);
    Engine::Text& amount = Build::Label(scene, "Amount", &face.GetTransform(),
                                        Build::Placement::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {230.0f, 90.0f}), "0", 64,
                                        Engine::TextAnchor::MiddleRight);
    face.GetSceneObject().AddComponent<CurrencyControl>()->SetAmountText(&amount);

    auto* shower = showerObject.AddComponent<CoinShower>();
    shower->SetTargetObject(&face.GetTransform());
    shower->SetControlOnScreenPosition({0.0f, CounterShownY, 0.0f});
    return canvas;
}

} // namespace Zorvex::Project::UI
