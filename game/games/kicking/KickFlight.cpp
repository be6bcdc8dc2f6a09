/*
 * Works out a field-goal kick as plain numbers from the meter's two lateral positions, then turns
 * them into a trajectory for the ball and a spin routine. Toward fills the values that Trajectory
 * reads, so it has to come first; Spin is static and depends on neither.
 */
#include "game/games/kicking/KickFlight.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "game/core/field/Field.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/core/props/ObjectTrajectory.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Zorvex::Project {

KickFlight KickFlight::Toward(const Field& field, const EndzoneIndicator& meter, const glm::vec3& ball) {
    KickFlight flight;
    flight.start = ball;
    flight.aimPoint = field.FullFieldRelativeToWorldPosition(meter.arrowTargetIndicatorRelativeLateralPosition(), 1.0f);
    flight.windPoint = field.FullFieldRelativeToWorldPosition(meter.arrowTargetFinalRelativeLateralPosition(), 1.0f);
    const float toWind = glm::length(flight.windPoint - ball);
    const float toAim = glm::length(flight.aimPoint - ball);
    // The aimed apex lies on the way to the aimed point, as far out as the wind-corrected point;
    // the drift takes it across to the mirror image about that point.
    const glm::vec3 apex = toAim > 0.0f ? ball + (flight.aimPoint - ball) * (toWind / toAim) : flight.windPoint;
    // An apex at x = 10 with the wind point at x = 13 drifts to 10 + 2 * 3 = 16.
    const glm::vec3 drifted = apex + 2.0f * (flight.windPoint - apex);
    flight.initialApex = {apex.x, APEX_HEIGHT, apex.z};
    flight.finalApex = {drifted.x, APEX_HEIGHT, drifted.z};
    // The root comes to APEX_HEIGHT times the distance, so time is linear in it: 75 units give 2 *
    // 20 * 75 / 750 = 4.
    flight.flightTime = 2.0f * std::sqrt(APEX_HEIGHT * APEX_HEIGHT * toWind * toWind) / TIME_PER_DISTANCE_UNIT;
    return flight;
}

std::shared_ptr<ObjectTrajectory> KickFlight::Trajectory(Engine::SceneObject* ball) const {
    return std::make_shared<ObjectTrajectory>(ball, start, initialApex, finalApex, flightTime);
}

Engine::Routine KickFlight::Spin(Engine::Ref<Engine::SceneObject> ball) {
    // The reference is read again each frame, so the loop ends once the ball is gone.
    while (Engine::SceneObject* object = ball.Get()) {
        object->GetTransform().Rotate({0.0f, 0.0f, 1.0f}, Engine::Time::DeltaTime() * ANGULAR_ROTATION_SPEED);
        co_await Engine::NextFrame();
    }
}

} // namespace Zorvex::Project
