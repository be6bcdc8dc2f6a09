/*
 * Keeps a transform's local placement and its place in the tree, and derives world placement from
 * them on demand. Setters write local values and call Changed, which marks this transform and
 * those below it stale; world readers call RefreshWorld, which recomputes from the nearest fresh
 * ancestor down. World-space setters first convert their input into the parent's space. The order
 * of children is that of the parent's list, or of the scene's root list when there is no parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

void Transform::Changed() {
    ++_revision;
    InvalidateWorld();
    OnTransformChanged();
}

// Stopping at a stale transform is sound because RefreshWorld refreshes parents first, so a fresh
// transform never hangs below a stale one. It also means several changes between two reads raise
// _worldRevision once, while _revision counts each of them.
void Transform::InvalidateWorld() {
    if (_worldStale) return;  // and so is everything below
    _worldStale = true;
    ++_worldRevision;
    for (Transform* child : _children) child->InvalidateWorld();
}

void Transform::RefreshWorld() const {
    if (!_worldStale) return;
    const glm::mat4 local = Math::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _parent->RefreshWorld();
        _localToWorld = _parent->_localToWorld * local;
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
        // A plain product per axis, so a parent scale of (2, 1, 1) and a local one of (3, 1, 1)
        // give (6, 1, 1). Skew from rotated, unevenly scaled parents shows only in the matrix.
        _lossyScale = _parent->_lossyScale * _localScale;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldStale = false;
}

uint64_t Transform::WorldRevision() const {
    // Read fresh, so the next change above or here bumps the revision again.
    RefreshWorld();
    return _worldRevision;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

// Follows a path such as "Arm/Hand" one name at a time, inactive children included. Empty parts
// are skipped, so "/Arm//Hand" means the same, and a path with no names answers null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        // The first child with the name is taken for good: if its branch lacks the rest of the
        // path, a later sibling of the same name is not tried.
        for (const Transform* child : current->_children) {
            if (child->GetSceneObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as a child of itself, which lets SetParent refuse that case with the same
// test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : GetScene()._roots;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    // A transform missing from the list answers 0, the same as a first child.
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : GetScene()._roots;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the removal, so the index refers to the list without this transform. In A, B,
    // C, moving A to 2 leaves B, C and then gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ++_siblingMoves;
    if (_parent) _parent->OnChildrenChanged();
    Changed();
}

void Transform::SetAsLastSibling() {
    const auto& siblings = _parent ? _parent->_children : GetScene()._roots;
    // One past the last valid index; the clamp in SetSiblingIndex brings it back to the end.
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

void Transform::RemoveChild(Transform* child) {
    const auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would make the walks up the parents, such as Root, run forever.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: cannot parent " + Name() + " under its own descendant");
        return;
    }
    if (parent && &parent->GetScene() != &GetScene()) {
        Log::Error("SetParent: the new parent belongs to another scene");
        return;
    }
    // World placement must be read before the links change, since it is worked out through the old
    // parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();

    Transform* oldParent = _parent;
    if (_parent) {
        _parent->RemoveChild(this);
    } else {
        GetScene().RemoveRoot(*this);
    }
    _parent = parent;
    if (_parent) {
        _parent->_children.push_back(this);
    } else {
        GetScene().AddRoot(*this);
    }

    if (worldPositionStays) {
        const glm::quat parentRot = _parent ? _parent->Rotation() : Math::Identity();
        // Solves parent rotation * local = world rotation for the local part. Without
        // worldPositionStays the local values are kept and the object moves along with its new
        // parent's space.
        _localRotation = glm::normalize(glm::inverse(parentRot) * worldRot);
        _localPosition = _parent ? _parent->InverseTransformPoint(worldPos) : worldPos;
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 gives 0.5. A parent axis of zero gives 0
        // instead of an infinite or undefined scale.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    if (oldParent) oldParent->OnChildrenChanged();
    if (_parent) _parent->OnChildrenChanged();
    Changed();
    // Left to the end because it can run activation hooks, which then find the links and placement
    // finished.
    GetSceneObject().RefreshActiveInHierarchy();
}

// Each SetParent takes the child out of _children, which is what ends the loop; the last child
// leaves first.
void Transform::DetachChildren() {
    while (!_children.empty()) _children.back()->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    Changed();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalized because the world rotation and its inverse are built from this value and expect
    // unit length.
    _localRotation = glm::normalize(q);
    Changed();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    Changed();
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    RefreshWorld();
    return _localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const {
    // For a root, local and world values are the same, so no refresh is needed.
    if (!_parent) return _localPosition;
    RefreshWorld();
    return glm::vec3(_localToWorld[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    Changed();
}

glm::quat Transform::Rotation() const {
    if (!_parent) return _localRotation;
    RefreshWorld();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& q) {
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * q) : glm::normalize(q);
    Changed();
}

// Converts both values before the one call to Changed, so listeners never see the new position
// with the old rotation.
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * q) : glm::normalize(q);
    Changed();
}

glm::vec3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    RefreshWorld();
    return _lossyScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Inverts the matrix on each call; for many points, fetch WorldToLocalMatrix once.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Uses the rotation alone, so scale does not alter the vector's length.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    // The zero w leaves out the translation but keeps rotation and scale.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = Math::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's.
        SetLocalRotation(_localRotation * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(_localRotation * Math::AngleAxis(degrees, axis));
    } else {
        SetRotation(Math::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat r = Math::AngleAxis(degrees, axis);
    // Turns the offset from the point and the orientation by the same amount. Half a turn about Y
    // around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0): the offset 2 becomes -2.
    SetPositionAndRotation(point + r * (Position() - point), r * Rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(Math::LookRotation(direction, worldUp));
}

} // namespace Engine
