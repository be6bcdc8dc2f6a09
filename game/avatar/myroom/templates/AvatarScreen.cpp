#include "game/avatar/myroom/templates/AvatarScreenBuild.h"

#include "engine/core/Template.h"
#include "engine/resources/Resources.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/animation/ScreenAnimationData.h"
#include "game/avatar/myroom/AvatarScreen.h"
#include "game/avatar/pages/AvatarPage.h"
#include "game/data/constants/AssetPaths.h"
#include "game/avatar/room/AvatarInteractor.h"
#include "game/avatar/room/AvatarRoom.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/avatar/screenshot/AvatarScreenshot.h"
#include "game/avatar/themes/AvatarRoomThemeImage.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/home/templates/VIPCheckinButtonPiece.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/widgets/PageScroll.h"

namespace Zorvex::Project::MyRoomBuild {

using UI::Build::Palette;
using UI::Build::Placement;

namespace {

// The strip of thumbnails along the bottom, the room above it.
constexpr float StripAreaHeight = 470.0f;
constexpr float StripAreaBottom = 10.0f;
constexpr float TopRowY = -40.0f;
constexpr float ThumbnailHeight = 700.0f;
// Above the screen's middle: the mystery box, its callout and the coin button of development builds.
constexpr float LootBoxY = 230.0f;
constexpr glm::vec2 TopButtonSize{260.0f, 120.0f};
constexpr int ThumbnailRenderSize = 512;
constexpr std::string_view MyRoomAnimations = "ScreenAnimations/MyRoom";
constexpr Engine::Color Grey{0.62f, 0.62f, 0.64f, 1.0f};
constexpr Engine::Color PriceShade{0.11f, 0.16f, 0.30f, 1.0f};

// A price's coin: gold while the balance covers the price; grey while it does not, the price then
// standing on a dark plate so its light grey reads.
Engine::Image& Coin(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, bool affordable) {
    Engine::Image& coin = UI::Build::Picture(scene, name, parent, Placement::At({0.0f, 0.5f}, {20.0f, 0.0f}, {76.0f, 76.0f}),
                                             AssetPaths::Interface::Coin, affordable ? Palette::Untinted : Grey);
    if (!affordable)
        UI::Build::Plate(scene, "PriceShade", &coin.GetTransform(), Placement::At({0.0f, 0.5f}, {68.0f, 0.0f}, {150.0f, 80.0f}),
                         PriceShade)
            .SetRaycastTarget(false);
    return coin;
}

// A speech bubble that points at a control; hidden until its hint is due.
Engine::SceneObject& Callout(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Placement& placement,
                             const std::string& text) {
    Engine::Image& bubble = UI::Build::Plate(scene, name, parent, placement, Palette::Accent);
    bubble.SetRaycastTarget(false);
    UI::Build::Label(scene, "Label", &bubble.GetTransform(), Placement::Inset(12.0f), text, 40, Engine::TextAnchor::MiddleCenter,
                     Palette::TextDark);
    bubble.GetSceneObject().SetActive(false);
    return bubble.GetSceneObject();
}

Engine::ParticleSystem& Sparkles(Engine::Scene& scene, const std::string& name, Engine::Transform* parent) {
    Engine::SceneObject& holder = scene.CreateObject(name, parent);
    auto* particles = holder.AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 0.6f;
    particles->startLifetime = 0.8f;
    particles->startSize = 0.15f;
    particles->startSpeed = 2.0f;
    particles->rateOverTime = Engine::ParticleCurve{40.0f};
    return *particles;
}

} // namespace

Engine::SceneObject& BuildAvatarScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "AvatarScreen");
    Engine::Transform* r = &root.GetTransform();
    AvatarScreen::Parts parts;
    AvatarInteractor* interactor = nullptr;

    // The room fills the screen behind the controls, down to the strip: the theme's picture, and over
    // it the room view (the suite and the avatar, which a drag turns and a tap makes react).
    Engine::SceneObject& roomArea = UI::Build::Panel(scene, "Room", r, Placement::Fill());
    Engine::Transform* ra = &roomArea.GetTransform();
    Engine::Image& backdrop = UI::Build::ImagePanel(scene, "RoomBackground", ra, Placement::Fill(), Palette::PanelLight);
    backdrop.SetRaycastTarget(false);
    backdrop.GetSceneObject().AddComponent<AvatarRoomThemeImage>()->imageType = AvatarRoomThemeImage::ImageType::RoomBG;
    AvatarRoom& room = AvatarRoomTemplates::BuildRoomView(
        scene, ra, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, StripAreaHeight * 0.5f}, {0.0f, -StripAreaHeight}});
    parts.avatarRoom = &room;
    interactor = room.GetSceneObject().GetComponent<AvatarInteractor>();

    parts.particles.push_back(&Sparkles(scene, "ChangeSparkles", ra));
    parts.cloudParticles = &Sparkles(scene, "Clouds", ra);

    Engine::SceneObject& ui = UI::Build::Panel(scene, "UI", r, Placement::Fill());
    Engine::Transform* u = &ui.GetTransform();
    parts.ui = &ui;

    // Top row: back and settings on the left, the coins and the daily reward in the middle, the room
    // theme and the photo on the right.
    parts.backButton = &UI::Build::ButtonPanel(scene, "Back", u, Placement::At({0, 1}, {40, TopRowY}, TopButtonSize), "BACK",
                                              Palette::ButtonSecondary);
    parts.settingsButton = &UI::Build::ButtonPanel(scene, "SettingsButton", u, Placement::At({0, 1}, {330, TopRowY}, {300, 120}),
                                                  "SETTINGS", Palette::ButtonSecondary, 44);
    Engine::Image& coins = UI::BuildCoinCounter(scene, "Coins", u, Placement::At({0, 1}, {660, TopRowY}, {300, 120}));
    parts.coinsCounter = &coins.GetSceneObject();
    parts.vipButton = &UI::BuildVIPCheckinButton(scene, u, Placement::At({0, 1}, {990, TopRowY}, {400, 130}));
    parts.themeButton = &UI::Build::ButtonPanel(scene, "ThemeButton", u, Placement::At({1, 1}, {-40, TopRowY}, {300, 120}), "MY ROOM",
                                               Palette::Button, 44);
    parts.avatarScreenshotButton = &UI::Build::ButtonPanel(scene, "ScreenshotButton", u,
                                                          Placement::At({1, 1}, {-370, TopRowY}, {250, 120}), "PHOTO",
                                                          Palette::ButtonSecondary, 44);
    parts.avatarThemeCallout = &Callout(scene, "ThemeCallout", u, Placement::At({1, 1}, {-40, -190}, {520, 120}),
                                        "CHANGE YOUR ROOM HERE!");

    // The mystery box on the room's right wall, clear of the raised thumbnails, its price under its
    // name. The price is the button's first text (the screen writes it); the name is drawn over it.
    Engine::Button& lootBox = UI::Build::ButtonPanel(scene, "LootBoxButton", u, Placement::At({1, 0.5f}, {-40, LootBoxY}, {300, 260}),
                                                     "", Palette::Button);
    Engine::Image& price = UI::Build::Plate(scene, "Price", &lootBox.GetTransform(), Placement::At({0.5f, 0}, {0, 24}, {250, 96}),
                                            Palette::Text);
    price.SetRaycastTarget(false);
    parts.costImageActive = &Coin(scene, "CoinActive", &price.GetTransform(), true);
    parts.costImageInactive = &Coin(scene, "CoinInactive", &price.GetTransform(), false);
    UI::Build::Label(scene, "Cost", &price.GetTransform(), Placement::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {140.0f, 80.0f}), "100", 56,
                     Engine::TextAnchor::MiddleRight, Palette::TextDark);
    UI::Build::Label(scene, "Title", &lootBox.GetTransform(), Placement::At({0.5f, 1}, {0, -20}, {280, 130}), "MYSTERY BOX", 46,
                     Engine::TextAnchor::MiddleCenter, Palette::TextDark);
    parts.lootBoxButton = &lootBox;
    parts.lootboxCallout = &Callout(scene, "LootboxCallout", u, Placement::At({1, 0.5f}, {-360, LootBoxY + 60}, {460, 130}),
                                    "TRY THE MYSTERY BOX!");
    parts.ftuxLootboxHighlightObjects.push_back(&lootBox.GetSceneObject());
    parts.ftuxLootboxHighlightObjects.push_back(parts.lootboxCallout);
    parts.ftuxLootboxHighlightObjects.push_back(&coins.GetSceneObject());

    // Development builds: coins for testing the shop.
    parts.devCoinButton = &UI::Build::ButtonPanel(scene, "DevCoinButton", u, Placement::At({0, 0.5f}, {40, LootBoxY}, {240, 110}),
                                                 "+100", Palette::PanelLight, 44);

    // The strip: a full-width band that takes the swipes, the strip itself centred in it (its width
    // is a page's, set by the screen), and the fade bounds on either side of the shown page.
    Engine::Image& band = UI::Build::ImagePanel(scene, "CostumeArea", u,
                                                {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, StripAreaBottom}, {0.0f, StripAreaHeight}},
                                                Engine::Color{0.11f, 0.16f, 0.30f, 0.55f});
    // The theme's tile picture; it also gives the thumbnails their background colour.
    band.GetSceneObject().AddComponent<AvatarRoomThemeImage>()->imageType = AvatarRoomThemeImage::ImageType::TileBG;
    // The thumbnails stand on the band's floor and rise above it into the room's.
    Engine::SceneObject& strip = UI::Build::Panel(scene, "CostumeStrip", &band.GetTransform(),
                                                  Placement::At({0.5f, 0.0f}, {0.0f, 0.0f}, {1500.0f, ThumbnailHeight}));
    auto* layout = strip.AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(Engine::TextAnchor::LowerLeft);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    parts.costumeButtonsParent = &UI::Build::RectOf(strip);
    auto* pager = band.GetSceneObject().AddComponent<PageScroll>();
    pager->SetScrollContent(parts.costumeButtonsParent);
    parts.costumeScroll = pager;
    const auto fader = [&](const std::string& name) {
        return &UI::Build::Panel(scene, name, &band.GetTransform(), Placement::Centred({0.0f, 0.0f}, {0.0f, 0.0f}));
    };
    parts.leftOutsideCostumeFader = fader("LeftOutsideFader");
    parts.leftInsideCostumeFader = fader("LeftInsideFader");
    parts.rightInsideCostumeFader = fader("RightInsideFader");
    parts.rightOutsideCostumeFader = fader("RightOutsideFader");

    // The thumbnail template (kept inactive) and the one renderer that draws every thumbnail.
    Engine::SceneObject& thumbnails = UI::Build::Panel(scene, "Thumbnails", r, Placement::Centred({0, 0}, {0, 0}));
    // Made from its template, as the pages copy it.
    if (Engine::SceneObject* thumbnail = scene.Instantiate(Engine::Resources::LoadTemplate(AssetPaths::UI::AvatarPages::CostumeButton),
                                                           &thumbnails.GetTransform())) {
        thumbnail->SetActive(false);
        parts.costumeButtonTemplate = thumbnail;
    }
    Engine::SceneObject& rendererObject = UI::Build::Panel(scene, "ThumbnailRenderer", &thumbnails.GetTransform(),
                                                           Placement::Centred({0, 0}, {0, 0}));
    auto* renderer = rendererObject.AddComponent<Engine::ObjectRenderer3D>();
    renderer->SetTargetTemplate(Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath));
    renderer->SetRenderSize(ThumbnailRenderSize, ThumbnailRenderSize);
    renderer->SetRenderLayer(AvatarCustom::AVATAR_CREATOR_LAYER_INDEX);
    AvatarPage::FrameThumbnailRenderer(*renderer);
    // The pages pose the thumbnail avatar through the player beside the renderer.
    rendererObject.AddComponent<PlayAvatarAnimation>();
    parts.buttonAvatar = renderer;

    // The screen's own animation player for the room's avatar, and the camera of the photo button
    // (it hides the controls while it takes the picture, behind a white flash).
    auto* animation = root.AddComponent<PlayAvatarAnimation>();
    animation->SetScreenAnimationData(ScreenAnimationData::Load(MyRoomAnimations));
    animation->SetAutoPlay(true);
    parts.avatarAnimation = animation;
    Engine::Image& flash = UI::Build::ImagePanel(scene, "Flash", r, Placement::Fill(), Engine::Color::White());
    flash.SetRaycastTarget(false);
    flash.GetSceneObject().SetActive(false);
    auto* camera = root.AddComponent<AvatarScreenshot>();
    camera->SetHiddenObjects({&ui});
    camera->SetCoverObjects({&flash.GetSceneObject()});

    auto* screen = root.AddComponent<AvatarScreen>();
    screen->SetParts(parts);
    if (interactor) interactor->OnClick += {screen, &AvatarScreen::PlayEasterEggAnimation};
    return root;
}

} // namespace Zorvex::Project::MyRoomBuild
