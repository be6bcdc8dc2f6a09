/*
 * Captures the drawn screen into one reused texture, hands it to listeners and, on request, writes
 * it out as a PNG. A capture runs as nested routines: CameraRoutine hides the controls, flashes
 * the cover objects and awaits InternalScreenCapture, which reads the frame, scales it if needed
 * and raises OnScreenshotReady. Saving is a separate later step that works on whatever picture
 * _screenShot holds, so it fails until a capture has succeeded. Both the capture after a
 * permission request and the save check the storage permission themselves.
 */
#include "game/avatar/screenshot/AvatarScreenshot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/image/TextureScale.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceLocalClock.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/PlatformService.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/Routines.h"
#include "engine/routine/RoutineWait.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace Zorvex::Project {

namespace {

// Each reference is looked up at the moment of the call, so objects destroyed since the template
// was wired are skipped.
void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (Engine::SceneObject* object = ref.Get()) object->SetActive(active);
}

// Null entries are dropped here, so an unset template slot costs nothing later.
std::vector<Engine::Ref<Engine::SceneObject>> ToRefs(const std::vector<Engine::SceneObject*>& objects) {
    std::vector<Engine::Ref<Engine::SceneObject>> refs;
    refs.reserve(objects.size());
    for (Engine::SceneObject* object : objects)
        if (object) refs.emplace_back(object);
    return refs;
}

} // namespace

void AvatarScreenshot::SetHiddenObjects(std::vector<Engine::SceneObject*> objects) { _hiddenObjects = ToRefs(objects); }

void AvatarScreenshot::SetCoverObjects(std::vector<Engine::SceneObject*> objects) { _coverObjects = ToRefs(objects); }

