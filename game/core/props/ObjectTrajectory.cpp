/*
 * Flies an object, or just a stream of positions, along a sine arc over the ground and raises
 * events on each step, at the apex and at the landing. The constructors and ResetFlight reduce
 * their forms to a start, two landing points, an apex height and a time, which UpdateTrajectory
 * turns into positions. Listeners may stop, restart or destroy the path from inside an event, so
 * the routine checks the shared _alive flag and the _run number after raising. Retarget or Reaim
 * must come before a landed path is started again.
 */
#include "game/core/props/ObjectTrajectory.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "framework/AppController.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

constexpr float TimeRounding = 1e-5f;

// Leaves the height out, so a landing built from it lies at the start's height: start (0, 1, 0)
// and apex (3, 7, 20) give the landing (6, 1, 40).
glm::vec3 GroundOffset(const glm::vec3& point, const glm::vec3& start) {
    return glm::vec3(point.x - start.x, 0.0f, point.z - start.z);
}

} // namespace

float ObjectTrajectory::PassFlightTime(float distance) {
    const float half = distance * 0.5f;
    // The root of a product of squares is just half the distance times the apex, so time grows
    // evenly with distance: for 40 it is 2 x 20 x 7.5 / 250 = 1.2 s.
    return 2.0f * std::sqrt(half * half * PASS_APEX_HEIGHT * PASS_APEX_HEIGHT) / PASS_SPEED;
}

ObjectTrajectory::ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& end,
                                   float apexHeight, float flightTime)
    : _initialEndLocation(end), _flightTime(flightTime), _movingObject(movingObject),
      _hasMovingObject(movingObject != nullptr), _apexHeight(apexHeight), _initialLocation(start), _finalLocation(end) {}

ObjectTrajectory::ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& apex,
                                   float flightTime)
    : ObjectTrajectory(movingObject, start, start + 2.0f * GroundOffset(apex, start), apex.y, flightTime) {}

// Only the final apex sets the arc's height; the first one's y is not used.
ObjectTrajectory::ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start,
                                   const glm::vec3& initialApex, const glm::vec3& finalApex, float flightTime)
    : ObjectTrajectory(movingObject, start, start + 2.0f * GroundOffset(initialApex, start),
                       start + 2.0f * GroundOffset(finalApex, start), finalApex.y, flightTime) {}

ObjectTrajectory::ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start,
                                   const glm::vec3& initialEnd, const glm::vec3& finalEnd, float apexHeight,
                                   float flightTime)
    : _initialEndLocation(initialEnd), _flightTime(flightTime), _movingObject(movingObject),
      _hasMovingObject(movingObject != nullptr), _apexHeight(apexHeight), _initialLocation(start),
      _finalLocation(finalEnd) {}

ObjectTrajectory::ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& apex,
                                   float flightTime, float minX, float maxX, bool clampToField, float clampedZ)
    : ObjectTrajectory(movingObject, start, apex, flightTime) {
    if (clampToField && clampedZ != -1.0f) {
        // The snap's landing stays inside the field: across by the apex's own x, along up to clampedZ.
        const float lowZ = std::min(start.z, clampedZ);
        // std::clamp needs its bounds in order, and clampedZ may lie on either side of the start.
        // A start z of 10, apex z of 20 and clampedZ of 25 would land at 30 and is held to 25.
        const float highZ = std::max(start.z, clampedZ);
        const glm::vec3 end(std::clamp(start.x + apex.x, minX, maxX), start.y,
                            std::clamp(start.z + 2.0f * (apex.z - start.z), lowZ, highZ));
        _initialEndLocation = end;
        _finalLocation = end;
    }
}

ObjectTrajectory::~ObjectTrajectory() {
    *_alive = false;
    if (!_routine.IsEmpty()) Engine::StopRoutine(_routine);
}

void ObjectTrajectory::Retarget(const glm::vec3& start, const glm::vec3& end, float apexHeight, float flightTime) {
    ResetFlight(start, end, end, apexHeight, flightTime);
}

void ObjectTrajectory::Reaim(const glm::vec3& start, const glm::vec3& initialApex, const glm::vec3& finalApex,
                             float flightTime) {
    ResetFlight(start, start + 2.0f * GroundOffset(initialApex, start), start + 2.0f * GroundOffset(finalApex, start),
                finalApex.y, flightTime);
}

void ObjectTrajectory::ResetFlight(const glm::vec3& start, const glm::vec3& initialEnd, const glm::vec3& finalEnd,
                                   float apexHeight, float flightTime) {
    // Stopping also moves _run on, so a step that called this from an event ends when the event
    // returns.
    if (_isInMotion || !_routine.IsEmpty()) StopTrajectoryMotion();
    _initialLocation = start;
    _initialEndLocation = initialEnd;
    _finalLocation = finalEnd;
    _apexHeight = apexHeight;
    _flightTime = flightTime;
    _elapsed = 0.0f;
    // Ratio and apex flag must go back together with the time, or the apex events would not come
    // again.
    _previousRatio = 0.0f;
    _apexReached = false;
}

