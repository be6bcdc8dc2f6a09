/*
 * Turns a press on the screen into a ReceiverClicked event. OnUpdate finds a touch or click that
 * began this frame, PickReceiver casts a sphere through that point, and ReceiverOf maps a hit back
 * to its receiver. Whether a ball is thrown is left to whoever listens to the event.
 */
#include "game/weekly/quickpassing/QuickPassingInputController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/weekly/quickpassing/QuickPassingReceiver.h"

namespace Zorvex::Project {

namespace {

// The collider sits on a child of the receiver's object, so the component is looked up on the
// parent; a root collider gives null.
QuickPassingReceiver* ReceiverOf(const Engine::RaycastHit& hit) {
    Engine::Collider* collider = hit.collider;
    Engine::Transform* parent = collider ? collider->GetTransform().Parent() : nullptr;
    return parent ? parent->GetSceneObject().GetComponent<QuickPassingReceiver>() : nullptr;
}

} // namespace

void QuickPassingInputController::OnStart() {
    _mainCamera = Engine::Camera::Main(GetScene());
    _layerMask = GetScene().Service<Engine::Physics>().Layers().GetMask({QuickPassingReceiver::LayerName});
}

void QuickPassingInputController::OnUpdate() {
    const Engine::Input& input = Engine::Input::Current();
    glm::vec2 point{0.0f};
    if (input.TouchCount() > 0) {
        // While a finger is down the mouse is not looked at, so a held or dragged touch picks
        // nobody.
        if (input.GetTouch(0).phase != Engine::TouchPhase::Began) return;
        point = input.GetTouch(0).position;
    } else if (input.GetMouseButtonDown(0)) {
        point = input.MousePosition();
    } else {
        return;
    }
    if (QuickPassingReceiver* receiver = PickReceiver(point)) ReceiverClicked.Raise(receiver);
}

QuickPassingReceiver* QuickPassingInputController::PickReceiver(const glm::vec2& screenPoint) {
    // Camera and mask are looked up again while unset, so a pick also works before OnStart.
    if (!_mainCamera) _mainCamera = Engine::Camera::Main(GetScene());
    const Engine::Camera* camera = _mainCamera.Get();
    if (!camera) return nullptr;
    if (_layerMask == 0) _layerMask = GetScene().Service<Engine::Physics>().Layers().GetMask({QuickPassingReceiver::LayerName});
    const Engine::Ray ray = camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    const int count = GetScene().Service<Engine::Physics>().SphereCast(ray, SPHERECAST_RADIUS, _hits, MAX_RAYCAST_DIST,
                                                                       _layerMask, Engine::QueryTriggers::Collide);
    // Looks through the whole result for a free team-mate first, so an opponent hit earlier does
    // not take the tap.
    for (int i = 0; i < count; ++i)
        if (QuickPassingReceiver* receiver = ReceiverOf(_hits[static_cast<size_t>(i)]); receiver && !receiver->Selected && receiver->IsPlayerTeam)
            return receiver;
    QuickPassingReceiver* first = count > 0 ? ReceiverOf(_hits[0]) : nullptr;
    return first && !first->Selected ? first : nullptr;
}

} // namespace Zorvex::Project
