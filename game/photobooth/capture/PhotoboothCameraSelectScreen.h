#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/photobooth/capture/PhotoboothCustomPhotoItem.h"
#include "game/photobooth/capture/WebcamTextureHelper.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

class DualIconSwitchHelper;

namespace Engine {
class Graphic;
class RectTransform;
class Routine;
class SceneObject;
class Selectable;
class Sprite;
class Texture2D;
}

namespace Zorvex::Project {

class PortraitBackgroundScreen;

// The photo booth's camera screen ("UI/Screens/PhotoboothCameraSelectScreen"). Live: the camera's
// preview with shutter, flip, flash and cancel; review: the photo just taken or a picture from the
// album, which the player drags and pinches (zoom 1 to 3) and then accepts or retries. Accepting
// reads the framed screen into the portrait background and opens the sticker editor; cancel and
// retry open a new start screen.
class PhotoboothCameraSelectScreen : public Tandrel::View {
public:
    static constexpr int RearPhotoMaxWidth = 2160;
    static constexpr int RearPhotoMaxHeight = 3840;

    struct Parts {
        Engine::SceneObject* cameraButtonHolder = nullptr;
        Engine::SceneObject* mainButtonHolder = nullptr;
        Engine::SceneObject* postCameraButtonHolder = nullptr;
        Engine::Button* cameraAcceptButton = nullptr;
        Engine::Button* cameraCancelButton = nullptr;
        Engine::Button* cameraFlipCameraButton = nullptr;
        Engine::Button* cameraFlashButton = nullptr;
        Engine::Button* postCameraAcceptButton = nullptr;
        Engine::Button* postCameraDenyButton = nullptr;
        Engine::Image* bg = nullptr;
        Engine::AspectRatioFitter* fitter = nullptr;
        WebcamTextureHelper* cameraHelper = nullptr;
    };
    static constexpr std::string_view WaitingText = "Waiting for the camera...";
    static constexpr std::string_view NoCameraText = "No camera here. Tap CANCEL to go back.";

    // Template settings.
    void SetParts(const Parts& parts);
    // Seen while no preview covers it: what the camera is doing.
    void SetStatusText(Engine::Text* text) { _status = text; }
    // Hidden while a photo is taken and while the accepted picture is read from the screen.
    void SetHiddenWhileCapturing(std::vector<Engine::Selectable*> buttons, std::vector<Engine::Graphic*> ui);

    // (false, none): the live camera; (true, picture): review of an album picture.
    void Init(bool forceReview, std::shared_ptr<Engine::Sprite> sprite);

    void OnCameraAcceptClicked();
    void OnCameraCancelClicked();
    void OnCameraFlipClicked();
    void OnCameraFlashClicked();
    void OnPostCameraAcceptClicked();
    void OnPostCameraDenyClicked();
    void PhotoCapturedCallback(std::shared_ptr<Engine::Texture2D> photo);
    void OnCameraReadyCallback();

    // Keeps the picture's centre (screen pixels) where the picture still covers the screen on an
    // axis it is larger than the screen on, and centred on an axis it is smaller on.
    glm::vec3 ClampImagesPosition(float x, float y, float z) const;
    void UIEnabler(bool e);
    void AnalyticsTrackingEnd(std::string_view action, std::string_view param, std::string_view value);

    // Fits a rear photo inside 2160 x 3840 keeping its aspect; false when it already fits.
    static bool FitRearPhoto(Engine::Texture2D& photo);

    // ---- read by tests and the sticker editor's hand-over ----
    Engine::Image* Picture() const { return _bg.Get(); }
    WebcamTextureHelper* CameraHelper() const { return _cameraHelper.Get(); }
    Engine::SceneObject* CameraButtonHolder() const { return _cameraButtonHolder.Get(); }
    Engine::SceneObject* PostCameraButtonHolder() const { return _postCameraButtonHolder.Get(); }
    Engine::Button* CameraCancelButton() const { return _cameraCancelButton.Get(); }
    Engine::Button* CameraFlashButton() const { return _cameraFlashButton.Get(); }
    Engine::Text* StatusText() const { return _status.Get(); }
    bool UploadedPhoto() const { return _uploadedPhoto; }
    float MinScale() const { return _minScaleAmount; }
    float MaxScale() const { return _maxScaleAmount; }

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnUpdate() override;

private:
    Engine::Routine WaitForPhoto();
    Engine::Routine DelayedPictureAccept();
    void ShowPicture(std::shared_ptr<Engine::Sprite> sprite);
    void ShowReviewControls();
    void ReleaseCamera();
    void PushStartScreen();
    void MovePicture(glm::vec3 position);
    static void StartTimedEvent(std::string_view action, bool& running);

    Engine::Ref<Engine::SceneObject> _cameraButtonHolder;
    Engine::Ref<Engine::SceneObject> _mainButtonHolder;
    Engine::Ref<Engine::SceneObject> _postCameraButtonHolder;
    Engine::Ref<Engine::Button> _cameraAcceptButton;
    Engine::Ref<Engine::Button> _cameraCancelButton;
    Engine::Ref<Engine::Button> _cameraFlipCameraButton;
    Engine::Ref<Engine::Button> _cameraFlashButton;
    Engine::Ref<Engine::Button> _postCameraAcceptButton;
    Engine::Ref<Engine::Button> _postCameraDenyButton;
    Engine::Ref<Engine::Image> _bg;
    Engine::Ref<Engine::Text> _status;
    Engine::Ref<Engine::AspectRatioFitter> _fitter;
    std::vector<Engine::Ref<Engine::Selectable>> _buttons;
    std::vector<Engine::Ref<Engine::Graphic>> _ui;
    Engine::Ref<WebcamTextureHelper> _cameraHelper;
    float _minScaleAmount = 1.0f;
    float _maxScaleAmount = 3.0f;
    int _count = 0;
    Engine::Ref<PortraitBackgroundScreen> _bgScreen;
    std::shared_ptr<Engine::Texture2D> _capturedPhoto;
    Engine::Ref<DualIconSwitchHelper> _switchHelper;
    float _zoomSpeed = 0.005f;
    Engine::Ref<PhotoboothCustomPhotoItem> _customPhotoItem;
    Engine::Ref<Engine::RectTransform> _bgRect;
    bool _uploadedPhoto = false;
    bool _subscribed = false;
    // Set once the screen has asked for the next one; it takes no more input.
    bool _leaving = false;
    bool _cameraEventRunning = false;
    bool _reviewEventRunning = false;
    Engine::RoutineHandle _waitForPhoto;
};

} // namespace Zorvex::Project
