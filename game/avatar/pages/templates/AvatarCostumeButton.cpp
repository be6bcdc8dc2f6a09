#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/avatar/pages/templates/AvatarPagesTemplates.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

#include <glm/vec3.hpp>

namespace Zorvex::Project {

namespace {

using UI::Build::Palette;
using UI::Build::Placement;

constexpr Engine::Color Card{0.93f, 0.95f, 1.0f, 1.0f};
constexpr Engine::Color Shadow{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Engine::Color LockedTint{0.60f, 0.64f, 0.74f, 1.0f};
constexpr Engine::Color Grey{0.62f, 0.62f, 0.62f, 1.0f};
constexpr Engine::Color Spinner{0.95f, 0.62f, 0.10f, 1.0f};
constexpr Engine::Color PriceShade{0.11f, 0.16f, 0.30f, 1.0f};

// A point-sized anchor at the content's origin: children lay out by the thumbnail's own local y values.
Placement Origin() { return Placement::At({0.5f, 1.0f}, {0, 0}, {0, 0}); }

} // namespace

// One thumbnail, 300 x 600 in the strip. Its parts sit in a content panel at half scale, laid out in
// the units the thumbnail's animations move them by: y = 0 is the content's top; the card (centred
// at the animations' y, 1100 tall) starts a little above the picture, so a tall hat stays on it; the
// avatar picture stands in the upper part, a shadow at its feet; a locked outfit shows the padlock,
// a smaller picture and the buy button with the coin and the price below it.
Engine::SceneObject& AvatarPagesTemplates::BuildCostumeButton(Engine::Scene& scene) {
    namespace Build = UI::Build;
    Engine::SceneObject& root = Build::Panel(scene, "AvatarCostumeButton", nullptr, Placement::At({0.5f, 0.5f}, {0, 0}, {300, 600}));
    root.AddComponent<Engine::CanvasGroup>();

    Engine::SceneObject& content = Build::Panel(scene, "Content", &root.GetTransform(), Placement::At({0.5f, 1.0f}, {0, -40}, {0, 0}));
    content.GetTransform().SetLocalScale(glm::vec3(0.5f));
    Engine::Transform* c = &content.GetTransform();

    // The card: tapping it selects the outfit.
    Engine::Image& background = Build::Plate(scene, "Background", c, Placement::At({0.5f, 1.0f}, {0, 0}, {560, 1100}), Card);
    Build::RectOf(background.GetSceneObject()).SetPivot({0.5f, 0.5f});
    background.GetTransform().SetLocalPosition({0, AvatarSelectorSingle::BG_DOWN_POSITION, 0});
    Engine::Image& highlight = Build::Plate(scene, "Highlight", &background.GetTransform(), Placement::Inset(-14), Palette::Accent);
    highlight.SetRaycastTarget(false);
    highlight.GetTransform().SetAsFirstSibling();
    highlight.GetSceneObject().SetActive(false);
    auto* select = background.GetSceneObject().AddComponent<Engine::Button>();
    select->SetTargetGraphic(&background);

    // Owned look: the shadow under a full-size picture.
    Engine::SceneObject& owned = Build::Panel(scene, "Owned", c, Origin());
    owned.GetTransform().SetLocalPosition({0, -400, 0});
    Engine::Image& ownedShadow = Build::ImagePanel(scene, "Shadow", &owned.GetTransform(), Placement::Centred({0, 0}, {380, 60}), Shadow);
    ownedShadow.SetRaycastTarget(false);
    ownedShadow.GetTransform().SetLocalPosition({0, AvatarSelectorSingle::OWNED_SHADOW_DOWN_POSITION, 0});

    // Locked look: shadow, buy button with the coin (affordable or not), the price and "BUY".
    Engine::SceneObject& locked = Build::Panel(scene, "Locked", c, Origin());
    locked.GetTransform().SetLocalPosition({0, -280, 0});
    Engine::Image& lockedShadow = Build::ImagePanel(scene, "Shadow", &locked.GetTransform(), Placement::Centred({0, 0}, {300, 50}), Shadow);
    lockedShadow.SetRaycastTarget(false);
    lockedShadow.GetTransform().SetLocalPosition({0, AvatarSelectorSingle::LOCKED_SHADOW_DOWN_POSITION, 0});
    Engine::Button& buy = Build::ButtonPanel(scene, "BuyButton", &locked.GetTransform(), Placement::Centred({0, -330}, {480, 150}), "");
    auto* buyShadow = buy.GetSceneObject().AddComponent<Engine::Shadow>();
    buyShadow->SetEffectDistance({6, -8});
    buyShadow->SetEnabled(false);
    buy.SetInteractable(false);
    Engine::Image& coin = Build::Picture(scene, "CoinActive", &buy.GetTransform(), Placement::Centred({0, 0}, {96, 96}),
                                         AssetPaths::Interface::Coin);
    // Not affordable: a grey coin, and the price's light grey on a dark plate so it still reads.
    Engine::Image& coinGrey = Build::Picture(scene, "CoinInactive", &buy.GetTransform(), Placement::Centred({0, 0}, {96, 96}),
                                             AssetPaths::Interface::Coin, Grey);
    Build::Plate(scene, "PriceShade", &coinGrey.GetTransform(), Placement::Centred({180, -10}, {200, 104}), PriceShade)
        .SetRaycastTarget(false);
    for (Engine::Image* image : {&coin, &coinGrey})
        image->GetTransform().SetLocalPosition(AvatarSelectorSingle::COST_IMAGE_DOWN_POSITION);
    Engine::Text& cost = Build::Label(scene, "Cost", &buy.GetTransform(), Placement::Centred({-10, 0}, {220, 110}), "0", 64,
                                      Engine::TextAnchor::MiddleCenter, AvatarSelectorSingle::COST_TEXT_COLOR_ACTIVE);
    cost.GetTransform().SetLocalPosition({-10, AvatarSelectorSingle::COST_TEXT_DOWN_Y, 0});
    Engine::Text& buyLabel = Build::Label(scene, "Register", &buy.GetTransform(), Placement::Centred({150, 0}, {160, 110}), "BUY", 52,
                                          Engine::TextAnchor::MiddleCenter, Palette::TextDark);
    buyLabel.GetTransform().SetLocalPosition({150, AvatarSelectorSingle::COST_TEXT_DOWN_Y, 0});

    // The picture, shown once its page has rendered it; a spinner until then.
    Engine::SceneObject& loaded = Build::Panel(scene, "Loaded", c, Origin());
    Engine::Image& preview = Build::ImagePanel(scene, "Preview", &loaded.GetTransform(), Placement::Centred({0, 0}, {550, 550}),
                                               Engine::Color::White());
    preview.SetRaycastTarget(false);
    preview.SetPreserveAspect(true);
    preview.GetTransform().SetLocalPosition({AvatarSelectorSingle::OWNED_COSTUME_X, AvatarSelectorSingle::OWNED_COSTUME_DOWN_POSITION, 0});
    // Over the picture, the purchase puff's own little stage, switched on only while it plays.
    Engine::SceneObject& puffView = Build::Panel(scene, "PuffView", &preview.GetTransform(), Placement::Inset(-60));
    puffView.AddComponent<Engine::RawImage>()->SetRaycastTarget(false);
    auto* puffRenderer = puffView.AddComponent<Engine::ObjectRenderer3D>();
    puffRenderer->SetTargetTemplate(Engine::Resources::LoadTemplate(AssetPaths::UI::AvatarPages::PuffAnchor));
    puffRenderer->SetRenderSize(256, 256);
    puffView.SetActive(false);
    Engine::SceneObject& unloaded = Build::Panel(scene, "Unloaded", c, Origin());
    Engine::Image& spinner = Build::ImagePanel(scene, "Spinner", &unloaded.GetTransform(), Placement::Centred({0, -300}, {120, 120}), Spinner);
    spinner.SetRaycastTarget(false);
    Engine::Image& notch = Build::ImagePanel(scene, "Notch", &spinner.GetTransform(), Placement::Centred({0, 40}, {30, 40}), Palette::Panel);
    notch.SetRaycastTarget(false);
    loaded.SetActive(false);

    // Badges above the card: the padlock of a locked outfit, "NEW" on an outfit not seen yet.
    Engine::Image& lock = Build::Picture(scene, "LockIcon", c, Placement::Centred({0, 0}, {120, 120}), AssetPaths::Interface::IconLock,
                                         LockedTint);
    lock.GetTransform().SetLocalPosition({190, AvatarSelectorSingle::ICON_DOWN_POSITION, 0});
    Engine::Image& newIcon = Build::Plate(scene, "NewIcon", c, Placement::Centred({0, 0}, {190, 90}), Palette::Button);
    newIcon.SetRaycastTarget(false);
    newIcon.GetTransform().SetLocalPosition({-170, AvatarSelectorSingle::ICON_DOWN_POSITION, 0});
    Build::Label(scene, "Label", &newIcon.GetTransform(), Placement::Fill(), "NEW", 56, Engine::TextAnchor::MiddleCenter,
                 Build::TextColorOn(Palette::Button));
    newIcon.GetSceneObject().SetActive(false);

    // The purchase puff, played where the picture is.
    Engine::SceneObject& puffObject = scene.CreateObject("CloudPuff");
    puffObject.GetTransform().SetParent(c, false);
    auto* puff = puffObject.AddComponent<Engine::ParticleSystem>();
    puff->playOnAwake = false;
    puff->loop = false;
    puff->duration = 0.6f;
    puff->startLifetime = 1.2f;
    puffObject.SetActive(false);

    auto* selector = root.AddComponent<AvatarSelectorSingle>();
    AvatarSelectorSingle::Parts parts;
    parts.background = &background.GetSceneObject();
    parts.ownedState = &owned;
    parts.ownedStateShadow = &ownedShadow.GetSceneObject();
    parts.lockedState = &locked;
    parts.lockedStateShadow = &lockedShadow.GetSceneObject();
    parts.newIcon = &newIcon.GetSceneObject();
    parts.lockIcon = &lock.GetSceneObject();
    parts.highlightObject = &highlight.GetSceneObject();
    parts.loadedObject = &loaded;
    parts.unloadedObject = &unloaded;
    parts.cloudParticles = puff;
    parts.buyButton = &buy;
    parts.costImageActive = &coin;
    parts.costImageInactive = &coinGrey;
    parts.costumePreview = &preview;
    parts.costText = &cost;
    parts.registerText = &buyLabel;
    parts.loadingIcon = &Build::RectOf(spinner.GetSceneObject());
    parts.selectButton = select;
    selector->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
