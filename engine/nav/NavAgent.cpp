/*
 * Ties an object to an agent slot in the Detour crowd that NavWorld owns. Place takes a slot at
 * the object's position, and the other methods work on it through _index. Speed, acceleration,
 * radius and height are stored here and pushed by ApplyParams, so they outlast the slot. In a
 * navigation step FollowTransformWrites runs before the crowd moves and AfterStep after it, to
 * brake on arrival and copy the result to the transform. _seenRevision holds the transform
 * revision the agent last wrote or read, so a different one means that something else moved the
 * object.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"

#include <fmt/format.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr unsigned char SteeringFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                                        DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// The target is asked for but its corridor is not ready. HasPath counts these states as a path,
// while RemainingDistance can't measure one yet.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 Vec(const float* v) { return {v[0], v[1], v[2]}; }

// The crowd slows down into a destination without ever quite reaching it: this close is there.
constexpr float ArrivedWithin = 0.01f;

} // namespace

// Works off the crowd too: the value is kept, ApplyParams returns early, and Place applies it
// later.
void NavAgent::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
    ApplyParams();
}

void NavAgent::SetAcceleration(float acceleration) {
    _acceleration = std::max(acceleration, 0.0f);
    ApplyParams();
}

void NavAgent::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ApplyParams();
}

void NavAgent::SetHeight(float height) {
    _height = std::max(height, 0.01f);
    ApplyParams();
}

// With no baked mesh the agent is just listed, and a later Bake places it.
void NavAgent::OnEnable() { GetScene().Service<NavWorld>().Add(*this); }

// Remove clears _world, so a second call, as from OnDestroy after a disable, does nothing.
void NavAgent::OnDisable() {
    if (auto* world = World()) world->Remove(*this);
}

void NavAgent::OnDestroy() { OnDisable(); }

// Gives up any old slot first, so it serves for warps as well. If no mesh is near, the agent still
// keeps a slot, in the invalid state: _index >= 0 does not mean that it is on the mesh.
void NavAgent::Place() {
    Unplace();
    NavWorld* world = World();
    dtCrowd* crowd = world ? world->Crowd() : nullptr;
    if (!crowd) return;
    const glm::vec3 at = GetTransform().Position();
    // Provisional values: ApplyParams needs _index, which addAgent is about to give, and then
    // replaces them.
    dtCrowdAgentParams params{};
    params.height = 1.0f;
    _index = crowd->addAgent(&at.x, &params);
    if (_index < 0) {
        Log::Error(fmt::format("NavAgent '{}': the crowd is full ({} agents)", Name(), world->Settings().maxAgents));
        return;
    }
    // A new slot has no target, so these must not carry over from the old one. _stopped does carry
    // over, and ApplyParams brakes for it.
    _hasDestination = false;
    _holding = false;
    ApplyParams();
    if (IsOnNavMesh()) WriteTransform(Vec(crowd->getAgent(_index)->npos));
    // Read after the write above, or FollowTransformWrites would take the agent's own move for a
    // foreign one and place it again.
    _seenRevision = GetTransform().WorldRevision();
}

// Must run while the crowd still exists for the slot to be given back; the index is dropped either
// way.
void NavAgent::Unplace() {
    if (_index < 0) return;
    if (NavWorld* world = World(); world && world->Crowd()) world->Crowd()->removeAgent(_index);
    _index = -1;
}

// Rebuilds the whole parameter set from the fields. The world needs no null check, because _index
// is reset before the crowd is freed.
void NavAgent::ApplyParams() {
    if (_index < 0) return;
    NavWorld* world = World();
    dtCrowd* crowd = world->Crowd();
    const bool braking = _stopped || _holding;
    dtCrowdAgentParams p{};
    // The crowd's avoidance divides by the radius: an agent of no radius (a ghost walking through
    // the others) steers with the smallest one instead of standing still.
    p.radius = std::clamp(_radius, MIN_CROWD_RADIUS, std::max(world->Settings().maxAgentRadius, MIN_CROWD_RADIUS));
    p.height = _height;
    p.maxAcceleration = _acceleration;
    // Zero top speed brakes without touching the target or corridor, so restoring the speed
    // resumes the same path.
    p.maxSpeed = braking ? 0.0f : _speed;
    // A radius of 0.5 looks 6 units around and optimises the path over 15. The 0.1 floor keeps a
    // tiny agent at 1.2 and 3.
    p.collisionQueryRange = std::max(p.radius, 0.1f) * 12.0f;
    p.pathOptimizationRange = std::max(p.radius, 0.1f) * 30.0f;
    p.separationWeight = 2.0f;
    // A braking agent has no speed to choose among, so it skips the avoidance sampling.
    p.updateFlags = braking ? static_cast<unsigned char>(SteeringFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE) : SteeringFlags;
    crowd->updateAgentParameters(_index, &p);
}

void NavAgent::SetStopped(bool stopped) {
    FollowTransformWrites();
    if (!IsOnNavMesh()) {
        Log::Warning(fmt::format("NavAgent '{}': only an agent on the navigation mesh can be stopped or resumed", Name()));
        return;
    }
    _stopped = stopped;
    ApplyParams();
}

// Tries the cheap slide first and asks for a new plan when that fails. If both fail, the earlier
// destination stays as it was. Destination() then gives the point found on the mesh, not the one
// asked for.
bool NavAgent::SetDestination(const glm::vec3& target) {
    FollowTransformWrites();
    if (!IsOnNavMesh()) {
        Log::Error(fmt::format("NavAgent '{}': a destination needs an active agent on the navigation mesh", Name()));
        return false;
    }
    NavWorld* world = World();
    dtPolyRef ref = 0;
    float nearest[3];
    // The search can succeed and still find no polygon in its box, so ref is tested as well.
    if (dtStatusFailed(world->Query()->findNearestPoly(&target.x, world->QueryExtents(), world->Filter(), &ref, nearest)) ||
        ref == 0) {
        if (!_toldNoMeshNearDestination)
            Log::Warning(fmt::format("NavAgent '{}': no navigation mesh near the destination ({}, {}, {})", Name(), target.x,
                                     target.y, target.z));
        _toldNoMeshNearDestination = true;
        return false;
    }
    _toldNoMeshNearDestination = false;
    if (!FollowTarget(nearest) && !world->Crowd()->requestMoveTarget(_index, ref, nearest)) return false;
    _destination = Vec(nearest);
    _hasDestination = true;
    // The brake belonged to the previous arrival. AfterStep sets it again if the new target is
    // within the stopping distance too.
    if (_holding) {
        _holding = false;
        ApplyParams();
    }
    return true;
}

bool NavAgent::FollowTarget(const float* target) {
    // A chased target moves a little every frame: sliding the end of the corridor after it is far
    // cheaper than planning again, and the crowd's path optimisation straightens what it leaves.
    constexpr float MaxSlide = 1.0f;
    NavWorld* world = World();
    dtCrowdAgent* ag = world->Crowd()->getEditableAgent(_index);
    // Only a finished, complete corridor can be slid: a partial one ends short of its target.
    if (!_hasDestination || ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->partial) return false;
    if (dtVdist(ag->targetPos, target) > MaxSlide) return false;
    // This changes the corridor even if the next check refuses the result, so after a false the
    // caller has to request a new plan.
    if (!ag->corridor.moveTargetPosition(target, world->Query(), world->Filter())) return false;
    // Reached along the surface (not stopped by a wall on the way): keep the slid corridor.
    if (dtVdist2DSqr(ag->corridor.getTarget(), target) > 1e-6f) return false;
    // Keeps the crowd's target equal to the corridor's end; RemainingDistance measures to
    // targetPos.
    dtVcopy(ag->targetPos, ag->corridor.getTarget());
    ag->targetRef = ag->corridor.getLastPoly();
    return true;
}

// The object is moved even if no mesh is near the new position and the result is false.
bool NavAgent::Warp(const glm::vec3& position) {
    if (!IsActiveAndEnabled() || !World() || !World()->Crowd()) return false;
    WriteTransform(position);
    Place();
    return IsOnNavMesh();
}

void NavAgent::ResetPath() {
    if (_index < 0) return;
    World()->Crowd()->resetMoveTarget(_index);
    _hasDestination = false;
    if (_holding) {
        _holding = false;
        ApplyParams();
    }
}

glm::vec3 NavAgent::Velocity() const {
    if (_index < 0) return glm::vec3(0.0f);
    return Vec(World()->Crowd()->getAgent(_index)->vel);
}

// The slot holds the actual velocity, the one chosen by avoidance and the desired one. Writing all
// three leaves nothing of the old motion in it.
void NavAgent::SetVelocity(const glm::vec3& velocity) {
    if (_index < 0) return;
    dtCrowdAgent* ag = World()->Crowd()->getEditableAgent(_index);
    dtVcopy(ag->vel, &velocity.x);
    dtVcopy(ag->nvel, &velocity.x);
    dtVcopy(ag->dvel, &velocity.x);
}

// Adds the legs from the agent through the known corners, then a straight leg to the target if the
// last corner is not the end. Corners 3 and then 4 units on, with the target 5 beyond, give 12.
float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0.0f;
    const dtCrowdAgent* ag = World()->Crowd()->getAgent(_index);
    // Infinity, so that a path still being planned is not mistaken for an arrival.
    if (Pending(ag->targetState)) return std::numeric_limits<float>::infinity();
    float distance = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const float* corner = &ag->cornerVerts[i * 3];
        distance += dtVdist(from, corner);
        from = corner;
    }
    const bool reachesEnd = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!reachesEnd) distance += dtVdist(from, ag->targetPos);
    return distance < ArrivedWithin ? 0.0f : distance;
}

bool NavAgent::PathPending() const {
    if (_index < 0 || !_hasDestination) return false;
    return Pending(World()->Crowd()->getAgent(_index)->targetState);
}

// False after a failed request, even though _hasDestination is still set.
bool NavAgent::HasPath() const {
    if (_index < 0 || !_hasDestination) return false;
    const unsigned char state = World()->Crowd()->getAgent(_index)->targetState;
    return state == DT_CROWDAGENT_TARGET_VALID || Pending(state);
}

bool NavAgent::IsOnNavMesh() const {
    if (_index < 0) return false;
    const dtCrowdAgent* ag = World()->Crowd()->getAgent(_index);
    return ag->active && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

glm::vec3 NavAgent::NextPosition() const {
    if (_index < 0) return GetTransform().Position();
    return Vec(World()->Crowd()->getAgent(_index)->npos);
}

// The corridor slides its start along the surface, and the agent takes the point reached, which
// may be short of the one asked for.
void NavAgent::SetNextPosition(const glm::vec3& position) {
    FollowTransformWrites();
    if (!IsOnNavMesh()) return;
    NavWorld* world = World();
    dtCrowdAgent* ag = world->Crowd()->getEditableAgent(_index);
    ag->corridor.movePosition(&position.x, world->Query(), world->Filter());
    dtVcopy(ag->npos, ag->corridor.getPos());
    WriteTransform(Vec(ag->npos));
    _seenRevision = GetTransform().WorldRevision();
}

// Place records the new revision, so one outside write causes one warp. The path is lost with the
// old slot.
void NavAgent::FollowTransformWrites() {
    if (_index < 0) return;
    const Transform& t = GetTransform();
    if (t.WorldRevision() == _seenRevision) return;
    Place();
}

void NavAgent::WriteTransform(const glm::vec3& position) { GetTransform().SetPosition(position); }

void NavAgent::AfterStep(float deltaTime) {
    if (!IsOnNavMesh()) return;
    const dtCrowdAgent* ag = World()->Crowd()->getAgent(_index);

    // Arrival within the stopping distance brakes; being pushed well out of it again goes on.
    if (_hasDestination && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float remaining = RemainingDistance();
        // The wider limit while holding stops the brake from flickering at the edge. With stopping
        // distance 2 and radius 0.5, it brakes at 2 and lets go beyond 2.25.
        const bool hold = _holding ? remaining <= _stoppingDistance + 0.5f * _radius : remaining <= _stoppingDistance;
        if (hold != _holding) {
            _holding = hold;
            ApplyParams();
        }
    }

    Transform& t = GetTransform();
    const glm::vec3 position = Vec(ag->npos);
    // The vertical part is dropped so that slopes don't tilt the object, and the threshold below
    // keeps normalize away from a near-zero vector.
    const glm::vec3 flat(ag->vel[0], 0.0f, ag->vel[2]);
    if (_updateRotation && glm::dot(flat, flat) > 1e-6f) {
        const glm::quat current = t.Rotation();
        const glm::quat wanted = Math::LookRotation(glm::normalize(flat));
        const float angle = Math::Angle(current, wanted);
        // At 120 degrees a second and 0.02 s the step is 2.4 degrees, so a 90 degree turn covers
        // 2.4 / 90 of the way. A turn within one step lands exactly on the wanted rotation.
        const float step = _angularSpeed * deltaTime;
        const glm::quat turned = angle <= step ? wanted : Math::Slerp(current, wanted, step / angle);
        t.SetPositionAndRotation(position, turned);
    } else {
        t.SetPosition(position);
    }
    // Without this the next step would see a foreign write, place the agent again and drop its
    // path.
    _seenRevision = t.WorldRevision();
}

} // namespace Engine
