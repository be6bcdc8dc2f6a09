#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

class EndzoneIndicator;
class Field;
class ObjectTrajectory;

// The flight of a kicked field goal, worked out once for the kicking game and the kicking tutorial
// alike: the ball heads for the point the meter's arrow aimed at on the far end line and bends
// toward the wind-corrected point, peaking APEX_HEIGHT up at mid-flight, in a time that grows with
// the distance to the wind-corrected point.
class KickFlight {
public:
    static constexpr float APEX_HEIGHT = 20.0f;
    static constexpr float TIME_PER_DISTANCE_UNIT = 750.0f;
    // The ball's spin in flight, about its own z axis, in degrees per second.
    static constexpr float ANGULAR_ROTATION_SPEED = -720.0f;

    // From the ball at `ball` by the meter's stopped arrow (its aimed and wind-corrected places on
    // the full field's far end line).
    static KickFlight Toward(const Field& field, const EndzoneIndicator& meter, const glm::vec3& ball);

    // A new flight path of `ball` along this flight (not started).
    std::shared_ptr<ObjectTrajectory> Trajectory(Engine::SceneObject* ball) const;
    // Turns the ball about its own z axis every frame, until stopped (run it on a routine runner).
    static Engine::Routine Spin(Engine::Ref<Engine::SceneObject> ball);

    glm::vec3 start{0.0f};
    // Where the arrow aimed and where the wind takes it, on the far end line.
    glm::vec3 aimPoint{0.0f};
    glm::vec3 windPoint{0.0f};
    // The apex of the flight toward the aimed point, and the one it drifts to.
    glm::vec3 initialApex{0.0f};
    glm::vec3 finalApex{0.0f};
    float flightTime = 0.0f;
};

} // namespace Zorvex::Project
