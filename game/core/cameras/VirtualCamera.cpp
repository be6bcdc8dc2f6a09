/*
 * Wraps the engine camera on the same object: Camera() looks it up once and keeps it, and
 * SetTarget and SetActive do nothing while there is none.
 */
#include "game/core/cameras/VirtualCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/render/VirtualCamera.h"

namespace Zorvex::Project {

void VirtualCamera::OnCreate() { _camera = GetSceneObject().GetComponent<Engine::VirtualCamera>(); }

Engine::VirtualCamera* VirtualCamera::Camera() const {
    // The rig may be built inactive, before any creation hook has run.
    if (!_camera) _camera = GetSceneObject().GetComponent<Engine::VirtualCamera>();
    return _camera.Get();
}

void VirtualCamera::SetTarget(Engine::Transform* target) {
    Engine::VirtualCamera* camera = Camera();
    if (!camera) return;
    camera->SetFollow(target);
    camera->SetLookAt(target);
}

void VirtualCamera::SetActive(bool e) {
    // Switches the whole scene object, so everything else on it goes on or off too.
    if (Engine::VirtualCamera* camera = Camera()) camera->GetSceneObject().SetActive(e);
}

} // namespace Zorvex::Project
