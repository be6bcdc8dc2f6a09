#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneService.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {

class Collider;
class Scene;

// The scene's collision world: the colliders in it, the layer names, the queries, and the trigger
// callbacks of each fixed step. There are no forces: things move by transform writes, which the
// world picks up before every query and step (a collider whose transform did not move costs one
// revision compare).
//
// Triggers: after the fixed-step hooks of each fixed step, every pair of overlapping colliders of
// which at least one is a trigger (on different objects) gets enter when it starts to overlap, stay
// once a step while it does, exit when it stops. A pair that starts inside (a trigger enabled,
// activated, made or grown around a body) gets enter at the next step. When either side leaves the
// world (disabled, its object deactivated or destroyed) its pairs get exit at once. Callbacks run
// in the order of the pairs (by the creation order of their colliders), each side's receivers in
// component order, so a run is the same every time.
class Physics : public SceneService {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    explicit Physics(Scene& scene);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }
    int NameToLayer(std::string_view name) const { return _layers.NameToLayer(name); }

    // The nearest hit along the ray within maxDistance on the layers of `mask`. Without a limit the
    // ray reaches past every collider in the world.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Unbounded,
                 uint32_t mask = PhysicsLayers::DefaultRaycastLayers,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // The nearest hit on the segment from start to end.
    bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                  uint32_t mask = PhysicsLayers::DefaultRaycastLayers,
                  QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider a sphere of `radius` touches when swept along the ray, one hit each, nearest
    // first, written into `results`; answers how many were written (at most its size).
    int SphereCast(const Ray& ray, float radius, std::span<RaycastHit> results,
                   float maxDistance = Unbounded, uint32_t mask = PhysicsLayers::DefaultRaycastLayers,
                   QueryTriggers triggers = QueryTriggers::Ignore);
    // The colliders overlapping a sphere, in creation order, written into `results`; answers how
    // many were written.
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      uint32_t mask = PhysicsLayers::AllLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore);

    // Brings the world up to the colliders' transforms and sizes (queries and steps do this).
    void SyncTransforms();
    // Collision detection and trigger callbacks, as one fixed step runs them.
    void StepTriggers();
    int ColliderCount() const;

    void OnPhase(FramePhase phase) override;

private:
    friend class Collider;
    struct World;

    void Add(Collider& collider);
    // `tell`: the collider's pairs get exit (not from a destructor, where the collider is half gone).
    void Remove(Collider& collider, bool tell = true);
    // Brings one collider's body up to its transform and sizes; true when anything changed.
    bool Fit(Collider& collider);
    float ReachFrom(const glm::vec3& origin);
    // Tells the receivers of both sides of a pair (kind: enter, stay or exit).
    void Deliver(uint8_t kind, ObjectId a, ObjectId b);
    void NotifySide(uint8_t kind, ObjectId self, ObjectId other);

    Scene& _scene;
    PhysicsLayers _layers;
    std::unique_ptr<World> _world;
};

} // namespace Engine
