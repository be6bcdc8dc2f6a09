/*
 * Gives a scene object its teardown order, layer and active state, and takes in its components. An
 * object is active in the hierarchy when its own flag is on and its parent, if it has one, is
 * active too. RefreshActiveInHierarchy works that out and carries a change down the tree, calling
 * into the scene on the way. Hooks run there may alter the tree, so the walk goes by ids and
 * checks each child again before entering it.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components go first, the transform (slot 0) last, so a component's destructor may still
    // read its placement.
    while (_components.size() > 1) _components.pop_back();
    _components.clear();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("A layer must be in 0..31; ignored");
        return;
    }
    _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    // A value outside 0..31 leaves the layers as they were, with one warning for each object
    // visited.
    SetLayer(layer);
    for (const Transform* child : _transform->Children()) child->GetSceneObject().SetLayerRecursively(layer);
}

// Only the root's flag counts; one set on a child has no effect here.
bool SceneObject::IsKeptAcrossLoads() const {
    const Transform* t = _transform;
    while (t->Parent()) t = t->Parent();
    return t->GetSceneObject()._keepAcrossLoads;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent, turning the flag on gives true && false, so nothing is reported
    // until the parent becomes active.
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform->Parent();
    const bool now = _activeSelf && (!parent || parent->GetSceneObject()._activeInHierarchy);
    if (now == _activeInHierarchy) return;
    // Stored before the hooks run, so they read the new state and a nested refresh compares
    // against it.
    _activeInHierarchy = now;
    _scene->OnActiveInHierarchyChanged(*this, now);
    Scene::WalkSnapshot children(*_scene);
    for (const Transform* child : _transform->Children()) children.Add(child->GetSceneObject().Id());
    for (size_t i = 0; i < children.Size(); ++i) {
        // A hook turned this object back, and that refresh walked the children already.
        if (_activeInHierarchy != now) return;
        SceneObject* child = children.At<SceneObject>(i);
        // A child moved elsewhere meanwhile was refreshed by the move.
        if (child && child->_transform->Parent() == _transform) child->RefreshActiveInHierarchy();
    }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, uint8_t hooks) {
    if (_dying) {
        Log::Error("AddComponent on a scene object that is being destroyed: " + _name);
    }
    Component& c = *component;
    c._owner = this;
    c._hooks = hooks;
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(c);
}

} // namespace Engine
