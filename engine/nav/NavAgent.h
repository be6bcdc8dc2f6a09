#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

class NavWorld;

// Moves its object over the scene's navigation mesh (NavWorld) toward a destination, accelerating
// up to its speed, steering around other agents, slowing down to stop within the stopping distance
// and turning its object toward where it goes at the angular speed. A transform write on the object
// (or a parent) warps the agent there at the next navigation step, or at once when the agent is
// asked something that depends on it. Disabling takes the agent off the mesh; enabling places it
// again at its object's position, without a path.
class NavAgent : public Component {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees per second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance < 0 ? 0 : distance; }
    // The smallest radius the agent steers with (its Radius() may be 0).
    static constexpr float MIN_CROWD_RADIUS = 0.01f;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    // Whether the agent turns its object toward its velocity.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    // Stopped, the agent brakes and holds still but keeps its destination and path; resuming goes on
    // along them. Only an agent on the mesh may be stopped or resumed (logged otherwise).
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    // Sends the agent to the point of the mesh nearest `target`; the path is planned at the next
    // step (PathPending until then). False (logged) when the agent is not on the mesh, or nothing
    // of the mesh is near the target.
    bool SetDestination(const glm::vec3& target);
    // Moves the agent to the nearest point of the mesh and its object there, dropping its path.
    // False when no mesh is near.
    bool Warp(const glm::vec3& position);
    // Drops the destination and the path; the agent brakes to a halt.
    void ResetPath();

    const glm::vec3& Destination() const { return _destination; }
    glm::vec3 Velocity() const;
    // Sets the agent's current velocity (zero halts it at once); steering goes on from it.
    void SetVelocity(const glm::vec3& velocity);
    // Along the path to the destination: exact over the known corners, straight on beyond them.
    // 0 without a path.
    float RemainingDistance() const;
    bool PathPending() const;
    bool HasPath() const;
    bool IsOnNavMesh() const;
    // Where the agent is on the mesh (its object follows at each step).
    glm::vec3 NextPosition() const;
    // Moves the agent along the mesh surface toward `position` (stopping at walls), keeping its path;
    // its object follows.
    void SetNextPosition(const glm::vec3& position);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavWorld;

    NavWorld* World() const { return _world; }
    // Puts the agent into the crowd at its object's position (nothing when unbaked).
    void Place();
    void Unplace();
    void ApplyParams();
    // Warps to the object's position when a transform write moved it since the last step.
    void FollowTransformWrites();
    // After the crowd moved: arrival, the object's position and rotation.
    void AfterStep(float deltaTime);
    void WriteTransform(const glm::vec3& position);
    // Moves the current target along the mesh to `target` when that is a short slide; false when
    // a new plan is needed.
    bool FollowTarget(const float* target);

    NavWorld* _world = nullptr;  // while enabled
    int _index = -1;             // crowd slot; -1 when off the crowd
    uint64_t _seenRevision = 0;
    glm::vec3 _destination{0.0f};
    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    bool _updateRotation = true;
    bool _stopped = false;
    bool _hasDestination = false;  // a destination asked and not dropped
    bool _holding = false;         // braking: stopped, or arrived within the stopping distance
    // Told once that a destination lay off the mesh, until one is reached again: a player who keeps
    // steering into the field's edge asks every frame.
    bool _toldNoMeshNearDestination = false;
};

} // namespace Engine
