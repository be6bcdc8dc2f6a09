#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/routine/Routine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Texture2D;
}

namespace Zorvex::Project {

// The my-room screen's camera: hides the screen's controls for a moment, takes the drawn frame
// (the engine's ScreenCapture), and saves it as a PNG into the platform's pictures folder (the
// game's own folder there), asking the device to index it. Only the storage permission is needed.
//
// The my-room screen wires it: its screenshot button calls StartScreenCapture when
// HasStoragePermission, else asks through the permission prompt and then RequestStoragePermission;
// OnScreenshotReady opens the preview, whose save calls SaveLastScreenshot and RefreshDeviceGallery.
class AvatarScreenshot : public Engine::Component {
public:
    static constexpr int MAX_IMAGE_SIZE = 4096;
    static constexpr const char* DESTINATION_FOLDER = "/Avatar/";
    static constexpr const char* FILE_PREFIX = "KorvoAvatar_";
    static constexpr const char* FILE_EXTENSION = ".png";
    // The wait between a granted permission and the capture, so the prompt is gone from the picture.
    static constexpr float PERMISSION_CAPTURE_DELAY = 0.5f;

    // Raised with the captured picture (the same texture every time, overwritten by each capture).
    Engine::Event<void(const std::shared_ptr<Engine::Texture2D>&)> OnScreenshotReady;

    // Template: hidden during a capture (the screen's controls) / shown for its first frame only.
    void SetHiddenObjects(std::vector<Engine::SceneObject*> objects);
    void SetCoverObjects(std::vector<Engine::SceneObject*> objects);
    // Where "now" comes from for the file name; the game controller's clock (else the device's) unless set.
    void SetClock(Engine::LocalClock clock) { _clock = std::move(clock); }

    void StartScreenCapture();
    Engine::Routine CameraRoutine();
    Engine::Routine InternalScreenCapture();
    bool HasStoragePermission() const;
    // Asks for the storage permission alone; when granted, captures PERMISSION_CAPTURE_DELAY later.
    // A refusal does nothing further.
    void RequestStoragePermission();
    Engine::Routine DelayedTransition();
    // Writes the last picture as "KorvoAvatar_yyyy-MM-dd_HH-mm-ss.png" into the pictures folder.
    // True only when the file was written: false without a picture, without the storage
    // permission or when the write failed.
    bool SaveLastScreenshot();
    // Asks the device to index the pictures folder, where the file went.
    void RefreshDeviceGallery();
    void SetHiddenObjectsVisible(bool visible);
    void SetCoverObjectsVisible(bool visible);

    const std::shared_ptr<Engine::Texture2D>& LastScreenshot() const { return _screenShot; }
    // The area of the screen a capture reads (set by the first capture) and the picture's size.
    const Engine::Rect& CaptureRect() const { return _rect; }
    // The app data folder followed by DESTINATION_FOLDER.
    const std::string& SaveFolder() const { return _saveFolder; }
    // The name of the last file written, empty before.
    const std::string& LastFileName() const { return _lastFileName; }
    bool IsCapturing() const { return _capturing; }

    // "KorvoAvatar_" + "yyyy-MM-dd_HH-mm-ss" + ".png" for the local time.
    static std::string FileNameFor(Engine::LocalDateTime time);
    // The size a picture of a screen of this size is stored at: the screen's own size, or scaled
    // down (aspect kept) so neither side exceeds MAX_IMAGE_SIZE.
    static void PictureSizeFor(int screenWidth, int screenHeight, int& width, int& height);

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Engine::LocalDateTime Now() const;

    std::vector<Engine::Ref<Engine::SceneObject>> _hiddenObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _coverObjects;
    Engine::Rect _rect;
    std::shared_ptr<Engine::Texture2D> _screenShot;
    std::string _saveFolder;
    std::string _lastFileName;
    Engine::LocalClock _clock;
    bool _capturing = false;
};

} // namespace Zorvex::Project
