/*
 * Turns a belt to the heading its layout digit names and, while it is enabled, scrolls its
 * material and pushes players inside its trigger. Setup shows or hides the belt and sets its
 * heading; the trigger callbacks later read that heading back from the transform. SetMaterials has
 * to come before Setup, because SetDirection applies a material only if it is already there. The
 * enabled flag starts off and gates scrolling and pushing, but not the exit callback.
 */
#include "game/weekly/conveyorbelts/ConveyorBelt.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsPlayer.h"
#include "game/weekly/frame/BodyLookup.h"

namespace Zorvex::Project {

void ConveyorBelt::SetMaterials(std::shared_ptr<Engine::Material> up, std::shared_ptr<Engine::Material> side,
                                std::shared_ptr<Engine::Material> down) {
    _upMaterial = std::move(up);
    _sideMaterial = std::move(side);
    _downMaterial = std::move(down);
}

void ConveyorBelt::FindRenderer() {
    // Looked up on the first Setup and kept; a later Setup searches again only if the reference
    // has become empty.
    if (!_renderer.Get()) _renderer = GetSceneObject().GetComponentInChildren<Engine::Renderer>(true);
}

void ConveyorBelt::Setup(int digit) {
    FindRenderer();
    GetSceneObject().SetActive(digit > 0);
    if (digit > 0) SetDirection(digit);
}

void ConveyorBelt::SetDirection(int digit) {
    float yaw = 0.0f;
    // Points at the member to avoid copying the shared pointer. It stays null for digits outside 1
    // to 4, which leaves the renderer's material alone.
    const std::shared_ptr<Engine::Material>* look = nullptr;
    switch (digit) {
    case 1: look = &_upMaterial; break;
    // Yaw 90 turns forward from +z to +x and 270 turns it to -x; the rotation tells the two
    // sideways belts apart, so they share one material.
    case 2: yaw = 90.0f, look = &_sideMaterial; break;
    case 3: yaw = 180.0f, look = &_downMaterial; break;
    case 4: yaw = 270.0f, look = &_sideMaterial; break;
    default: break;
    }
    // World rotation: the way a belt runs does not depend on how its chunk is turned.
    GetTransform().SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    if (Engine::Renderer* renderer = _renderer.Get(); renderer && look && *look) renderer->SetSharedMaterial(*look);
}

glm::vec3 ConveyorBelt::Direction() const { return GetTransform().Forward(); }

Engine::Renderer* ConveyorBelt::BeltRenderer() const { return _renderer.Get(); }

void ConveyorBelt::OnFixedUpdate() {
    if (!_enabled) return;
    // Worked out on every step, so a changed belt speed also changes the scrolling: speed 5 gives
    // 5 / 10 = 0.5, and 4 seconds after the start the offset is 2.
    _textureScrollSpeed = ConveyorBeltSpeed / CONVEYORBELT_SPEED_TO_TEXTURESCROLL_RATIO;
    // The slot holds one of this belt's own materials, so the shared one is its own to scroll.
    Engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    if (const std::shared_ptr<Engine::Material>& material = renderer->GetSharedMaterial())
        material->SetTextureOffset(Engine::Material::MAIN_TEXTURE, {0.0f, Engine::Time::TimeSinceStart() * _textureScrollSpeed});
}

// Direction and speed are handed over separately: a belt with digit 2 and speed 5 gives +x and 5.
// Colliders that lead to no player are ignored.
void ConveyorBelt::CheckCollision(const Engine::Collider& collider) {
    if (!_enabled) return;
    if (ConveyorBeltsPlayer* player = BodyLookup::OnBodyOrParents<ConveyorBeltsPlayer>(collider))
        player->AddPush(Direction(), ConveyorBeltSpeed);
}

void ConveyorBelt::OnTriggerStay(Engine::Collider& other) { CheckCollision(other); }

void ConveyorBelt::OnTriggerExit(Engine::Collider& other) {
    // Told whether running or not: leaving a belt always counts.
    if (ConveyorBeltsPlayer* player = BodyLookup::OnBodyOrParents<ConveyorBeltsPlayer>(other)) player->OnConveyorBelt = false;
}

} // namespace Zorvex::Project