// Prepares _saveFolder only; SaveLastScreenshot writes through the pictures folder service
// instead. With an empty data path the string is still set to "/Avatar/", but no directory is
// made. A failure to create it is logged and does not stop the component.
void AvatarScreenshot::OnCreate() {
    const std::filesystem::path& data = GetScene().Service<Engine::Application>().PersistentDataPath();
    _saveFolder = fmt::format("{0}{1}", data.string(), DESTINATION_FOLDER);
    if (data.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(_saveFolder, error);
    if (error) Engine::Log::Warning(fmt::format("[AvatarScreenshot] Could not make {0}: {1}", _saveFolder, error.message()));
}

void AvatarScreenshot::OnApplicationPause(bool paused) {
    if (paused) RefreshDeviceGallery();
}

// Asks for a last scan, then gives up this component's share of the texture. Anyone who kept the
// shared pointer from OnScreenshotReady still has a valid picture.
void AvatarScreenshot::OnDestroy() {
    RefreshDeviceGallery();
    _screenShot.reset();
}

void AvatarScreenshot::SetHiddenObjectsVisible(bool visible) { SetAllActive(_hiddenObjects, visible); }

void AvatarScreenshot::SetCoverObjectsVisible(bool visible) { SetAllActive(_coverObjects, visible); }

bool AvatarScreenshot::HasStoragePermission() const {
    return Engine::PlatformService<Engine::IPermissions>(GetScene()).IsGranted(Engine::Permission::Storage);
}

// The picture is only ever written, so the storage permission is the only one asked for.
void AvatarScreenshot::RequestStoragePermission() {
    // Already granted: no prompt is needed, but the capture still takes the delayed path.
    if (HasStoragePermission()) {
        (void)Engine::StartRoutine(*this, DelayedTransition(), "DelayedTransition");
        return;
    }
    // The answer may arrive after this component is gone, so the callback holds a reference it can
    // test, not a bare this.
    Engine::Ref<AvatarScreenshot> self(this);
    Engine::PlatformService<Engine::IPermissions>(GetScene())
        .Request(Engine::Permission::Storage, [self](Engine::PermissionAnswer answer) {
            AvatarScreenshot* screenshot = self.Get();
            if (!screenshot || answer != Engine::PermissionAnswer::Granted) return;
            // The screen may have been switched off while the prompt was up; then the answer
            // starts no capture.
            if (screenshot->GetSceneObject().IsActiveInHierarchy())
                (void)Engine::StartRoutine(*screenshot, screenshot->DelayedTransition(), "DelayedTransition");
        });
}

// The permission is read again after the wait, so the capture depends on its state at that moment
// and not on the earlier answer.
Engine::Routine AvatarScreenshot::DelayedTransition() {
    co_await Engine::WaitSeconds(PERMISSION_CAPTURE_DELAY);
    if (HasStoragePermission()) StartScreenCapture();
}

void AvatarScreenshot::StartScreenCapture() {
    if (_capturing) return;  // one capture at a time: a second would show the controls hidden by the first
    (void)Engine::StartRoutine(*this, CameraRoutine(), "CameraRoutine");
}

// Order matters here. The controls go away and the cover appears for one drawn frame; the second
// end of frame lets a frame without the cover be drawn before the capture is requested. The
// controls return only after InternalScreenCapture has finished, whether or not it got a picture.
Engine::Routine AvatarScreenshot::CameraRoutine() {
    // Set before the first wait, so a StartScreenCapture call arriving during any of the waits
    // below returns early.
    _capturing = true;
    SetHiddenObjectsVisible(false);
    SetCoverObjectsVisible(true);
    co_await Engine::EndOfFrame();
    SetCoverObjectsVisible(false);
    co_await Engine::EndOfFrame();
    co_await InternalScreenCapture();
    co_await Engine::EndOfFrame();
    SetHiddenObjectsVisible(true);
    _capturing = false;
}

// A screen of 5120 by 2880 has a scale of 4096 / 5120 = 0.8 and is stored at 4096 by 2304. Sizes
// of zero or less count as 1, so the result is at least 1 by 1.
void AvatarScreenshot::PictureSizeFor(int screenWidth, int screenHeight, int& width, int& height) {
    width = std::max(screenWidth, 1);
    height = std::max(screenHeight, 1);
    const int larger = std::max(width, height);
    if (larger <= MAX_IMAGE_SIZE) return;
    // Scaled to fit, aspect kept: the whole screen stays in the picture.
    const double scale = static_cast<double>(MAX_IMAGE_SIZE) / static_cast<double>(larger);
    // Adding 0.5 before the cast rounds to the nearest pixel. The lower clamp matters for extreme
    // shapes: at 10000 by 1 the short side comes to 0.91, which the cast turns into 0.
    width = std::clamp(static_cast<int>(static_cast<double>(width) * scale + 0.5), 1, MAX_IMAGE_SIZE);
    height = std::clamp(static_cast<int>(static_cast<double>(height) * scale + 0.5), 1, MAX_IMAGE_SIZE);
}

Engine::Routine AvatarScreenshot::InternalScreenCapture() {
    // The frame is read after everything was drawn; the callback fills the local the wait watches.
    std::shared_ptr<Engine::Texture2D> frame;
    bool answered = false;
    bool* done = &answered;
    std::shared_ptr<Engine::Texture2D>* into = &frame;
    GetScene().Service<Engine::ScreenCapture>().CaptureAsTexture([done, into](std::shared_ptr<Engine::Texture2D> shot) {
        *into = std::move(shot);
        *done = true;
    });
    co_await Engine::WaitUntil([done] { return *done; });
    // No frame means no event and an unchanged last picture; CameraRoutine still goes on to bring
    // the controls back.
    if (!frame) co_return;

    const int screenWidth = frame->Width();
    const int screenHeight = frame->Height();
    // The area is the whole screen, fixed by the first capture (again only when the screen changed size).
    if (!_screenShot || static_cast<int>(_rect.width) != screenWidth || static_cast<int>(_rect.height) != screenHeight) {
        int width = 0;
        int height = 0;
        PictureSizeFor(screenWidth, screenHeight, width, height);
        _rect = Engine::Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
        // Later size changes resize the same texture object, so listeners holding the pointer keep
        // seeing the current picture.
        if (!_screenShot) _screenShot = std::make_shared<Engine::Texture2D>(width, height, "AvatarScreenshot");
        else (void)_screenShot->Reinitialize(width, height);
    }

    // Equal sizes copy the pixels straight over; otherwise the frame is first resampled to the
    // stored size.
    if (_screenShot->Width() == screenWidth && _screenShot->Height() == screenHeight) {
        (void)_screenShot->SetPixels32(frame->RawPixels());
    } else if (std::optional<Engine::Texture2D> scaled = Engine::TextureScale::Point(*frame, _screenShot->Width(), _screenShot->Height())) {
        (void)_screenShot->SetPixels32(scaled->RawPixels());
    }
    // Stored as RGB: no see-through parts whatever the frame's alpha.
    for (Engine::Color32& pixel : _screenShot->RawPixels()) pixel.a = 255;
    // Comes after the last pixel write, so the applied picture includes the forced alpha.
    _screenShot->Apply();
    // The full-size frame is released before listeners run, as only the stored picture is needed
    // from here on.
    frame.reset();

    // Listeners run while the controls are still hidden, because CameraRoutine shows them only
    // after this routine returns.
    OnScreenshotReady.Raise(_screenShot);
    co_await Engine::NextFrame();
}

// Splits the time into whole days and the remainder within the day, then pads each field with
// zeros: five past nine and 2.7 seconds gives "09-05-02". Fractions of a second are dropped, so
// two saves within the same second get the same name.
std::string AvatarScreenshot::FileNameFor(Engine::LocalDateTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    const std::string stamp = fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", static_cast<int>(date.year()),
                                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                          clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    return fmt::format("{0}{1}{2}", FILE_PREFIX, stamp, FILE_EXTENSION);
}

// A clock set through SetClock wins, then the game controller's time, then the device's. The
// quitting test comes first so that the controller is not asked for during shutdown.
Engine::LocalDateTime AvatarScreenshot::Now() const {
    if (_clock) return _clock();
    if (!GameController::IsQuitting())
        if (GameController* controller = GameController::Instance()) return controller->CurrentTime();
    return Engine::DeviceLocalClock::Now();
}

// The picture is renamed and encoded before the permission is checked, so its name changes even
// when the save is refused. _lastFileName changes only after a successful write.
bool AvatarScreenshot::SaveLastScreenshot() {
    if (!_screenShot) return false;
    const std::string name = FileNameFor(Now());
    _screenShot->SetName(name);
    const std::vector<uint8_t> bytes = _screenShot->EncodeToRgbPNG();
    if (!HasStoragePermission()) {
        Engine::Log::Warning("[AvatarScreenshot] No storage permission: the picture is not saved.");
        return false;
    }
    // An empty encoding counts as a failed save and leaves the pictures folder untouched.
    if (bytes.empty()) return false;
    Engine::IPicturesFolder& pictures = Engine::PlatformService<Engine::IPicturesFolder>(GetScene());
    if (!pictures.Write(name, bytes)) {
        Engine::Log::Warning(fmt::format("[AvatarScreenshot] Could not write {0} into {1}", name, pictures.Folder().string()));
        return false;
    }
    _lastFileName = name;
    Engine::Log::Info(fmt::format("[AvatarScreenshot] Saved {0}", (pictures.Folder() / name).string()));
    return true;
}

// The pictures folder's own scan indexes the folder the file went into. Without a pictures folder
// in use nothing was saved, so there is nothing to scan (and none is made while the scene closes).
void AvatarScreenshot::RefreshDeviceGallery() {
    if (Engine::IPicturesFolder* pictures = GetScene().FindService<Engine::IPicturesFolder>()) pictures->ScanMedia();
}

} // namespace Zorvex::Project
