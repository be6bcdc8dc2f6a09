#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Engine {
class NavAgent;
}

namespace Zorvex::Project {

// On every player of the conveyor belts game: the belts he stands on add their directions here in
// the physics steps, and each frame the sum (each axis clamped to -1..1) times the belt speed moves
// his navigation agent on top of his own running, then starts again from zero. Two crossing belts
// push him diagonally, two opposite ones cancel.
class ConveyorBeltsPlayer : public Engine::Component {
public:
    static constexpr float MAX_OFFSET = 1.0f;

    glm::vec3 MovementOffset{0.0f};
    // The speed of the last belt that pushed.
    float Speed = 0.0f;
    bool OnConveyorBelt = false;

    // One belt's push for this frame.
    void AddPush(const glm::vec3& direction, float speed);
    // What this frame's pushes move the player by.
    glm::vec3 Step(float deltaTime) const;

    void OnEnable() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::NavAgent> _navigationAgent;
};

} // namespace Zorvex::Project