// Does not reset the elapsed time: a stopped flight goes on from there, and a landed one lands
// again in its first step.
void ObjectTrajectory::StartTrajectoryMotion() {
    _isInMotion = true;
    ++_run;
    auto* root = Tandrel::AppController::Instance();
    if (!root) {
        Engine::Log::Error("[ObjectTrajectory]StartTrajectoryMotion- No application root to fly on");
        _isInMotion = false;
        return;
    }
    if (!_routine.IsEmpty()) Engine::StopRoutine(_routine);
    _routine = {};
    // The first step runs inside the call and may land, or even drop this path, already.
    const std::shared_ptr<bool> alive = _alive;
    const uint32_t run = _run;
    Engine::RoutineHandle handle = Engine::StartRoutine(*root, UpdateTrajectory(alive, run), "UpdateTrajectory");
    // The order matters: a destroyed path's members must not be read. If the flight has landed, or
    // a listener started a newer one, storing this handle would leave a stale one or overwrite the
    // newer.
    if (!*alive || _run != run || !_isInMotion) return;
    if (handle.IsEmpty()) {
        Engine::Log::Error("[ObjectTrajectory]StartTrajectoryMotion- The application root refused the flight");
        _isInMotion = false;
        return;
    }
    _routine = handle;
}

void ObjectTrajectory::StopTrajectoryMotion() {
    // Marks a running step as out of date, for when the stop comes from one of its own events.
    ++_run;
    if (!_routine.IsEmpty()) Engine::StopRoutine(_routine);
    _routine = {};
    _isInMotion = false;
}

Engine::Routine ObjectTrajectory::UpdateTrajectory(std::shared_ptr<bool> alive, uint32_t run) {
    // A step's callbacks may stop, restart or drop this path: then this flight is over.
    const auto over = [this, &alive, run] { return !*alive || _run != run || !_isInMotion; };
    float baseline = _initialLocation.y;
    while (true) {
        // A path made without an object flies on and only raises events.
        if (_hasMovingObject && !_movingObject) {
            // The ball went with its game: the flight ends and tells nobody.
            _isInMotion = false;
            _routine = {};
            co_return;
        }
        _elapsed += Engine::Time::DeltaTime();
        float t = _flightTime > 0.0f ? std::clamp(_elapsed / _flightTime, 0.0f, 1.0f) : 1.0f;
        // Sixty steps of 1/60 s are one second: the clock's rounding does not cost a frame.
        if (t > 1.0f - TimeRounding) t = 1.0f;
        // Lets a frame that falls a rounding error short of the middle count as the apex instead
        // of the next one.
        if (std::fabs(t - 0.5f) < TimeRounding) t = 0.5f;
        // A landing that does not drift is taken as it is: the slerp of a vector with itself
        // turns it by its rounding error, which is centimetres far from the origin.
        const glm::vec3 landing = _initialEndLocation == _finalLocation
                                      ? _finalLocation
                                      : Engine::Math::Slerp(_initialEndLocation, _finalLocation, t);
        glm::vec3 position = _initialLocation + (landing - _initialLocation) * t;
        // Height comes from the baseline and the sine alone, replacing the landing point's own y.
        // With an apex height of 7.5, a quarter of the way stands about 5.3 above the baseline.
        position.y = baseline + std::sin(glm::pi<float>() * t) * _apexHeight;
        // After the apex the start's height is taken off at twice the flight's pace, as only half
        // the flight is left, and never below 0. From a start height of 2, going from 0.6 to 0.7
        // lowers it by 0.4, which counts from the next step on.
        if (_apexReached) baseline = std::max(0.0f, baseline - 2.0f * (t - _previousRatio) * _initialLocation.y);
        if (Engine::SceneObject* moving = _movingObject.Get()) moving->GetTransform().SetPosition(position);
        OnTrajectoryChanged.Raise(position);
        if (over()) co_return;
        bool land = t >= 1.0f;
        // True only in the step that crosses the middle, since _previousRatio then moves past it.
        // A long frame from 0.3 straight to 1 raises the apex now and lands a frame later.
        if (_previousRatio < 0.5f && t >= 0.5f) {
            _apexReached = true;
            OnApexReached.Raise();
            if (over()) co_return;
            OnApexReachedWithTrajectory.Raise(*this);
            if (over()) co_return;
            // The apex and the landing come in separate frames, except for a flight of no time.
            land = _flightTime <= 0.0f;
        }
        if (land) {
            _previousRatio = t;
            // Cleared before the events, so a listener can retarget and restart this path from
            // inside them.
            _isInMotion = false;
            _routine = {};
            ++_run;
            OnDestinationReached.Raise(_movingObject.Get());
            // Only destruction is checked here: the flight is already marked as over, and the
            // second landing event is still due.
            if (!*alive) co_return;
            OnDestinationReachedWithTrajectory.Raise(*this);
            co_return;
        }
        _previousRatio = t;
        co_await Engine::NextFrame();
        // The path may have been stopped or restarted during the wait; clearing IsInMotion from
        // outside ends the flight here too.
        if (over()) co_return;
    }
}

} // namespace Zorvex::Project
