/*
 * Plays a camera whose slow steps finish when the test says so: StartPreview and TakePhoto only
 * note the wish, and DeliverPreviewStart and DeliverPhotos carry it out. Flash mode and
 * resolutions live with their camera in _cameras and outlast a switch, while the preview state and
 * texture belong to the current camera and go with Release.
 */
#include "engine/platform/ScriptedCameraDevice.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Engine {

ScriptedCameraDevice::ScriptedCameraDevice(std::vector<CameraInfo> cameras) {
    for (CameraInfo& info : cameras) _cameras.push_back({std::move(info)});
}

const CameraInfo* ScriptedCameraDevice::Info(int index) const {
    if (index < 0 || index >= CameraCount()) return nullptr;
    return &_cameras[static_cast<size_t>(index)].info;
}

ScriptedCameraDevice::Camera* ScriptedCameraDevice::Current() {
    // No range check is needed: SetCurrentCamera stores an index only after Info accepts it, and
    // _cameras keeps its size after the constructor.
    return _current == NoCamera ? nullptr : &_cameras[static_cast<size_t>(_current)];
}

const ScriptedCameraDevice::Camera* ScriptedCameraDevice::Current() const {
    return _current == NoCamera ? nullptr : &_cameras[static_cast<size_t>(_current)];
}

bool ScriptedCameraDevice::SetCurrentCamera(int index) {
    if (index != NoCamera && !Info(index)) {
        Log::Warning("[ScriptedCameraDevice]SetCurrentCamera- There is no camera " + std::to_string(index));
        return false;
    }
    // Choosing the camera already in use leaves its preview running.
    if (index == _current) return true;
    // Release sets _current to NoCamera, so it has to come before the new index is stored.
    Release();
    _current = index;
    return true;
}

FlashMode ScriptedCameraDevice::GetFlashMode() const {
    const Camera* camera = Current();
    return camera ? camera->flash : FlashMode::Off;
}

void ScriptedCameraDevice::SetFlashMode(FlashMode mode) {
    Camera* camera = Current();
    if (camera && camera->info.flashSupported) camera->flash = mode;
}

CameraResolution ScriptedCameraDevice::PhotoResolution() const {
    const Camera* camera = Current();
    return camera ? camera->photo : CameraResolution{};
}

void ScriptedCameraDevice::SetPhotoResolution(CameraResolution resolution) {
    if (Camera* camera = Current(); camera && resolution.width > 0 && resolution.height > 0) camera->photo = resolution;
}

CameraResolution ScriptedCameraDevice::PreviewResolution() const {
    const Camera* camera = Current();
    return camera ? camera->preview : CameraResolution{};
}

void ScriptedCameraDevice::SetPreviewResolution(CameraResolution resolution) {
    if (Camera* camera = Current(); camera && resolution.width > 0 && resolution.height > 0)
        camera->preview = resolution;
}

void ScriptedCameraDevice::StartPreview() {
    if (Current() && !_previewing) _starting = true;
}

void ScriptedCameraDevice::PausePreview() {
    _starting = false;
    _previewing = false;
}

void ScriptedCameraDevice::Release() {
    PausePreview();
    // Pointers from PreviewTexture end here; PausePreview alone keeps the texture.
    _preview.reset();
    _current = NoCamera;
}

void ScriptedCameraDevice::DeliverPreviewStart() {
    const Camera* camera = Current();
    if (!_starting || !camera) return;
    _starting = false;
    _previewing = true;
    if (!_preview) {
        _preview.emplace(camera->preview.width, camera->preview.height, "camera preview");
    } else if (_preview->Width() != camera->preview.width || _preview->Height() != camera->preview.height) {
        // A changed preview size reaches the texture only here: after running at 1280 x 720, a
        // switch to 640 x 480 needs PausePreview, StartPreview and another delivery.
        _preview->Reinitialize(camera->preview.width, camera->preview.height);
    }
    PreviewStarted.Raise();
}

void ScriptedCameraDevice::TakePhoto(PhotoTaken taken) {
    // Counted even when there is no callback to answer.
    ++_photosAsked;
    if (taken) _photos.push_back(std::move(taken));
}

void ScriptedCameraDevice::DeliverPhotos() {
    std::vector<PhotoTaken> answering;
    // A callback may call TakePhoto; its request lands in the emptied _photos and waits for the
    // next call.
    answering.swap(_photos);
    for (PhotoTaken& taken : answering) {
        // Looked up for each photo, since a callback may release or switch the camera; later
        // requests then get std::nullopt or the new camera's resolution.
        const Camera* camera = Current();
        if (_photoFails || !camera) {
            taken(std::nullopt);
            continue;
        }
        Texture2D photo(camera->photo.width, camera->photo.height, "photo");
        std::fill(photo.RawPixels().begin(), photo.RawPixels().end(), _photoColor);
        photo.Apply();
        taken(std::move(photo));
    }
}

} // namespace Engine
