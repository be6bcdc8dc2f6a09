/*
 * Runs the photo booth's picture step, from live camera or album picture to the framed result.
 * Init picks the entrance: the live camera, whose photo arrives through PhotoCapturedCallback and
 * is picked up by WaitForPhoto, or a ready sprite that goes straight to review. In review the
 * player drags and zooms the picture, then accepts it or goes back. Accepting reads the screen
 * itself and hands that image to the background screen. The _leaving flag marks that the player is
 * on the way out, and two running flags keep the analytics events paired.
 */
#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/image/TextureScale.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"
#include "game/ui/controls/UIButtonShifter.h"
#include "game/ui/widgets/DualIconSwitchHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Zorvex::Project {

namespace {

constexpr std::string_view ClassTag = "[PhotoboothCameraSelectScreen]";
// Desktop stand-in for the pinch: zoom per notch of the mouse wheel.
constexpr float WheelZoomStep = 0.1f;

// Null is accepted, so callers can pass parts that are not set.
void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, not just the component.
void SetShown(const Engine::Component* component, bool shown) {
    if (component) component->GetSceneObject().SetActive(shown);
}

// Pushes the template on "Screens"; false (logged) when the stack or the template is missing.
bool PushScreen(std::string_view path) {
    // Each step is looked up only if the one before it was found, so a missing controller ends in
    // the warning below.
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(path) : nullptr;
    if (!screens || !source) {
        Engine::Log::Warning(fmt::format("{} cannot show {}", ClassTag, path));
        return false;
    }
    return screens->Push(source) != nullptr;
}

Tandrel::PrefsManager* Prefs() {
    const GameController* root = GameController::Instance();
    return root ? root->PrefsManager() : nullptr;
}

} // namespace

// ---- template settings ----

void PhotoboothCameraSelectScreen::SetParts(const Parts& parts) {
    // The parts must be set before OnViewCreate, which attaches its listeners to the buttons it
    // finds at that moment.
    _cameraButtonHolder = parts.cameraButtonHolder;
    _mainButtonHolder = parts.mainButtonHolder;
    _postCameraButtonHolder = parts.postCameraButtonHolder;
    _cameraAcceptButton = parts.cameraAcceptButton;
    _cameraCancelButton = parts.cameraCancelButton;
    _cameraFlipCameraButton = parts.cameraFlipCameraButton;
    _cameraFlashButton = parts.cameraFlashButton;
    _postCameraAcceptButton = parts.postCameraAcceptButton;
    _postCameraDenyButton = parts.postCameraDenyButton;
    _bg = parts.bg;
    _fitter = parts.fitter;
    _cameraHelper = parts.cameraHelper;
}

void PhotoboothCameraSelectScreen::SetHiddenWhileCapturing(std::vector<Engine::Selectable*> buttons,
                                                           std::vector<Engine::Graphic*> ui) {
    // These are the controls that UIEnabler switches, so whatever must not appear in the captured
    // picture belongs in one of the two lists.
    _buttons.assign(buttons.begin(), buttons.end());
    _ui.assign(ui.begin(), ui.end());
}

// ---- lifecycle ----

