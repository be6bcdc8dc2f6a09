#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class Physics;

// A collision shape on a scene object, following the object's transform (position, rotation and
// scale). In the scene's collision world while the component is enabled and its object active;
// sizes, the centre and the trigger flag may change at any time. A trigger reports the colliders
// it overlaps to the ITriggerReceiver components of both sides.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    // In the collision world now (enabled on an active object).
    bool IsInWorld() const { return _physics != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // Leaves the collision world; from a destructor (a subclass whose shape needs its members calls
    // this from its own) without telling the pairs, as OnDisable has normally told them already.
    void LeaveWorld(bool tell = true);
    // A size changed: the shape is refitted before the next query or step.
    void ShapeChanged() { _shapeDirty = true; }
    // The shape must be made anew (MakeShape) before the next query or step.
    void ShapeReplaced() { _remake = _shapeDirty = true; }

    // Makes the shape once, when the collider first enters the world.
    virtual std::unique_ptr<btCollisionShape> MakeShape() = 0;
    // Fits the shape to the current sizes and the absolute world scale of the object.
    virtual void FitShape(btCollisionShape& shape, const glm::vec3& scale) = 0;

private:
    friend class Physics;

    Physics* _physics = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _body;
    glm::vec3 _center{0.0f};
    glm::vec3 _fittedScale{0.0f};
    uint64_t _seenRevision = ~uint64_t{0};
    bool _trigger = false;
    bool _shapeDirty = true;
    bool _refilter = false;  // the trigger flag changed while in the world
    bool _remake = false;
};

} // namespace Engine
