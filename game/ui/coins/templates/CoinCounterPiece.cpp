/*
 * Builds the coin counter plate with its icon, landing point and amount text, and adds the
 * CurrencyControl that is given the text.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/CurrencyControl.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

namespace {

constexpr Engine::Color CounterPlate{0.04f, 0.06f, 0.13f, 0.9f};

} // namespace

// 420 in from the right edge and 50 down from the top, held at its middle so it pops and takes
// coins there.
Build::Placement CoinCounterPlacement() { return {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-585.0f, -115.0f}, {330.0f, 130.0f}}; }

Engine::Image& BuildCoinCounter(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                const Build::Placement& placement) {
    using namespace Build;
    Engine::Image& face = Plate(scene, name, parent, placement, CounterPlate);
    // Keeps the plate from catching taps meant for what lies behind it.
    face.SetRaycastTarget(false);
    Engine::Transform* f = &face.GetTransform();
    Picture(scene, "CoinIcon", f, Placement::At({0.0f, 0.5f}, {16.0f, 0.0f}, {100.0f, 100.0f}), AssetPaths::Interface::Coin);
    // The coin's middle: its left edge at 16 plus half its width of 100 gives 66.
    Panel(scene, "CoinPoint", f, Placement::At({0.0f, 0.5f}, {66.0f, 0.0f}, {0.0f, 0.0f}));
    // Stretched with the plate. At 330 by 130 the text is 174 wide and runs from 136 to 310,
    // leaving 20 after the coin and 20 at the right.
    Engine::Text& amount = Label(scene, "Amount", f, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {58.0f, 0.0f}, {-156.0f, -20.0f}},
                                 "0", 68, Engine::TextAnchor::MiddleRight);
    face.GetSceneObject().AddComponent<CurrencyControl>()->SetAmountText(&amount);
    return face;
}

} // namespace Zorvex::Project::UI