void PhotoboothCameraSelectScreen::OnViewCreate() {
    if (Engine::Button* b = _cameraAcceptButton.Get()) b->OnClick().AddListener({this, &PhotoboothCameraSelectScreen::OnCameraAcceptClicked});
    if (Engine::Button* b = _cameraCancelButton.Get()) b->OnClick().AddListener({this, &PhotoboothCameraSelectScreen::OnCameraCancelClicked});
    if (Engine::Button* b = _cameraFlipCameraButton.Get()) b->OnClick().AddListener({this, &PhotoboothCameraSelectScreen::OnCameraFlipClicked});
    if (Engine::Button* b = _cameraFlashButton.Get()) b->OnClick().AddListener({this, &PhotoboothCameraSelectScreen::OnCameraFlashClicked});
    if (Engine::Button* b = _postCameraAcceptButton.Get())
        b->OnClick().AddListener({this, &PhotoboothCameraSelectScreen::OnPostCameraAcceptClicked});
    if (Engine::Button* b = _postCameraDenyButton.Get())
        b->OnClick().AddListener({this, &PhotoboothCameraSelectScreen::OnPostCameraDenyClicked});

    if (WebcamTextureHelper* camera = _cameraHelper.Get()) {
        camera->OnPhotoCaptured += {this, &PhotoboothCameraSelectScreen::PhotoCapturedCallback};
        camera->OnCameraReady += {this, &PhotoboothCameraSelectScreen::OnCameraReadyCallback};
        // Remembered so that OnViewDestroy removes the handlers only if they were added.
        _subscribed = true;
    }

    // May come back null; DelayedPictureAccept checks for that before it hides the review for
    // good.
    _bgScreen = GetScene().FindObjectOfType<PortraitBackgroundScreen>(true);
    if (Engine::Image* bg = _bg.Get()) {
        _customPhotoItem = bg->GetSceneObject().GetComponent<PhotoboothCustomPhotoItem>();
        _bgRect = bg->GetRectTransform();
    }
    // The camera's buttons stay hidden until OnCameraReadyCallback shows them.
    SetShown(_cameraButtonHolder.Get(), false);
    if (Engine::Button* flash = _cameraFlashButton.Get())
        _switchHelper = flash->GetSceneObject().GetComponentInChildren<DualIconSwitchHelper>(true);
}

void PhotoboothCameraSelectScreen::OnViewDestroy() {
    if (WebcamTextureHelper* camera = _cameraHelper.Get(); camera && _subscribed) {
        camera->OnPhotoCaptured -= {this, &PhotoboothCameraSelectScreen::PhotoCapturedCallback};
        camera->OnCameraReady -= {this, &PhotoboothCameraSelectScreen::OnCameraReadyCallback};
    }
    _subscribed = false;
    ReleaseCamera();
    // The routine's wait reads a member of this screen, so it must not outlive the view.
    Engine::StopRoutine(_waitForPhoto);
}

void PhotoboothCameraSelectScreen::Init(bool forceReview, std::shared_ptr<Engine::Sprite> sprite) {
    // Kept for later: it decides the "source" sent to analytics and whether a retry takes back the
    // photo count.
    _uploadedPhoto = forceReview;
    WebcamTextureHelper* camera = _cameraHelper.Get();
    if (forceReview) {
        ShowPicture(std::move(sprite));
        SetShown(camera, false);
        ShowReviewControls();
        // The review is timed from here, so its end is a real end.
        StartTimedEvent(Actions::Photobooth_Screen_Review, _reviewEventRunning);
    } else {
        StartTimedEvent(Actions::Photobooth_Screen_Camera, _cameraEventRunning);
        if (camera) {
            camera->Init();
            SetShown(camera, true);
        }
        SetShown(_bg.Get(), false);
        // The flash can be used with the rear camera only, so the button is off while the front
        // one is active.
        if (Engine::Button* flash = _cameraFlashButton.Get()) flash->SetInteractable(!camera || !camera->IsFrontCamera());
        // Without a camera, or until its preview runs, the way back is there at once.
        SetShown(_cameraCancelButton.Get(), true);
        if (Engine::Text* status = _status.Get())
            status->SetText(std::string(camera && camera->HasCamera() ? WaitingText : NoCameraText));
    }
    SetShown(_mainButtonHolder.Get(), false);
}

// ---- camera callbacks ----

void PhotoboothCameraSelectScreen::OnCameraReadyCallback() {
    // The handler removes itself, so a later ready signal cannot bring the camera's buttons back
    // over the review.
    if (WebcamTextureHelper* camera = _cameraHelper.Get())
        camera->OnCameraReady -= {this, &PhotoboothCameraSelectScreen::OnCameraReadyCallback};
    SetShown(_cameraButtonHolder.Get(), true);
}

