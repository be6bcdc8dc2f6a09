/*
 * Builds the camera screen's whole object tree in code and hands the pieces to the
 * PhotoboothCameraSelectScreen component on the root. Two sets of controls share the bottom edge,
 * one for taking the picture and one for reviewing it, and the tree starts in the first state with
 * the second inactive. Siblings are made back to front, so the creation order decides what covers
 * what. The component is added last, when each pointer it is given exists.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"
#include "game/photobooth/capture/PhotoboothCustomPhotoItem.h"
#include "game/photobooth/capture/WebcamTextureHelper.h"
#include "game/photobooth/capture/templates/PhotoboothCaptureTemplates.h"
#include "game/ui/controls/UIButtonShifter.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/widgets/DualIconSwitchHelper.h"

namespace Zorvex::Project {

using UI::Build::Palette;
using UI::Build::Placement;

namespace {

constexpr Engine::Color Bar{0.0f, 0.0f, 0.0f, 0.45f};

// The flash button: two icons, the first (off) shown, each pressed down by the button's shifter.
Engine::Button& FlashButton(Engine::Scene& scene, Engine::Transform* parent, const Placement& placement) {
    Engine::Button& button = UI::Build::ButtonPanel(scene, "FlashButton", parent, placement, "", Palette::ButtonSecondary);
    Engine::Transform* b = &button.GetTransform();
    Engine::Image& off = UI::Build::ImagePanel(scene, "FlashOff", b, Placement::Centred({0, 0}, {240, 110}), Palette::PanelLight);
    // Taps have to reach the button underneath, so neither icon may catch them.
    off.SetRaycastTarget(false);
    UI::Build::Label(scene, "Label", &off.GetTransform(), Placement::Fill(), "FLASH OFF", 44);
    Engine::Image& on = UI::Build::ImagePanel(scene, "FlashOn", b, Placement::Centred({0, 0}, {240, 110}), Palette::Accent);
    on.SetRaycastTarget(false);
    UI::Build::Label(scene, "Label", &on.GetTransform(), Placement::Fill(), "FLASH ON", 44, Engine::TextAnchor::MiddleCenter,
                     Palette::TextDark);
    // Both icons lie on the same spot, so one has to start inactive; the shifter below is given
    // the same icon that is left visible here.
    on.GetSceneObject().SetActive(false);
    auto* shifter = button.GetSceneObject().AddComponent<UIButtonShifter>();
    shifter->SetIcon(&off.GetTransform());
    auto* icons = button.GetSceneObject().AddComponent<DualIconSwitchHelper>();
    // The helper gets the shifter along with both icons, so the shifter has to be added first.
    icons->SetParts(&off, &on, shifter);
    return button;
}

} // namespace

Engine::SceneObject& PhotoboothCaptureTemplates::BuildPhotoboothCameraSelectScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "PhotoboothCameraSelectScreen");
    Engine::Transform* r = &root.GetTransform();

    Engine::Image& backdrop = UI::Build::ImagePanel(scene, "Backdrop", r, Placement::Fill(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    backdrop.SetRaycastTarget(false);
    // Seen only while no preview covers it: before the camera starts, or on a device without one.
    Engine::Text& status = UI::Build::Label(scene, "CameraStatus", r, Placement::Centred({0, 200}, {1300, 300}),
                                            std::string(PhotoboothCameraSelectScreen::WaitingText), 64);

    // The live preview covers the screen, cut to the camera's aspect.
    Engine::SceneObject& preview = UI::Build::Panel(scene, "CameraPreview", r, Placement::Fill());
    // Starts disabled, because a RawImage with no camera frame in it would still cover the status
    // text behind it.
    auto* raw = preview.AddComponent<Engine::RawImage>();
    raw->SetRaycastTarget(false);
    raw->SetEnabled(false);
    auto* previewFitter = preview.AddComponent<Engine::AspectRatioFitter>();
    // EnvelopeParent grows the preview until it covers its parent on both axes. With a parent of
    // 1536 x 2048 and an aspect of 1.5 it becomes 3072 x 2048, and 768 units spill over on each
    // side.
    previewFitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    auto* camera = preview.AddComponent<WebcamTextureHelper>();
    camera->SetParts(raw, previewFitter);

    // The picture under review: dragged and pinched, always covering the screen.
    Engine::Image& picture = UI::Build::ImagePanel(scene, "Picture", r, Placement::Fill(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The picture has a fitter of its own, since its aspect can differ from that of the live
    // preview.
    auto* pictureFitter = picture.GetSceneObject().AddComponent<Engine::AspectRatioFitter>();
    pictureFitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    picture.GetSceneObject().AddComponent<PhotoboothCustomPhotoItem>();
    // Inactive at first, otherwise this blank white image would hide the live preview made before
    // it.
    picture.GetSceneObject().SetActive(false);

    Engine::SceneObject& main = UI::Build::Panel(scene, "MainButtonHolder", r, Placement::At({0.5f, 1.0f}, {0, -60}, {1200, 140}));
    UI::Build::Label(scene, "Title", &main.GetTransform(), Placement::Fill(), "PHOTO BOOTH", 90);

    // Across the 1536 units of the bar, Flip takes 60 to 360, Shutter 558 to 978 and Flash 1176 to
    // 1476, which leaves equal gaps of 198. A change to one width or margin breaks that symmetry.
    Engine::Image& cameraBar = UI::Build::ImagePanel(scene, "CameraButtonHolder", r, Placement::At({0.5f, 0.0f}, {0, 0}, {1536, 380}), Bar);
    Engine::Transform* cb = &cameraBar.GetTransform();
    Engine::Button& flip = UI::Build::ButtonPanel(scene, "FlipButton", cb, Placement::At({0.0f, 0.5f}, {60, 0}, {300, 180}), "FLIP",
                                                  Palette::ButtonSecondary);
    Engine::Button& shutter = UI::Build::ButtonPanel(scene, "ShutterButton", cb, Placement::Centred({0, 0}, {420, 260}), "SNAP",
                                                     Palette::Button, 80);
    Engine::Button& flash = FlashButton(scene, cb, Placement::At({1.0f, 0.5f}, {-60, 0}, {300, 180}));

    Engine::Button& cancel = UI::Build::ButtonPanel(scene, "CancelButton", r, Placement::At({0.0f, 1.0f}, {40, -40}, {320, 140}),
                                                    "CANCEL", Palette::ButtonSecondary);
    // Retry carries the same shortcut, but its bar starts inactive, so on opening Cancel is the
    // visible button that answers to it.
    cancel.AddShortcut(UI::Build::BackShortcut);

    // Sits on the same bottom edge as the camera bar and is 100 units taller, to make room for the
    // hint: the buttons fill heights 60 to 280 and the hint 370 to 460.
    Engine::Image& reviewBar = UI::Build::ImagePanel(scene, "PostCameraButtonHolder", r,
                                                     Placement::At({0.5f, 0.0f}, {0, 0}, {1536, 480}), Bar);
    Engine::Transform* rb = &reviewBar.GetTransform();
    Engine::Text& hint = UI::Build::Label(scene, "Hint", rb, Placement::At({0.5f, 1.0f}, {0, -20}, {1400, 90}),
                                          "Drag and pinch to frame your photo", 50);
    Engine::Button& retry = UI::Build::ButtonPanel(scene, "RetryButton", rb, Placement::At({0.0f, 0.0f}, {80, 60}, {520, 220}), "RETRY",
                                                   Palette::ButtonSecondary, 64);
    retry.AddShortcut(UI::Build::BackShortcut);
    Engine::Button& accept = UI::Build::ButtonPanel(scene, "AcceptButton", rb, Placement::At({1.0f, 0.0f}, {-80, 60}, {520, 220}),
                                                    "USE IT!", Palette::Button, 64);
    reviewBar.GetSceneObject().SetActive(false);

    auto* screen = root.AddComponent<PhotoboothCameraSelectScreen>();
    PhotoboothCameraSelectScreen::Parts parts;
    parts.cameraButtonHolder = &cameraBar.GetSceneObject();
    parts.mainButtonHolder = &main;
    parts.postCameraButtonHolder = &reviewBar.GetSceneObject();
    parts.cameraAcceptButton = &shutter;
    parts.cameraCancelButton = &cancel;
    parts.cameraFlipCameraButton = &flip;
    parts.cameraFlashButton = &flash;
    parts.postCameraAcceptButton = &accept;
    parts.postCameraDenyButton = &retry;
    // The part called bg is the picture under review, not the black Backdrop, and the fitter below
    // is the picture's. The preview's fitter is passed on only through the camera helper.
    parts.bg = &picture;
    parts.fitter = pictureFitter;
    parts.cameraHelper = camera;
    screen->SetParts(parts);
    screen->SetStatusText(&status);
    // The first list holds the buttons, the second the plain graphics: both bars and the hint.
    // Title, status text, preview and picture are in neither, so a new control laid over the
    // picture needs an entry here to be treated like the others.
    screen->SetHiddenWhileCapturing({&shutter, &cancel, &flip, &flash, &accept, &retry}, {&cameraBar, &reviewBar, &hint});
    return root;
}

} // namespace Zorvex::Project
