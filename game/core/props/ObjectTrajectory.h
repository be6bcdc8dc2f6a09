#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Zorvex::Project {

// One flight of an object along an arc: from a start point to a landing point (which may drift from
// a first landing point to a final one), rising to the apex height at mid-flight, in a given time.
// The flight routine runs on the application root, so it outlives the moving object's own
// routines; it ends early when the path is stopped, destroyed, or its moving object is destroyed.
// Subscribers are held as delegates: one bound to a destroyed component is never called.
class ObjectTrajectory {
public:
    // A pass's arc: this high at mid-flight, and the flight time of a distance d is
    // 2 x sqrt((d / 2)^2 x apex^2) / PASS_SPEED, 0.03 s a unit.
    static constexpr float PASS_APEX_HEIGHT = 7.5f;
    static constexpr float PASS_SPEED = 250.0f;
    static float PassFlightTime(float distance);

    // Start, end, apex height, time: throws, snaps, ball machines, bounces.
    ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& end, float apexHeight,
                     float flightTime);
    // Start, apex, time: lands at start + 2 x the apex's ground offset, at the apex's height.
    ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& apex, float flightTime);
    // Start, first apex, final apex, time: the landing drifts with the apex (the kicked ball's wind).
    ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& initialApex,
                     const glm::vec3& finalApex, float flightTime);
    // Start, first end, final end, apex height, time.
    ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& initialEnd,
                     const glm::vec3& finalEnd, float apexHeight, float flightTime);
    // Start, apex, time; when `clampToField` is set and `clampedZ` is not -1 the landing is
    // start.x + apex.x (the apex's x itself as the offset) clamped to minX..maxX, and
    // start.z + 2 x the apex's z offset clamped to start.z..clampedZ.
    ObjectTrajectory(Engine::SceneObject* movingObject, const glm::vec3& start, const glm::vec3& apex, float flightTime,
                     float minX, float maxX, bool clampToField, float clampedZ);
    ~ObjectTrajectory();
    ObjectTrajectory(const ObjectTrajectory&) = delete;
    ObjectTrajectory& operator=(const ObjectTrajectory&) = delete;

    const glm::vec3& InitialLocation() const { return _initialLocation; }
    void SetInitialLocation(const glm::vec3& location) { _initialLocation = location; }
    const glm::vec3& FinalLocation() const { return _finalLocation; }
    void SetFinalLocation(const glm::vec3& location) { _finalLocation = location; }
    const glm::vec3& InitialEndLocation() const { return _initialEndLocation; }
    float ApexHeight() const { return _apexHeight; }
    void SetApexHeight(float height) { _apexHeight = height; }
    bool IsInMotion() const { return _isInMotion; }
    void SetIsInMotion(bool inMotion) { _isInMotion = inMotion; }
    float FlightTime() const { return _flightTime; }
    float ElapsedTime() const { return _elapsed; }
    bool ApexReached() const { return _apexReached; }
    Engine::SceneObject* MovingObject() const { return _movingObject.Get(); }

    // The same object on a new start-end flight from its beginning (a pooled ball thrown again
    // keeps its path and its subscribers); a flight in motion is stopped first.
    void Retarget(const glm::vec3& start, const glm::vec3& end, float apexHeight, float flightTime);
    // Makes this path a new flight of the start-and-two-apexes form (as its constructor would),
    // from the beginning; a flight in motion is stopped first. A game that flies the same object
    // again and again (a kick every few seconds) keeps one path and its subscribers this way.
    void Reaim(const glm::vec3& start, const glm::vec3& initialApex, const glm::vec3& finalApex, float flightTime);

    // Sets IsInMotion and starts a new flight routine on the application root (the first step at
    // once). Callers start a path that is not in motion.
    void StartTrajectoryMotion();
    // Stops the flight routine, if any, and clears IsInMotion; the elapsed time stays.
    void StopTrajectoryMotion();

    Engine::Event<void(glm::vec3)> OnTrajectoryChanged;
    Engine::Event<void()> OnApexReached;
    Engine::Event<void(ObjectTrajectory&)> OnApexReachedWithTrajectory;
    Engine::Event<void(Engine::SceneObject*)> OnDestinationReached;
    Engine::Event<void(ObjectTrajectory&)> OnDestinationReachedWithTrajectory;

private:
    // The flight's points and time set anew, from its beginning; a flight in motion is stopped first.
    void ResetFlight(const glm::vec3& start, const glm::vec3& initialEnd, const glm::vec3& finalEnd, float apexHeight,
                     float flightTime);
    Engine::Routine UpdateTrajectory(std::shared_ptr<bool> alive, uint32_t run);

    glm::vec3 _initialEndLocation{0.0f};
    float _flightTime = 0;
    float _elapsed = 0;
    float _previousRatio = 0;
    Engine::RoutineHandle _routine;
    Engine::Ref<Engine::SceneObject> _movingObject;
    // Whether a moving object was given: a flight whose object is then destroyed ends.
    bool _hasMovingObject = false;
    // Counts starts and stops; a flight step whose run is no longer current stops at once.
    uint32_t _run = 0;
    bool _apexReached = false;
    bool _isInMotion = false;
    float _apexHeight = 0;
    glm::vec3 _initialLocation{0.0f};
    glm::vec3 _finalLocation{0.0f};
    // Cleared when the path is destroyed, so a flight step running a callback that drops the path
    // touches nothing of it afterwards.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Zorvex::Project