// The camera's answer to CapturePhoto. A null photo means the capture failed: the wait is stopped,
// as its condition would not come true, and the screen is left by the cancel path. A real photo is
// only stored here, and WaitForPhoto does the rest.
void PhotoboothCameraSelectScreen::PhotoCapturedCallback(std::shared_ptr<Engine::Texture2D> photo) {
    if (!photo) {
        Engine::StopRoutine(_waitForPhoto);
        OnCameraCancelClicked();
        return;
    }
    _capturedPhoto = std::move(photo);
}

// ---- the picture: drag and pinch ----

void PhotoboothCameraSelectScreen::OnUpdate() {
    // Once the player is leaving, the picture no longer moves.
    if (!_bg || _leaving) return;
    Engine::RectTransform* rect = _bgRect.Get();
    if (!rect) return;
    const Engine::Input& input = Engine::Input::Of(GetScene());
    const PhotoboothCustomPhotoItem* item = _customPhotoItem.Get();
    const bool dragging = item && item->IsDragging();

    float zoom = 0.0f;
    if (input.TouchCount() == 2) {
        const Engine::Touch& first = input.GetTouch(0);
        const Engine::Touch& second = input.GetTouch(1);
        // Subtracting each finger's delta gives its place before the move, so this is the earlier
        // distance between the fingers. Going from 200 to 260 apart gives -(200 - 260) *
        // _zoomSpeed, a positive zoom that enlarges the picture.
        const float previous = glm::length((first.position - first.deltaPosition) - (second.position - second.deltaPosition));
        const float current = glm::length(first.position - second.position);
        zoom = -(previous - current) * _zoomSpeed;
    } else if (input.TouchCount() == 0) {
        // The wheel counts only when nothing touches the screen: two notches up add 0.2 to the
        // scale.
        zoom = input.MouseScrollDelta().y * WheelZoomStep;
    }
    if (zoom != 0.0f) {
        const glm::vec3 scale = rect->LocalScale();
        // Each axis is held within the limits on its own, and z is left as it was.
        rect->SetLocalScale({std::clamp(scale.x + zoom, _minScaleAmount, _maxScaleAmount),
                             std::clamp(scale.y + zoom, _minScaleAmount, _maxScaleAmount), scale.z});
        // Zooming out may uncover the screen whether or not a finger holds the picture.
        const glm::vec3 at = rect->Position();
        // The limits depend on the picture's size, so the position is clamped again after the new
        // scale is set. Dragging waits for a frame without zoom.
        MovePicture(ClampImagesPosition(at.x, at.y, at.z));
        return;
    }

    if (!dragging) return;
    if (input.TouchCount() == 1) {
        const Engine::Touch& touch = input.GetTouch(0);
        // A finger that rests or has just landed does not move the picture.
        if (touch.phase != Engine::TouchPhase::Moved) return;
        const glm::vec2 to = touch.position - item->TouchOffset();
        MovePicture(ClampImagesPosition(to.x, to.y, 0.0f));
    } else if (input.TouchCount() == 0 && input.GetMouseButton(0)) {
        // The mouse drags the picture as one finger does.
        const glm::vec2 to = input.MousePosition() - item->TouchOffset();
        MovePicture(ClampImagesPosition(to.x, to.y, 0.0f));
    }
}

void PhotoboothCameraSelectScreen::MovePicture(glm::vec3 position) {
    if (Engine::RectTransform* rect = _bgRect.Get()) rect->SetPosition(position);
}

