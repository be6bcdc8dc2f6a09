/*
 * Runs a Bullet collision world that answers ray, sweep and overlap queries and turns trigger
 * overlaps into enter, stay and exit callbacks. Queries refit changed colliders first, so they see
 * current transforms. Each trigger step takes candidate pairs from the broad phase, decides them
 * in closed form or through Bullet's narrow phase, and merges the sorted result with the previous
 * step's pairs to get the events. Pairs carry object ids instead of pointers, and these are
 * resolved again during delivery because callbacks may remove colliders. The pair list must stay
 * sorted between steps for the merge and the search.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ExactShapes.h"
#include "engine/physics/ITriggerReceiver.h"

#include <bullet/BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <bullet/btBulletCollisionCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace Engine {

namespace {

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Collider* ColliderOf(const btCollisionObject* o) {
    // Relies on Add having stored the collider as the body's user pointer. The query object is
    // given none, so it comes out as null.
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}
Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool Accepts(const Collider* c, uint32_t mask, QueryTriggers triggers) {
    if (!c || (c->IsTrigger() && triggers == QueryTriggers::Ignore)) return false;
    // The layer is read from the scene object at query time, not stored in Bullet's filter groups,
    // so a layer change needs no re-entry into the world.
    return (PhysicsLayers::MaskOf(c->GetSceneObject().Layer()) & mask) != 0;
}

// Only pairs that can matter to a trigger reach the narrow phase: queries do not use pairs.
struct TriggerPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Collider* a = ColliderOf(p0);
        const Collider* b = ColliderOf(p1);
        // Two colliders on one scene object are never paired, even when one of them is a trigger.
        // Bullet asks this when a pair forms, so the flags are those of that moment.
        return a && b && (a->IsTrigger() || b->IsTrigger()) && &a->GetSceneObject() != &b->GetSceneObject();
    }
};

// The shapes answered in closed form: spheres and capsules as capsules, boxes as boxes.
std::optional<ExactShapes::Capsule> AsCapsule(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& placement = object.getWorldTransform();
    const glm::vec3 centre = ToGlm(placement.getOrigin());
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return ExactShapes::Capsule{centre, centre, static_cast<const btSphereShape*>(shape)->getRadius()};
    if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        // The placement is a pure rotation, so the column is a unit vector, and the half height,
        // already scaled, covers the straight part only. Centre (0,1,0), up y and half height 0.5
        // give ends at y = 0.5 and y = 1.5.
        const glm::vec3 half = ToGlm(placement.getBasis().getColumn(capsule->getUpAxis())) * capsule->getHalfHeight();
        return ExactShapes::Capsule{centre - half, centre + half, capsule->getRadius()};
    }
    return std::nullopt;
}

std::optional<ExactShapes::Box> AsBox(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return std::nullopt;
    const btTransform& placement = object.getWorldTransform();
    const btMatrix3x3& basis = placement.getBasis();
    // Bullet stores a box shrunk by its collision margin; asking for the extents with the margin
    // gives the full size back.
    return ExactShapes::Box{ToGlm(placement.getOrigin()),
                            {ToGlm(basis.getColumn(0)), ToGlm(basis.getColumn(1)), ToGlm(basis.getColumn(2))},
                            ToGlm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin())};
}

// Whether a capsule-like shape touches the triangles of a mesh, tested in the mesh's frame.
struct TouchesTriangles : btTriangleCallback {
    explicit TouchesTriangles(const ExactShapes::Capsule& capsule) : capsule(capsule) {}
    void processTriangle(btVector3* t, int, int) override {
        // Bullet's triangle walk cannot be stopped from here, so once one triangle touches, the
        // flag merely skips the tests for those that follow.
        touching = touching || ExactShapes::Overlap(capsule, ToGlm(t[0]), ToGlm(t[1]), ToGlm(t[2]));
    }
    ExactShapes::Capsule capsule;
    bool touching = false;
};

enum class Contact : uint8_t { Touching, Apart, Unknown };

bool IsMesh(const btCollisionShape& shape) {
    return shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE ||
           shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

Contact ExactContact(const btCollisionObject& x, const btCollisionObject& y) {
    const auto cx = AsCapsule(x), cy = AsCapsule(y);
    if (cx && cy) return ExactShapes::Overlap(*cx, *cy) ? Contact::Touching : Contact::Apart;
    const auto& capsule = cx ? cx : cy;
    const btCollisionObject& other = cx ? y : x;
    // Anything but two capsule-like shapes, or one of them against a mesh, is left undecided. Box
    // pairs end here, for example, and go on to Bullet.
    if (!capsule || !IsMesh(*other.getCollisionShape())) return Contact::Unknown;
    const btTransform& frame = other.getWorldTransform();
    // The mesh's frame has no scale (that sits in its shape, which hands out scaled triangles), so
    // the radius carries over unchanged.
    ExactShapes::Capsule local{ToGlm(frame.invXform(ToBt(capsule->a))), ToGlm(frame.invXform(ToBt(capsule->b))),
                               capsule->radius};
    const glm::vec3 reach(local.radius);
    TouchesTriangles touches(local);
    // The box around the capsule limits which triangles are visited. Ends (0,0,0) and (0,2,0) with
    // radius 0.5 give a box from (-0.5,-0.5,-0.5) to (0.5,2.5,0.5).
    static_cast<const btConcaveShape*>(other.getCollisionShape())
        ->processAllTriangles(&touches, ToBt(glm::min(local.a, local.b) - reach), ToBt(glm::max(local.a, local.b) + reach));
    return touches.touching ? Contact::Touching : Contact::Apart;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, uint32_t mask, QueryTriggers triggers)
        : ClosestRayResultCallback(from, to), _mask(mask), _triggers(triggers) {
        // Convex shapes that still reach Bullet are then cast with its GJK caster instead of its
        // default simplex one.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Accepts(ColliderOf(object), _mask, _triggers)) return false;
        // Spheres, capsules and boxes (most colliders) are answered here exactly, without the
        // general convex cast; the world calls this on the callback it was given, which is not const.
        const glm::vec3 from = ToGlm(m_rayFromWorld), to = ToGlm(m_rayToWorld);
        std::optional<ExactShapes::RayHit> hit;
        if (const auto capsule = AsCapsule(*object)) hit = ExactShapes::Raycast(from, to, *capsule);
        else if (const auto box = AsBox(*object)) hit = ExactShapes::Raycast(from, to, *box);
        else return true;
        // Recording the hit here lowers the same fraction that Bullet compares its own hits with,
        // so exact and general results compete for the nearest place. Returning false keeps Bullet
        // from testing the object a second time.
        if (hit) const_cast<ClosestRay&>(*this).Take(*object, *hit);
        return false;
    }
    void Take(const btCollisionObject& object, const ExactShapes::RayHit& hit) {
        // On a tie the hit found first stays. The fraction starts at 1, so an exact hit at the
        // very end of the ray (t = 1) does not count.
        if (hit.t >= m_closestHitFraction) return;
        m_closestHitFraction = hit.t;
        m_collisionObject = &object;
        m_hitPointWorld = m_rayFromWorld.lerp(m_rayToWorld, hit.t);
        m_hitNormalWorld = ToBt(hit.normal);
    }
    uint32_t _mask;
    QueryTriggers _triggers;
};

struct SweepHit {
    Collider* collider;
    float fraction;
    glm::vec3 point;
    glm::vec3 normal;
};

// Keeps every hit of a sweep (the closest fraction is never lowered, so no object is cut off).
struct SweepAll : btCollisionWorld::ConvexResultCallback {
    SweepAll(std::vector<SweepHit>& hits, uint32_t mask, QueryTriggers triggers)
        : _hits(hits), _mask(mask), _triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(ColliderOf(proxy), _mask, _triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // For sweeps Bullet gives the point in world space despite the field's name, but the
        // normal may be in the struck object's frame and then has to be rotated.
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        _hits.push_back({ColliderOf(r.m_hitCollisionObject), r.m_hitFraction, ToGlm(r.m_hitPointLocal), ToGlm(normal)});
        return m_closestHitFraction;
    }
    std::vector<SweepHit>& _hits;
    uint32_t _mask;
    QueryTriggers _triggers;
};

struct OverlapAll : btCollisionWorld::ContactResultCallback {
    OverlapAll(std::vector<Collider*>& found, const btCollisionObject& query, uint32_t mask, QueryTriggers triggers)
        : _found(found), _query(query), _mask(mask), _triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(ColliderOf(proxy), _mask, _triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports near misses within its contact margin, with a positive distance;
        // only touching or penetrating points count.
        if (point.getDistance() > 0.0f) return 0.0f;
        // Bullet may put the query on either side. A collider is added once for each accepted
        // contact, so the caller has to remove repeats.
        const btCollisionObject* other = w0->getCollisionObject() == &_query ? w1->getCollisionObject()
                                                                              : w0->getCollisionObject();
        if (Collider* c = ColliderOf(other)) _found.push_back(c);
        return 0.0f;
    }
    std::vector<Collider*>& _found;
    const btCollisionObject& _query;
    uint32_t _mask;
    QueryTriggers _triggers;
};

enum class TriggerEvent : uint8_t { Enter, Stay, Exit };

// Two overlapping colliders, the earlier made first.
struct Pair {
    // The ids find the colliders again at delivery; the creation orders sort and compare pairs,
    // which keeps callback order independent of memory addresses.
    ObjectId a, b;
    uint64_t orderA, orderB;

    friend bool operator<(const Pair& x, const Pair& y) {
        return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
    }
    // Orders alone decide equality, so this needs each collider's order to be unique.
    friend bool operator==(const Pair& x, const Pair& y) { return x.orderA == y.orderA && x.orderB == y.orderB; }
};

Pair MakePair(const Collider& x, const Collider& y) {
    // Both argument orders give the same pair: colliders of orders 7 and 3 become (3, 7) either
    // way. Without this one overlap could be listed as two pairs.
    const Collider& a = x.Order() < y.Order() ? x : y;
    const Collider& b = &a == &x ? y : x;
    return {a.Id(), b.Id(), a.Order(), b.Order()};
}

struct PairEvent {
    TriggerEvent kind;
    Pair pair;
};

// The unchecked cast holds because the ids passed in come from pairs, which are made from
// colliders only.
Collider* ResolveCollider(ObjectId id) { return static_cast<Collider*>(Object::Resolve(id)); }

} // namespace

namespace {

// Pairs of shapes with a closed-form test are decided here and listed; the rest go to Bullet's
// narrow phase, whose contacts are read from its manifolds.
struct TriggerDispatcher : btCollisionDispatcher {
    explicit TriggerDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
        setNearCallback(&NearCallback);
    }
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        // The cast holds because this callback is installed only by the constructor of this type.
        auto& self = static_cast<TriggerDispatcher&>(dispatcher);
        const auto* x = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* y = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        switch (ExactContact(*x, *y)) {
        case Contact::Touching:
            if (const Collider *a = ColliderOf(x), *b = ColliderOf(y); a && b) self.touching->push_back(MakePair(*a, *b));
            break;
        case Contact::Apart: break;
        // Bullet's default callback runs its own contact algorithm and leaves the contacts in
        // manifolds, which StepTriggers reads after the dispatch.
        case Contact::Unknown: defaultNearCallback(pair, dispatcher, info); break;
        }
    }
    std::vector<Pair>* touching = nullptr;
};

} // namespace

struct Physics::World {
    btDefaultCollisionConfiguration config;
    TriggerDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    // Keeps plain pointers to the three members above it, so they must be declared first: they are
    // then built before it and destroyed after it.
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    TriggerPairFilter filter;
    // Shared by SphereCast and OverlapSphere, each of which sets the radius before use.
    btSphereShape querySphere{1.0f};
    btCollisionObject queryObject;

    std::vector<Collider*> colliders;  // creation order
    std::vector<Pair> pairs;           // overlapping now, sorted
    std::vector<Pair> next;
    std::vector<PairEvent> events;
    std::vector<Pair> leaving;  // a stack: removals inside callbacks push above the outer ones
    std::vector<SweepHit> sweepHits;
    std::vector<Collider*> found;

    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
    bool boundsStale = true;
    bool stepping = false;

    World() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        queryObject.setCollisionShape(&querySphere);
        // The dispatcher writes straight into this list, so StepTriggers has to clear it before
        // each dispatch and not afterwards.
        dispatcher.touching = &next;
    }

    void AddBody(Collider& c, btCollisionObject& body) {
        int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        if (c.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(flags);
        // Bullet's groups are left wide open; TriggerPairFilter chooses the pairs, and the query
        // callbacks choose what a query sees.
        world.addCollisionObject(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
};

Physics::Physics(Scene& scene) : _scene(scene), _world(std::make_unique<World>()) {
    scene.SubscribePhase(FramePhase::FixedStep, *this);
    scene.SubscribePhase(FramePhase::FixedTriggers, *this);
}

Physics::~Physics() {
    // Colliders leave the world with their objects, which go before the services; any still here
    // are only let go of.
    for (Collider* c : _world->colliders) {
        _world->world.removeCollisionObject(c->_body.get());
        // With the back pointer cleared, a collider destroyed later does not call into this
        // service.
        c->_physics = nullptr;
    }
}

int Physics::ColliderCount() const { return static_cast<int>(_world->colliders.size()); }

void Physics::OnPhase(FramePhase phase) {
    if (phase == FramePhase::FixedStep) SyncTransforms();
    if (phase == FramePhase::FixedTriggers) StepTriggers();
}

// ---- membership ----

void Physics::Add(Collider& c) {
    if (c._physics) return;
    World& w = *_world;
    // A collider coming back keeps its old shape unless ShapeReplaced was called while it was out.
    if (!c._shape || c._remake) {
        c._shape = c.MakeShape();
        c._remake = false;
        c._shapeDirty = true;
    }
    if (!c._body) {
        c._body = std::make_unique<btCollisionObject>();
        c._body->setUserPointer(&c);
        // Bullet skips a pair when both of its bodies are inactive, so every body is kept awake.
        c._body->setActivationState(DISABLE_DEACTIVATION);
    }
    c._body->setCollisionShape(c._shape.get());
    // No revision seen yet: this makes the Fit below run in full even if the transform has not
    // changed since the collider left.
    c._seenRevision = ~uint64_t{0};
    c._refilter = false;
    // Comes before AddBody so that the body enters with its final size and place. As _physics is
    // still null, Fit leaves the world alone.
    Fit(c);
    w.AddBody(c, *c._body);
    c._physics = this;
    // Colliders may be enabled in any order, so each is inserted by its creation order: with 2, 5
    // and 9 present, 7 goes before 9.
    const auto at = std::upper_bound(w.colliders.begin(), w.colliders.end(), &c,
                                     [](const Collider* x, const Collider* y) { return x->Order() < y->Order(); });
    w.colliders.insert(at, &c);
    w.boundsStale = true;
}

void Physics::Remove(Collider& c, bool tell) {
    if (c._physics != this) return;
    World& w = *_world;
    // The collider is fully out before any callback runs, so receivers already see it outside the
    // world and a nested removal of it returns at once.
    w.world.removeCollisionObject(c._body.get());
    c._physics = nullptr;
    std::erase(w.colliders, &c);
    w.boundsStale = true;

    if (!tell) {
        std::erase_if(w.pairs, [&](const Pair& p) { return p.a == c.Id() || p.b == c.Id(); });
        return;
    }
    // Its pairs end now, while both sides can still be told.
    const size_t begin = w.leaving.size();
    // The pairs leave the live list before anyone is told. A trigger step in progress then no
    // longer finds them and skips their pending enter or stay.
    std::erase_if(w.pairs, [&](const Pair& p) {
        if (p.a != c.Id() && p.b != c.Id()) return false;
        w.leaving.push_back(p);
        return true;
    });
    for (size_t i = begin; i < w.leaving.size(); ++i) {
        // Copied, and reached by index, because a callback may remove another collider, whose
        // pairs are pushed on the same vector and may move its storage. That inner call shrinks
        // the stack back to its own start, so the entries of this one survive.
        const Pair p = w.leaving[i];
        Deliver(static_cast<uint8_t>(TriggerEvent::Exit), p.a, p.b);
    }
    w.leaving.resize(begin);
}

// ---- keeping up with transforms ----

bool Physics::Fit(Collider& c) {
    World& w = *_world;
    Transform& t = c.GetTransform();
    const uint64_t revision = t.WorldRevision();
    // The usual way out: nothing moved, no size changed and the trigger flag is the same. The
    // result tells SyncTransforms whether the world's bounds may have changed.
    if (revision == c._seenRevision && !c._shapeDirty && !c._refilter) return false;
    const bool inWorld = c._physics == this;
    if (c._remake) {
        // Bullet's cached pairs hold contact algorithms made for the old shape, and the body
        // points at it; leaving the world drops those pairs before the shape is freed.
        if (inWorld) w.world.removeCollisionObject(c._body.get());
        c._shape = c.MakeShape();
        c._body->setCollisionShape(c._shape.get());
        if (inWorld) w.AddBody(c, *c._body);
        c._remake = false;
    }
    // A zero scale would leave shapes that cannot be scaled back.
    const glm::vec3 scale = glm::max(glm::abs(t.LossyScale()), glm::vec3(1e-6f));
    if (c._shapeDirty || scale != c._fittedScale) {
        // A new shape passes here too, since ShapeReplaced marks it dirty. An object that only
        // moves or turns skips this and just gets a new placement.
        c.FitShape(*c._shape, scale);
        c._fittedScale = scale;
        c._shapeDirty = false;
    }
    btTransform placement;
    // A Bullet placement is a rotation and an origin without scale, which is why the scale is
    // given to the shape above. The collider's centre is carried into world space as a point.
    placement.setOrigin(ToBt(t.TransformPoint(c._center)));
    const glm::quat q = t.Rotation();
    placement.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    c._body->setWorldTransform(placement);
    if (inWorld) {
        if (c._refilter) {
            // The broad phase keeps pairs by their old trigger flags: enter the world anew.
            w.world.removeCollisionObject(c._body.get());
            w.AddBody(c, *c._body);
        } else {
            // Refreshes this one body's box in the broad phase; without it queries and pairs would
            // still use the old place.
            w.world.updateSingleAabb(c._body.get());
        }
    }
    c._refilter = false;
    c._seenRevision = revision;
    return true;
}

void Physics::SyncTransforms() {
    // Visits every collider, but an unchanged one costs little more than a revision check. Fit has
    // to run for each, so the loop does not stop at the first change.
    World& w = *_world;
    for (Collider* c : w.colliders)
        if (Fit(*c)) w.boundsStale = true;
}

float Physics::ReachFrom(const glm::vec3& origin) {
    World& w = *_world;
    // Nothing to reach: Raycast takes the zero as a miss.
    if (w.colliders.empty()) return 0.0f;
    if (w.boundsStale) {
        // Starts inside out, so the first collider's box replaces both corners.
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (const Collider* c : w.colliders) {
            btVector3 cmin, cmax;
            c->_shape->getAabb(c->_body->getWorldTransform(), cmin, cmax);
            lo.setMin(cmin);
            hi.setMax(cmax);
        }
        w.boundsMin = ToGlm(lo);
        w.boundsMax = ToGlm(hi);
        w.boundsStale = false;
    }
    // The farthest corner of the world's bounds, and a little more.
    const glm::vec3 far = glm::max(glm::abs(w.boundsMin - origin), glm::abs(w.boundsMax - origin));
    // Bounds of -10 to 10 on each axis seen from their middle give a length of about 17.3, so the
    // ray is 18.3 long and passes every collider.
    return glm::length(far) + 1.0f;
}

// ---- queries ----

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t mask, QueryTriggers triggers) {
    SyncTransforms();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (ray.direction == glm::vec3(0.0f) || !(maxDistance > 0.0f)) return false;
    // Bullet casts between two points, so an endless ray is cut just beyond the farthest corner of
    // the world.
    const float length = std::isfinite(maxDistance) ? maxDistance : ReachFrom(ray.origin);
    if (length <= 0.0f) return false;
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    ClosestRay result(from, to, mask, triggers);
    _world->world.rayTest(from, to, result);
    if (!result.hasHit()) return false;
    hit.point = ToGlm(result.m_hitPointWorld);
    const glm::vec3 normal = ToGlm(result.m_hitNormalWorld);
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : normal;
    // The fraction is of the whole cast: 0.25 of a length of 40 is a distance of 10. This needs
    // the ray's direction to have unit length. On a miss, hit is left untouched.
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = ColliderOf(result.m_collisionObject);
    return true;
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, uint32_t mask,
                       QueryTriggers triggers) {
    const float length = glm::length(end - start);
    if (length <= 0.0f) return false;
    // Passes the raw difference as the direction, and so counts on Ray to normalise it; the length
    // is given separately as the limit.
    return Raycast(Ray(start, end - start), hit, length, mask, triggers);
}

int Physics::SphereCast(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                        uint32_t mask, QueryTriggers triggers) {
    SyncTransforms();
    if (results.empty() || !(radius > 0.0f) || ray.direction == glm::vec3(0.0f) || !(maxDistance > 0.0f)) return 0;
    World& w = *_world;
    const float length = std::isfinite(maxDistance) ? maxDistance : ReachFrom(ray.origin) + radius;
    if (length <= radius) return 0;
    w.querySphere.setUnscaledRadius(radius);
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(ToBt(ray.origin));
    to.setOrigin(ToBt(ray.GetPoint(length)));
    w.sweepHits.clear();
    SweepAll result(w.sweepHits, mask, triggers);
    w.world.convexSweepTest(&w.querySphere, from, to, result);

    // One hit a collider (its nearest), nearest first, ties by creation order.
    auto& hits = w.sweepHits;
    // Has to come before the sorting, which reads through the collider pointers.
    std::erase_if(hits, [](const SweepHit& h) { return h.collider == nullptr; });
    // Grouping by collider with the smallest fraction first lets unique keep the nearest hit. A at
    // 0.6, B at 0.5 and A at 0.2 become A 0.2, A 0.6, B 0.5, and then A 0.2, B 0.5.
    std::sort(hits.begin(), hits.end(), [](const SweepHit& x, const SweepHit& y) {
        return x.collider->Order() != y.collider->Order() ? x.collider->Order() < y.collider->Order()
                                                          : x.fraction < y.fraction;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const SweepHit& x, const SweepHit& y) { return x.collider == y.collider; }),
               hits.end());
    std::sort(hits.begin(), hits.end(), [](const SweepHit& x, const SweepHit& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->Order() < y.collider->Order();
    });
    // The cut comes after the sort by distance, so a short span receives the nearest hits and
    // loses the farther ones.
    const size_t count = std::min(hits.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        const SweepHit& h = hits[i];
        results[i] = {h.point, glm::length(h.normal) > 0.0f ? glm::normalize(h.normal) : h.normal,
                      h.fraction * length, h.collider};
    }
    return static_cast<int>(count);
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results, uint32_t mask,
                           QueryTriggers triggers) {
    SyncTransforms();
    if (results.empty() || !(radius > 0.0f)) return 0;
    World& w = *_world;
    w.querySphere.setUnscaledRadius(radius);
    btTransform placement;
    placement.setIdentity();
    placement.setOrigin(ToBt(center));
    w.queryObject.setWorldTransform(placement);
    w.found.clear();
    OverlapAll result(w.found, w.queryObject, mask, triggers);
    // The query object is never added to the world, so rays, sweeps and trigger pairs do not meet
    // it.
    w.world.contactTest(&w.queryObject, result);
    auto& found = w.found;
    // Also brings repeats of one collider together, which unique needs.
    std::sort(found.begin(), found.end(), [](const Collider* x, const Collider* y) { return x->Order() < y->Order(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // When the span is too short the colliders made first are kept, and the result is the number
    // written, not the number found.
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

// ---- triggers ----

void Physics::StepTriggers() {
    World& w = *_world;
    // A nested step would rewrite the event and pair lists that the outer one is still walking.
    if (w.stepping) {
        Log::Error("Physics::StepTriggers called from a trigger callback; ignored");
        return;
    }
    SyncTransforms();
    // Runs the broad phase and the dispatch directly, without Bullet's pass that refreshes the
    // boxes, because Fit has already refreshed those that changed.
    w.world.computeOverlappingPairs();
    w.next.clear();
    w.dispatcher.dispatchAllCollisionPairs(w.broadphase.getOverlappingPairCache(), w.world.getDispatchInfo(),
                                           &w.dispatcher);
    const int manifolds = w.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        // A manifold outlives the contact it was made for and may hold separated points, so its
        // mere presence proves nothing; one point at zero distance or less does.
        for (int j = 0; j < m->getNumContacts() && !touching; ++j) touching = m->getContactPoint(j).getDistance() <= 0.0f;
        if (!touching) continue;
        const Collider* a = ColliderOf(m->getBody0());
        const Collider* b = ColliderOf(m->getBody1());
        if (a && b) w.next.push_back(MakePair(*a, *b));
    }
    std::sort(w.next.begin(), w.next.end());
    // The merge below needs each pair once in either list; a repeat would come out as a second
    // event.
    w.next.erase(std::unique(w.next.begin(), w.next.end()), w.next.end());

    // Enter, stay and exit in pair order.
    w.events.clear();
    size_t i = 0, j = 0;
    // Walks both sorted lists together. Old pairs (1,2), (1,4) and new pairs (1,4), (3,5) give
    // exit (1,2), stay (1,4), enter (3,5).
    while (i < w.pairs.size() || j < w.next.size()) {
        if (j == w.next.size() || (i < w.pairs.size() && w.pairs[i] < w.next[j])) {
            w.events.push_back({TriggerEvent::Exit, w.pairs[i++]});
        } else if (i == w.pairs.size() || w.next[j] < w.pairs[i]) {
            w.events.push_back({TriggerEvent::Enter, w.next[j++]});
        } else {
            w.events.push_back({TriggerEvent::Stay, w.next[j++]});
            ++i;
        }
    }
    // Done before any callback, so a collider removed by one ends its pairs in the new list, the
    // one searched below.
    w.pairs.swap(w.next);

    w.stepping = true;
    // Clears the flag on every way out, exceptions included; left set, it would block all later
    // steps.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{w.stepping};
    for (size_t k = 0; k < w.events.size(); ++k) {
        const PairEvent e = w.events[k];
        // A pair whose side left the world during these callbacks had its exit then.
        if (e.kind != TriggerEvent::Exit && !std::binary_search(w.pairs.begin(), w.pairs.end(), e.pair)) continue;
        Deliver(static_cast<uint8_t>(e.kind), e.pair.a, e.pair.b);
    }
}

void Physics::Deliver(uint8_t kind, ObjectId a, ObjectId b) {
    // The side of the collider made first is told in full before the other. Each call resolves
    // both ids again, as the first may have destroyed either collider.
    NotifySide(kind, a, b);
    NotifySide(kind, b, a);
}

void Physics::NotifySide(uint8_t kind, ObjectId selfId, ObjectId otherId) {
    Collider* self = ResolveCollider(selfId);
    if (!self || !ResolveCollider(otherId)) return;
    // Receivers are gathered before the first callback, so components added by a callback are not
    // called in this round.
    Scene::WalkSnapshot receivers(_scene);
    const SceneObject& owner = self->GetSceneObject();
    for (const auto& c : owner.Components())
        if (dynamic_cast<ITriggerReceiver*>(c.get())) receivers.Add(c->Id());
    // Starts at the parent, so receivers on the collider's own object are called whether or not
    // they ask for child triggers; the nearest ancestors come first.
    for (const Transform* t = owner.GetTransform().Parent(); t; t = t->Parent())
        for (const auto& c : t->GetSceneObject().Components())
            if (auto* r = dynamic_cast<ITriggerReceiver*>(c.get()); r && r->ReceivesChildTriggers()) receivers.Add(c->Id());
    for (size_t i = 0; i < receivers.Size(); ++i) {
        auto* component = receivers.At<Component>(i);
        // Looked up again for each receiver because the previous callback may have destroyed it;
        // the receivers left over are then not told.
        Collider* other = ResolveCollider(otherId);
        if (!other) return;
        // Casting a null component gives null as well, so the one test below covers both cases.
        auto* receiver = dynamic_cast<ITriggerReceiver*>(component);
        if (!receiver) continue;
        // Inside the loop, so a receiver that throws is logged and the ones after it still get
        // their callback.
        try {
            switch (static_cast<TriggerEvent>(kind)) {
            case TriggerEvent::Enter: receiver->OnTriggerEnter(*other); break;
            case TriggerEvent::Stay: receiver->OnTriggerStay(*other); break;
            case TriggerEvent::Exit: receiver->OnTriggerExit(*other); break;
            }
        } catch (const std::exception& e) {
            Log::Exception(e, "trigger callback of " + component->Name());
        } catch (...) {
            Log::UnknownException("trigger callback of " + component->Name());
        }
    }
}

} // namespace Engine
