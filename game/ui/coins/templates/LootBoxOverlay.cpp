/*
 * Builds the loot box overlay's object tree in code: a backdrop, rays and a crate, then a price
 * button and a close button, all under one view root. The view component goes onto that root after
 * the tree exists, because it is handed pointers to the finished pieces. The two buttons are wired
 * last, since their listeners need both the view and its parts.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/LootBoxOverlay.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

namespace {

constexpr Engine::Color BoxColour{0.80f, 0.42f, 0.14f, 1.0f};
constexpr Engine::Color LidColour{0.92f, 0.55f, 0.20f, 1.0f};
constexpr Engine::Color BandColour{0.96f, 0.77f, 0.19f, 1.0f};
constexpr Engine::Color RaysColour{1.0f, 0.92f, 0.45f, 0.35f};

} // namespace

Engine::SceneObject& BuildLootBoxOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "LootBoxOverlay");
    Engine::Transform* parent = &root.GetTransform();
    Build::ImagePanel(scene, "Backdrop", parent, Build::Placement::Fill(), Build::Palette::Backdrop);

    // Wider than the crate so that it shows around it: 1000 against 560, both centred on x = 0,
    // leaves 220 units on either side of the crate's body.
    Engine::Image& rays = Build::Picture(scene, "Rays", parent, Build::Placement::Centred({0, 120}, {1000, 1000}),
                                         AssetPaths::Interface::IconStar, RaysColour);
    // The box: a crate with a lid and a gold band, a big question mark on its front.
    Engine::Image& render = Build::Plate(scene, "LootboxRender", parent, Build::Placement::Centred({0, 90}, {560, 500}), BoxColour);
    // The crate, its lid and its band are decoration, so they are taken out of tap hit testing;
    // buying goes through the price button.
    render.SetRaycastTarget(false);
    // Lid, band and question mark are children of the crate, not of the root, so moving or scaling
    // the crate carries them along.
    Build::Plate(scene, "Lid", &render.GetTransform(), Build::Placement::At({0.5f, 1.0f}, {0, 70}, {620, 150}), LidColour)
        .SetRaycastTarget(false);
    Build::Plate(scene, "Band", &render.GetTransform(), {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0, -40}, {0, 50}}, BandColour)
        .SetRaycastTarget(false);
    Build::Label(scene, "Question", &render.GetTransform(), Build::Placement::Centred({0, -50}, {400, 360}), "?", 260,
                 Engine::TextAnchor::MiddleCenter, Build::Palette::Text);

    // The price tag is the buy button: a coin and the price.
    Engine::Button& buy = Build::ButtonPanel(scene, "PurchasePrice", parent, Build::Placement::Centred({0, -460}, {460, 170}), "");
    Build::Picture(scene, "CoinIcon", &buy.GetTransform(), Build::Placement::At({0.0f, 0.5f}, {40.0f, 4.0f}, {120.0f, 120.0f}),
                   AssetPaths::Interface::Coin);
    Engine::Text& price = Build::Label(scene, "Price", &buy.GetTransform(),
                                       Build::Placement::At({1.0f, 0.5f}, {-50.0f, 4.0f}, {260.0f, 140.0f}), "100", 96,
                                       Engine::TextAnchor::MiddleRight, Build::TextColorOn(Build::Palette::Button));

    Engine::Button& close = Build::CloseButton(scene, parent, Build::Placement::At({1.0f, 1.0f}, {-60.0f, -60.0f}, {150.0f, 150.0f}),
                                               "CloseButton", Build::Palette::ButtonSecondary);

    auto* view = root.AddComponent<LootBoxOverlay>();
    LootBoxOverlay::Parts parts;
    parts.purchasePrice = &buy.GetSceneObject();
    parts.lootboxRender = &render;
    parts.rays = &rays;
    parts.lootboxPrice = &price;
    parts.closeButton = &close;
    // The same two objects the view already holds as its crate and its buy button, here as whole
    // scene objects.
    parts.ftuxLootboxHighlightObjects = {&render.GetSceneObject(), &buy.GetSceneObject()};
    parts.lootboxTemplate = Engine::Resources::Load<Engine::Template>(CoinsTemplates::LootBoxPath);
    // The parts go in before the listeners below, so a click cannot reach a view that has no parts
    // yet.
    view->SetParts(parts);
    buy.OnClick().AddPersistentListener({view, &LootBoxOverlay::ConfirmClick});
    close.OnClick().AddPersistentListener({view, &LootBoxOverlay::CloseClick});
    return root;
}

} // namespace Zorvex::Project::UI