// Keeps the picture covering the screen: returns the allowed position nearest to the one asked
// for, with z unchanged. Without a picture the position comes back as it is.
glm::vec3 PhotoboothCameraSelectScreen::ClampImagesPosition(float x, float y, float z) const {
    const Engine::RectTransform* rect = _bgRect.Get();
    if (!rect) return {x, y, z};
    const Engine::Screen& screen = GetScene().Service<Engine::Screen>();
    const glm::vec2 screenSize(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    const glm::vec3 worldScale = rect->LossyScale();
    // The world scale includes the picture's own zoom, so dividing by the smallest zoom leaves the
    // plain size when the picture is zoomed out fully.
    const glm::vec2 size = rect->RectSize() * glm::vec2(worldScale.x, worldScale.y) / _minScaleAmount;
    const auto clampAxis = [](float value, float picture, float screenSide) {
        // A picture 1200 wide on a screen 1000 wide may have its centre from 1000 - 600 = 400 to
        // 600; at either end one edge meets the screen's edge. The test also keeps the lower bound
        // from passing the upper one, which std::clamp requires. A smaller picture is centred
        // instead, here at 500.
        if (picture >= screenSide) return std::clamp(value, screenSide - picture / 2.0f, picture / 2.0f);
        return screenSide / 2.0f;
    };
    return {clampAxis(x, size.x, screenSize.x), clampAxis(y, size.y, screenSize.y), z};
}

// ---- live camera ----

void PhotoboothCameraSelectScreen::OnCameraFlipClicked() {
    WebcamTextureHelper* camera = _cameraHelper.Get();
    if (!camera) return;
    camera->FlipCamera();
    if (DualIconSwitchHelper* icons = _switchHelper.Get()) icons->ForceInitialState();
    // Asked after the flip, so the answer is about the camera now in use.
    if (Engine::Button* flash = _cameraFlashButton.Get()) flash->SetInteractable(!camera->IsFrontCamera());
}

void PhotoboothCameraSelectScreen::OnCameraFlashClicked() {
    // The icons and the camera's flash are switched separately, so both calls are needed to keep
    // them in step.
    if (DualIconSwitchHelper* icons = _switchHelper.Get()) icons->SwitchIcons();
    if (WebcamTextureHelper* camera = _cameraHelper.Get()) camera->SwapFlash();
}

void PhotoboothCameraSelectScreen::OnCameraAcceptClicked() {
    AnalyticsTrackingEnd(Actions::Photobooth_Screen_Camera, "navigation", "picture");
    // An old photo left here would end the wait at once with the wrong picture.
    _capturedPhoto.reset();
    if (WebcamTextureHelper* camera = _cameraHelper.Get()) {
        camera->CapturePhoto();
    } else {
        // Without a camera helper this takes the same path as a failed capture.
        PhotoCapturedCallback(nullptr);
    }
    // No camera answers at once with the cancel path, which has left this screen already.
    if (_leaving) return;
    UIEnabler(false);
    _waitForPhoto = Engine::StartRoutine(*this, WaitForPhoto(), "WaitForPhoto");
}

// Shrinks a photo that exceeds the limits and keeps its proportions; returns false when it already
// fits. The smaller of the two ratios is used so that both sides fit. With limits of 1000 by 1000,
// a photo of 2000 by 1500 would get min(0.5, 0.667) = 0.5 and become 1000 by 750. The clamps hold
// the rounded sides between 1 and the limit.
bool PhotoboothCameraSelectScreen::FitRearPhoto(Engine::Texture2D& photo) {
    const int width = photo.Width();
    const int height = photo.Height();
    if (width <= RearPhotoMaxWidth && height <= RearPhotoMaxHeight) return false;
    const double scale = std::min(static_cast<double>(RearPhotoMaxWidth) / width, static_cast<double>(RearPhotoMaxHeight) / height);
    const int fittedWidth = std::clamp(static_cast<int>(std::lround(width * scale)), 1, RearPhotoMaxWidth);
    const int fittedHeight = std::clamp(static_cast<int>(std::lround(height * scale)), 1, RearPhotoMaxHeight);
    return Engine::TextureScale::PointInPlace(photo, fittedWidth, fittedHeight);
}

// Waits for the photo, fits it if the rear camera took it, then swaps the live preview for the
// review. The camera is asked which side it uses before it is switched off.
Engine::Routine PhotoboothCameraSelectScreen::WaitForPhoto() {
    const std::shared_ptr<Engine::Texture2D>* photo = &_capturedPhoto;
    co_await Engine::WaitUntil([photo] { return *photo != nullptr; });
    // Moved out, which leaves the member empty for the next capture.
    std::shared_ptr<Engine::Texture2D> taken = std::move(_capturedPhoto);
    WebcamTextureHelper* camera = _cameraHelper.Get();
    if (camera && camera->HasCamera() && !camera->IsFrontCamera()) FitRearPhoto(*taken);
    if (camera) {
        SetShown(camera, false);
        camera->CameraEnabler(false);
    }
    co_await Engine::EndOfFrame();
    ShowPicture(Engine::Sprite::CreateWhole(std::move(taken), {0.0f, 0.0f}));
    ShowReviewControls();
    if (Tandrel::PrefsManager* prefs = Prefs()) {
        // The new count is kept in _count for a retry: with 4 stored, 5 is written here and
        // OnPostCameraDenyClicked writes 4 again.
        _count = prefs->GetInt(UserDefines::Keys::PhotoboothScreenshots, 0) + 1;
        prefs->SetInt(UserDefines::Keys::PhotoboothScreenshots, _count);
    }
    StartTimedEvent(Actions::Photobooth_Screen_Review, _reviewEventRunning);
}

void PhotoboothCameraSelectScreen::ShowPicture(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* bg = _bg.Get();
    Engine::AspectRatioFitter* fitter = _fitter.Get();
    if (!bg || !fitter || !sprite) return;
    // The size is read first because the sprite is moved away on the next line.
    const glm::vec2 size = sprite->GetRect().size();
    bg->SetSprite(std::move(sprite));
    bg->GetSceneObject().SetActive(true);
    // A picture of 1200 by 1600 gives 0.75; a height of zero would divide by zero, so the old
    // ratio stays.
    if (size.y > 0.0f) fitter->SetAspectRatio(size.x / size.y);
}

// ---- review ----

void PhotoboothCameraSelectScreen::ShowReviewControls() {
    // Comes first, since it shows every listed control; the calls after it then hide those that do
    // not belong in the review.
    UIEnabler(true);
    SetShown(_postCameraButtonHolder.Get(), true);
    SetShown(_cameraButtonHolder.Get(), false);
    // Retry is the way back from here; cancel belongs to the live camera.
    SetShown(_cameraCancelButton.Get(), false);
}

void PhotoboothCameraSelectScreen::OnPostCameraAcceptClicked() {
    UI::UiSound::Play(AssetPaths::Audio::Taking_Picture);
    AnalyticsTrackingEnd(Actions::Photobooth_Screen_Review, "navigation", "confirm");
    // The controls must be gone before the screen is read, or they would be part of the picture.
    UIEnabler(false);
    SetShown(_postCameraButtonHolder.Get(), false);
    Engine::StartRoutine(*this, DelayedPictureAccept(), "DelayedPictureAccept");
}

// Turns what is on the screen into the final picture and moves on to the stickers. If the
// background screen is missing or the screen cannot be read, the review controls return and the
// player stays here.
Engine::Routine PhotoboothCameraSelectScreen::DelayedPictureAccept() {
    if (!_bgScreen) {
        // Nothing could carry the picture on; the player keeps the review rather than a screen
        // without a way on or back.
        Engine::Log::Warning(fmt::format("{} no portrait background to hand the picture to", ClassTag));
        ShowReviewControls();
        co_return;
    }
    // Lets a frame be drawn without the controls that were just hidden.
    co_await Engine::EndOfFrame();
    std::shared_ptr<Engine::Texture2D> frame = GetScene().Service<Engine::ScreenCapture>().CaptureNow();
    if (frame) {
        // What the player framed, without any transparency.
        for (Engine::Color32& pixel : frame->RawPixels()) pixel.a = 255;
        frame->Apply();
    }
    co_await Engine::EndOfFrame();
    // Fetched again because the background screen may have gone during the waits.
    PortraitBackgroundScreen* background = _bgScreen.Get();
    if (!frame || !background) {
        Engine::Log::Warning(fmt::format("{} the framed picture could not be read from the screen", ClassTag));
        ShowReviewControls();
        co_return;
    }
    // Worked out before the frame is moved into the sprite; 1080 by 1920 gives 0.5625.
    const float ratio = static_cast<float>(frame->Width()) / static_cast<float>(frame->Height());
    background->Init(Engine::Sprite::CreateWhole(std::move(frame), {0.0f, 0.0f}), ratio);
    _leaving = true;
    PushScreen(AssetPaths::UI::PhotoboothStickerScreen);
}

void PhotoboothCameraSelectScreen::OnPostCameraDenyClicked() {
    ReleaseCamera();
    AnalyticsTrackingEnd(Actions::Photobooth_Screen_Review, "navigation", "retry");
    PushStartScreen();
    // A retried photo is not kept: its count is taken back. Album pictures were never counted.
    if (!_uploadedPhoto) {
        if (Tandrel::PrefsManager* prefs = Prefs()) prefs->SetInt(UserDefines::Keys::PhotoboothScreenshots, _count - 1);
    }
}

// Serves the cancel button and also a failed capture, which calls it from PhotoCapturedCallback.
void PhotoboothCameraSelectScreen::OnCameraCancelClicked() {
    // Told before the camera goes, so "flipped" still says which camera was in use.
    AnalyticsTrackingEnd(Actions::Photobooth_Screen_Camera, "navigation", "back");
    ReleaseCamera();
    PushStartScreen();
}

void PhotoboothCameraSelectScreen::PushStartScreen() {
    // Set before the push; OnCameraAcceptClicked reads it to see that a failed capture has already
    // left the screen.
    _leaving = true;
    UIEnabler(false);
    PushScreen(AssetPaths::UI::PhotoboothScreen);
}

void PhotoboothCameraSelectScreen::ReleaseCamera() {
    if (WebcamTextureHelper* camera = _cameraHelper.Get()) camera->CameraEnabler(false);
}

// ---- controls and analytics ----

void PhotoboothCameraSelectScreen::UIEnabler(bool e) {
    for (const auto& button : _buttons) SetShown(button.Get(), e);
    for (const auto& graphic : _ui) SetShown(graphic.Get(), e);
}

// Starts an event unless it is running already. The caller's flag is set even without an analytics
// manager, so starts and ends still pair up.
void PhotoboothCameraSelectScreen::StartTimedEvent(std::string_view action, bool& running) {
    if (running) return;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(action));
    running = true;
}

// Ends a timed event with the way the player left. The action selects the parameters and the
// running flag; any other action has no flag and is sent without parameters.
void PhotoboothCameraSelectScreen::AnalyticsTrackingEnd(std::string_view action, std::string_view param, std::string_view value) {
    AnalyticsParameters parameters;
    bool* running = nullptr;
    if (action == Actions::Photobooth_Screen_Camera) {
        const WebcamTextureHelper* camera = _cameraHelper.Get();
        parameters[std::string(param)] = std::string(value);
        // "True" means that the rear camera is in use.
        parameters["flipped"] = camera && camera->HasCamera() && !camera->IsFrontCamera() ? "True" : "False";
        running = &_cameraEventRunning;
    } else if (action == Actions::Photobooth_Screen_Review) {
        parameters[std::string(param)] = std::string(value);
        parameters["source"] = _uploadedPhoto ? "gallery" : "camera";
        running = &_reviewEventRunning;
    }
    // Each screen's timed event is ended once, by the way the player left it.
    if (running) {
        // The first ending wins: after a failed capture "picture" has been sent already, so the
        // "back" from the cancel path is dropped.
        if (!*running) return;
        *running = false;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(action), parameters);
}

} // namespace Zorvex::Project
