/*
 * Stretches a damaging beam between two pylons and tells any flyer crossing it that it was hit.
 * SetPylons has to come before Initialize and OnStart, since both return early while either pylon
 * is absent. The beam keeps world-space end points rather than following the pylons, so code that
 * moves the barrier has to place it again. Hits come from physics line casts made each frame while
 * willShockPlayers is set, not from the beam itself.
 */
#include "game/powers/FieldBarrier.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LightningBeam.h"
#include "game/powers/FieldBarrierPylon.h"
#include "game/powers/FlightPower.h"

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

// Looks one level up only: the flight power has to sit on the direct parent of the struck
// collider, and a collider without a parent gives null.
FlightPower* FlyerOf(const Engine::Collider* collider) {
    if (!collider) return nullptr;
    const Engine::Transform* parent = collider->GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponent<FlightPower>() : nullptr;
}

} // namespace

void FieldBarrier::SetPylons(FieldBarrierPylon* pylonA, FieldBarrierPylon* pylonB) {
    _pylonA = pylonA;
    _pylonB = pylonB;
}
FieldBarrierPylon* FieldBarrier::PylonA() const { return _pylonA.Get(); }
FieldBarrierPylon* FieldBarrier::PylonB() const { return _pylonB.Get(); }
Engine::LightningBeam* FieldBarrier::Beam() const { return _beam.Get(); }

void FieldBarrier::OnCreate() {
    Engine::Transform& self = GetTransform();
    glm::vec3 position = self.Position();
    // Heights above 1 snap to the raised height, so 4 becomes 15 while 0.5 stays put. Initialize
    // later passes the local height to the pylons for their shadows, so this has to run first.
    if (position.y > 1.0f) {
        position.y = RAISED_HEIGHT;
        self.SetPosition(position);
    }
}

void FieldBarrier::OnStart() {
    auto* obstacle = GetComponent<Engine::NavObstacle>();
    FieldBarrierPylon* a = _pylonA.Get();
    FieldBarrierPylon* b = _pylonB.Get();
    if (!obstacle || !a || !b) return;
    // The absolute difference makes the pylons' order irrelevant, and the clamp keeps flat axes
    // from giving a zero-sized obstacle: pylons 12 apart on x alone give 12 by 1 by 1.
    const glm::vec3 span = glm::abs(a->GetTransform().LocalPosition() - b->GetTransform().LocalPosition());
    obstacle->SetSize(glm::clamp(span, glm::vec3(MIN_OBSTACLE_SIZE), glm::vec3(MAX_OBSTACLE_SIZE)));
}

void FieldBarrier::Initialize(std::shared_ptr<Engine::Texture2D> playerTexture, std::shared_ptr<Engine::Texture2D> skinTexture,
                              const Engine::TemplatePtr& beamTemplate, const Engine::TemplatePtr& particleTemplate) {
    FieldBarrierPylon* a = _pylonA.Get();
    FieldBarrierPylon* b = _pylonB.Get();
    if (!a || !b) return;
    const float height = GetTransform().LocalPosition().y;
    a->Init(b->GetTransform(), height, playerTexture, skinTexture, particleTemplate);
    b->Init(a->GetTransform(), height, playerTexture, skinTexture, particleTemplate);
    if (beamTemplate) {
        if (Engine::SceneObject* beam = GetScene().Instantiate(beamTemplate, &GetTransform()))
            _beam = beam->GetComponentInChildren<Engine::LightningBeam>(true);
    }
    // Runs after the pylons are readied and the beam is made; without a beam it does nothing.
    PlaceBeam();
}

void FieldBarrier::PlaceBeam() {
    Engine::LightningBeam* beam = _beam.Get();
    FieldBarrierPylon* a = _pylonA.Get();
    FieldBarrierPylon* b = _pylonB.Get();
    if (!beam || !a || !b) return;
    const glm::vec3 up(0.0f, RAY_Y_OFFSET, 0.0f);
    beam->startPoint = a->GetTransform().Position() + up;
    beam->endPoint = b->GetTransform().Position() + up;
}

void FieldBarrier::ShiftIfOverlapping(const glm::vec3& point) {
    Engine::Transform& self = GetTransform();
    glm::vec3 position = self.Position();
    // Only z counts, in both directions. With the point at z 30, a barrier at 34 moves to 20,
    // while one at 40 or beyond stays.
    if (std::abs(position.z - point.z) >= OVERLAP_TOLERANCE) return;
    position.z = point.z - OVERLAP_TOLERANCE;
    self.SetPosition(position);
    PlaceBeam();
}

void FieldBarrier::OnUpdate() {
    if (willShockPlayers) ShockTest();
}

int FieldBarrier::ShockTest() {
    FieldBarrierPylon* a = _pylonA.Get();
    FieldBarrierPylon* b = _pylonB.Get();
    if (!a || !b) return 0;
    Engine::Physics& physics = GetScene().Service<Engine::Physics>();
    const glm::vec3 from = a->GetTransform().Position();
    const glm::vec3 to = b->GetTransform().Position();
    int hits = 0;
    // The side casts widen the hit zone to 1 unit either way along world z. A flyer met by several
    // casts is told and counted once for each, so the result can exceed the number of flyers.
    for (const float z : {0.0f, RAY_Z_OFFSET, -RAY_Z_OFFSET}) {
        const glm::vec3 offset(0.0f, RAY_Y_OFFSET, z);
        Engine::RaycastHit hit;
        if (!physics.Linecast(from + offset, to + offset, hit)) continue;
        if (FlightPower* flyer = FlyerOf(hit.collider)) {
            flyer->HitBarrier();
            ++hits;
        }
    }
    return hits;
}

} // namespace Zorvex::Project
