/*
 * Builds the completion screen's tree and collects the widgets in a Parts struct, which it hands
 * to the PhotoboothCompleteScreen component at the end. The positions and alphas set here are the
 * starting points of that screen's animations: it moves the banner and the coins to offset zero
 * and fades the coins in from nothing. Moving an element here therefore changes how far it
 * travels, not where it ends.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"
#include "game/data/constants/CurrencyConstants.h"
#include "game/photobooth/complete/PhotoboothCompleteScreen.h"
#include "game/photobooth/complete/templates/PhotoboothCompleteTemplates.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

// The saved creation in a white-edged frame in the upper middle of the portrait screen (1536 x
// 2048 reference), the restart button below it. The banner waits above the top edge and slides
// down onto it; the bonus coins rise from below the frame to the banner's place; the error line
// takes the frame's middle when nothing could be saved.
Engine::SceneObject& PhotoboothCompleteTemplates::BuildPhotoboothCompleteScreen(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root = ViewRoot(scene, "PhotoboothCompleteScreen");
    Engine::Transform* top = &root.GetTransform();
    (void)ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Backdrop);
    PhotoboothCompleteScreen::Parts parts;

    // Centred 120 above the middle, the area spans heights 434 to 1854 of 2048, clear of the
    // restart button, which ends at 260.
    Engine::SceneObject& area = Panel(scene, "PhotoArea", top, Placement::Centred({0, 120}, {1200, 1420}));
    Engine::SceneObject& frame = Panel(scene, "Frame", &area.GetTransform(), Placement::Fill());
    // The fitter sits on the frame and not on the area, so the area stays the fixed limit. An
    // aspect of 0.75 gives a frame of 1065 x 1420, one of 1.5 gives 1200 x 800.
    auto* fitter = frame.AddComponent<Engine::AspectRatioFitter>();
    fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
    // The negative inset pushes the backing 24 units past the frame on each side, which makes the
    // white edge. It is made before the photo so that it lies behind it, and as the frame's child
    // it follows the frame's size.
    Engine::Image& backing = ImagePanel(scene, "Backing", &frame.GetTransform(), Placement::Inset(-24), Engine::Color::White());
    backing.SetRaycastTarget(false);
    Engine::Image& photo = ImagePanel(scene, "Photo", &frame.GetTransform(), Placement::Fill(), Engine::Color::White());
    photo.SetRaycastTarget(false);
    Engine::Image& placeholder = ImagePanel(scene, "DefaultPhoto", &frame.GetTransform(), Placement::Fill(), Palette::PanelLight);
    placeholder.SetRaycastTarget(false);
    placeholder.GetSceneObject().SetActive(false);
    auto* updater = frame.AddComponent<PhotoboothCustomPhotoUpdater>();
    updater->SetPhotoImage(&photo);
    updater->SetBackground(&backing.GetSceneObject());
    updater->SetFitter(fitter);
    updater->SetDefaultPhoto(&placeholder.GetSceneObject());
    parts.photo = updater;

    parts.restartFlowButton = &ButtonPanel(scene, "RestartButton", top, Placement::At({0.5f, 0}, {0, 90}, {640, 170}), "NEW PHOTO");

    // Its lower edge waits 160 above the screen, 420 minus its height of 260. An offset below 260
    // would let it show before its slide.
    Engine::Image& banner = ImagePanel(scene, "Banner", top, Placement::At({0.5f, 1}, {0, 420}, {1400, 260}), Palette::Button);
    banner.SetRaycastTarget(false);
    parts.banner = &banner.GetSceneObject();
    // One group on the banner fades panel and text together.
    parts.bannerCanvasGroup = banner.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    Engine::Text& bannerText = Label(scene, "BannerText", &banner.GetTransform(), Placement::Fill(), "PHOTO SAVED!", 96,
                                     Engine::TextAnchor::MiddleCenter, Palette::TextDark);
    parts.bannerText = &RectOf(bannerText.GetSceneObject());

    Engine::SceneObject& coins = Panel(scene, "BonusCoins", top, Placement::At({0.5f, 1}, {0, -1500}, {560, 180}));
    parts.bonusCoinsObject = coins.AddComponent<Engine::CanvasGroup>();
    // Keeps the coins invisible until their step, even though the object is active.
    parts.bonusCoinsObject->SetAlpha(0.0f);
    Engine::Image& coin = ImagePanel(scene, "Coin", &coins.GetTransform(), Placement::At({0, 0.5f}, {0, 0}, {160, 160}),
                                     {1.0f, 0.8f, 0.15f, 1.0f});
    coin.SetRaycastTarget(false);
    parts.coinShadow = coin.GetSceneObject().AddComponent<Engine::Shadow>();
    Engine::Text& amount = Label(scene, "CoinsToAdd", &coins.GetTransform(), Placement::At({1, 0.5f}, {0, 0}, {380, 160}), "+0", 96);
    parts.coinsToAddText = &amount;
    parts.textShadow = amount.GetSceneObject().AddComponent<Engine::Shadow>();
    // The shadows start clear because the screen raises their alpha on its own, up to 0.2,
    // alongside the group's fade.
    for (Engine::Shadow* shadow : {parts.coinShadow, parts.textShadow}) shadow->SetEffectColor({0.0f, 0.0f, 0.0f, 0.0f});
    // Replaces the struct's default; the screen uses this one value both for the "+n" text and for
    // the payment.
    parts.coinsOnCompletePhoto = CurrencyConstants::PhotoboothCreation;

    // Shares the photo area's centre and is made after it, so it lies on top. It is built active
    // and OnViewCreate hides it.
    Engine::Text& error = Label(scene, "SaveError", top, Placement::Centred({0, 120}, {1300, 200}),
                                "Your photo could not be saved.", 60, Engine::TextAnchor::MiddleCenter, {1.0f, 0.35f, 0.35f, 1.0f});
    parts.errorObject = &error.GetSceneObject();
    parts.errorText = &error;

    root.AddComponent<PhotoboothCompleteScreen>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project
