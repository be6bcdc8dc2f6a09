/*
 * Keeps a list of cameras and switches between them by turning their scene objects on and off.
 * UseCamera is the step that both the default and the random choice end in; it leaves one camera
 * on and remembers it as the active one. Entries are weak spots in no loop: each reference is
 * tested before use.
 */
#include "game/core/cameras/VirtualCameras.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "game/core/cameras/VirtualCamera.h"

namespace Zorvex::Project {

void VirtualCameras::AddCamera(VirtualCamera* camera) {
    if (camera) _cameras.emplace_back(camera);
}

void VirtualCameras::SetCameraBrain(Engine::CameraBrain* brain) { _brain = brain; }
Engine::CameraBrain* VirtualCameras::CameraBrain() const { return _brain.Get(); }
VirtualCamera* VirtualCameras::ActiveCamera() const { return _activeCamera.Get(); }

void VirtualCameras::UseVirtualCameras(bool e) {
    if (Engine::CameraBrain* brain = _brain.Get()) brain->SetEnabled(e);
    GetSceneObject().SetActive(e);
    if (!e) {
        // With the brain off, the main camera gets the field of view used during play back.
        if (Engine::Camera* camera = Engine::Camera::Main()) camera->SetFieldOfView(PlayFieldOfView);
    }
    // Turning on affects every camera in the list; the next UseCamera call narrows that down to
    // one.
    for (const auto& camera : _cameras)
        if (VirtualCamera* c = camera.Get()) c->SetActive(e);
}

void VirtualCameras::SetTarget(Engine::Transform* target) {
    for (const auto& camera : _cameras)
        if (VirtualCamera* c = camera.Get()) c->SetTarget(target);
}

void VirtualCameras::DisableCameras() {
    for (const auto& camera : _cameras)
        if (VirtualCamera* c = camera.Get()) c->SetActive(false);
    _activeCamera.Reset();
}

void VirtualCameras::UseCamera(UserDefines::VirtualCameraTypes type) {
    for (const auto& camera : _cameras) {
        VirtualCamera* c = camera.Get();
        if (!c || c->CameraType() != type) continue;
        // Runs only after a match, so a type without a camera leaves the current camera on. It
        // must come before SetActive(true), because it turns off this camera as well.
        DisableCameras();
        c->SetActive(true);
        _activeCamera = c;
        return;
    }
}

void VirtualCameras::SetDefaultCamera() {
    DisableCameras();
    UseCamera(UserDefines::VirtualCameraTypes::DanceCreator);
}

void VirtualCameras::UseRandomCamera() {
    DisableCameras();
    const int count = static_cast<int>(_cameras.size());
    // A draw needs a camera besides the first that differs from the last one drawn.
    if (count < 3) {
        Engine::Log::Warning("[VirtualCameras]UseRandomCamera- Fewer than three cameras; using the default camera");
        SetDefaultCamera();
        return;
    }
    Engine::Random& random = GetScene().GetRandom().Stream(RandomStream);
    const int last = static_cast<int>(_lastRandomIndex);
    // Uniform over the indices 1..count-1 without the last one drawn: one draw, no retries.
    int index = random.Range(1, last >= 1 && last < count ? count - 1 : count);
    // Closes the gap left by the last index. With 11 cameras and last 4 the draw gives 1 to 9: 1
    // to 3 stay, 4 to 9 become 5 to 10.
    if (last >= 1 && last < count && index >= last) ++index;
    _lastRandomIndex = static_cast<float>(index);
    if (VirtualCamera* c = _cameras[static_cast<size_t>(index)].Get()) {
        UseCamera(c->CameraType());
    } else {
        SetDefaultCamera();
    }
}

} // namespace Zorvex::Project
