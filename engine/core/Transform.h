#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace Engine {

enum class Space { Self, World };

// Placement of a scene object and its place in the hierarchy. Every scene object has exactly one,
// made with the object. World values are cached: a change marks this transform and its descendants
// stale (stopping at ones already stale), and the next read recomputes from the nearest fresh
// ancestor, so a transform that did not move answers in constant time.
class Transform : public Component {
public:
    Transform() = default;

    // Hierarchy.
    Transform* Parent() const { return _parent; }
    // Parents under `parent` (null: a root). With `worldPositionStays` the world placement is kept,
    // otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    // A direct child by name, or a path of names such as "Viewport/Content"; null when absent.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Bumped each time this transform is moved among its siblings.
    uint64_t SiblingMoves() const { return _siblingMoves; }
    void SetAsLastSibling();
    void DetachChildren();

    // Local placement.
    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const { return Math::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    // World placement.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Math::Euler(degrees)); }
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 Forward() const { return Rotation() * Math::Forward; }
    glm::vec3 Right() const { return Rotation() * Math::Right; }
    glm::vec3 Up() const { return Rotation() * Math::Up; }
    void SetForward(const glm::vec3& forward) { SetRotation(Math::LookRotation(forward)); }

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;

    // Movement.
    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = Math::Up);
    void LookAt(const Transform& target, const glm::vec3& worldUp = Math::Up) { LookAt(target.Position(), worldUp); }

    // Bumped on every change of this transform's own placement or parent.
    uint64_t Revision() const { return _revision; }
    // Changes whenever the world placement may have changed: this transform or any ancestor moved
    // or was reparented. Compare with a value kept from an earlier read to learn whether it moved.
    uint64_t WorldRevision() const;

protected:
    // Called after the local placement or the parent changed.
    virtual void OnTransformChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    void Changed();
    void RemoveChild(Transform* child);
    // Marks this transform and its descendants stale.
    void InvalidateWorld();
    // Recomputes the cached world values when stale (parents first).
    void RefreshWorld() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1.0f};
    uint64_t _revision = 0;
    uint64_t _siblingMoves = 0;

    // Cached world placement; valid while !_worldStale. A stale transform has only stale
    // descendants, so invalidation stops at the first one already stale.
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _worldRotation{1, 0, 0, 0};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable bool _worldStale = true;
    uint64_t _worldRevision = 0;
};

} // namespace Engine
