/*
 * Collects the belts' pushes between frames and turns them into a shift of the player's navigation
 * agent. AddPush sums directions, and OnUpdate applies the clamped sum once and clears it, so a
 * player no longer pushed stops sliding.
 */
#include "game/weekly/conveyorbelts/ConveyorBeltsPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"

#include <glm/common.hpp>

namespace Zorvex::Project {

void ConveyorBeltsPlayer::OnEnable() {
    if (!_navigationAgent.Get()) _navigationAgent = GetSceneObject().GetComponent<Engine::NavAgent>();
}

void ConveyorBeltsPlayer::AddPush(const glm::vec3& direction, float speed) {
    OnConveyorBelt = true;
    Speed = speed;
    MovementOffset += direction;
}

glm::vec3 ConveyorBeltsPlayer::Step(float deltaTime) const {
    // Two up-field pushes sum to z = 2 and are clamped to 1; at speed 4 over 0.02 s that moves him
    // 0.08.
    return glm::clamp(MovementOffset, glm::vec3(-MAX_OFFSET), glm::vec3(MAX_OFFSET)) * Speed * deltaTime;
}

void ConveyorBeltsPlayer::OnUpdate() {
    if (MovementOffset != glm::vec3(0.0f) && OnConveyorBelt) {
        Engine::NavAgent* agent = _navigationAgent.Get();
        if (agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) {
            // The belt slides him: the agent goes on, without turning him to where he slides.
            agent->SetStopped(false);
            agent->SetUpdateRotation(false);
            agent->SetNextPosition(agent->NextPosition() + Step(Engine::Time::DeltaTime()));
        }
    }
    // Cleared even when the agent could not be moved, so that unused pushes don't pile up into a
    // later frame.
    MovementOffset = glm::vec3(0.0f);
}

} // namespace Zorvex::Project
