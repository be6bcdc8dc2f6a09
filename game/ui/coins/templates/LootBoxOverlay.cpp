#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/ui/coins/LootBoxOverlay.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

namespace {

constexpr Engine::Color BoxColour{0.55f, 0.32f, 0.12f, 1.0f};
constexpr Engine::Color RaysColour{1.0f, 0.92f, 0.45f, 0.35f};

} // namespace

Engine::SceneObject& BuildLootBoxOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "LootBoxOverlay");
    Engine::Transform* parent = &root.GetTransform();
    Build::ImagePanel(scene, "Backdrop", parent, Build::Placement::Fill(), Build::Palette::Backdrop);

    Engine::Image& rays = Build::ImagePanel(scene, "Rays", parent, Build::Placement::Centred({0, 120}, {1000, 1000}), RaysColour);
    rays.SetRaycastTarget(false);
    Engine::Image& render = Build::ImagePanel(scene, "LootboxRender", parent, Build::Placement::Centred({0, 120}, {560, 560}),
                                              BoxColour);
    render.SetRaycastTarget(false);
    Build::Label(scene, "Question", &render.GetTransform(), Build::Placement::Fill(), "?", 280);

    // The price tag is the buy button: a coin and the price.
    Engine::Button& buy = Build::ButtonPanel(scene, "PurchasePrice", parent, Build::Placement::Centred({0, -460}, {460, 170}), "");
    Engine::Image& coin = Build::ImagePanel(scene, "CoinIcon", &buy.GetTransform(),
                                            Build::Placement::At({0.0f, 0.5f}, {40.0f, 0.0f}, {110.0f, 110.0f}),
                                            Build::Palette::Accent);
    coin.SetRaycastTarget(false);
    Engine::Text& price = Build::Label(scene, "Price", &buy.GetTransform(),
                                       Build::Placement::At({1.0f, 0.5f}, {-40.0f, 0.0f}, {260.0f, 140.0f}), "100", 96,
                                       Engine::TextAnchor::MiddleRight, Build::Palette::TextDark);

    Engine::Button& close = Build::ButtonPanel(scene, "CloseButton", parent,
                                               Build::Placement::At({1.0f, 1.0f}, {-60.0f, -60.0f}, {150.0f, 150.0f}), "X",
                                               Build::Palette::ButtonSecondary, 80);

    auto* view = root.AddComponent<LootBoxOverlay>();
    LootBoxOverlay::Parts parts;
    parts.purchasePrice = &buy.GetSceneObject();
    parts.lootboxRender = &render;
    parts.rays = &rays;
    parts.lootboxPrice = &price;
    parts.closeButton = &close;
    parts.ftuxLootboxHighlightObjects = {&render.GetSceneObject(), &buy.GetSceneObject()};
    parts.lootboxTemplate = Engine::Resources::Load<Engine::Template>(CoinsTemplates::LootBoxPath);
    view->SetParts(parts);
    buy.OnClick().AddPersistentListener({view, &LootBoxOverlay::ConfirmClick});
    close.OnClick().AddPersistentListener({view, &LootBoxOverlay::CloseClick});
    return root;
}

} // namespace Zorvex::Project::UI
