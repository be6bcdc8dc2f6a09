/*
 * Stores the components of a scene node and finds them by type on the object itself, down through
 * its children or up through its parents. The object owns its components in one list, and its
 * transform supplies the links to parents and children that the wider searches follow.
 * AddComponent builds a component and hands it to AttachComponent, which sets its owner and tells
 * the scene. GetComponent and GetComponents ignore the active state; the wider searches skip
 * inactive objects unless asked.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

// A named node of the scene: a transform, components, children, a tag, a layer and an active flag.
// Made and destroyed through its Scene.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    // Resource path of the template this object was made from ("" when made in code).
    const std::string& TemplatePath() const { return _templatePath; }
    bool IsDestroyRequested() const { return _destroyRequested; }
    bool IsKeptAcrossLoads() const;

    // Nothing checks for an existing T, so two calls attach two components and GetComponent
    // answers the first.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const {
        // The cast accepts derived types, so T may be a base class; the earliest attached match
        // wins, and asking for Transform finds slot 0.
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, which lets GetComponentsInChildren gather a whole tree
    // in one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // First T here or below, depth first in sibling order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Leaving here skips the whole branch, which loses nothing: below an inactive object no
        // other can be active in the hierarchy.
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->Children())
            if (auto* t = child->GetSceneObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (Transform* child : _transform->Children())
            child->GetSceneObject().GetComponentsInChildren(out, includeInactive);
    }
    // First T here or above.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = _transform; t; t = t->Parent()) {
            const SceneObject& o = t->GetSceneObject();
            // Goes on upwards instead of stopping, since an inactive object can still have an
            // active parent.
            if (!includeInactive && !o._activeInHierarchy) continue;
            if (auto* c = o.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // This is the live list: adding a component while iterating over it can invalidate the
    // iterators.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    SceneObject(Scene& scene, std::string name);
    void AttachComponent(std::unique_ptr<Component> component, uint8_t hooks);
    void RefreshActiveInHierarchy();

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    std::string _templatePath;
    TemplatePtr _template;
    int _layer = 0;
    bool _activeSelf = true;
    // Cached result of the own flag and the parent's state; RefreshActiveInHierarchy updates it
    // after SetActive or a change of parent.
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _keepAcrossLoads = false;
    bool _dying = false;         // being destroyed now
    bool _pendingBuild = false;  // made in an open build scope; hooks wait for its end
    // Does not own the transform, which lives in slot 0 of _components. The methods use it
    // unchecked, so it must be set before the object is used.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "a scene object's transform is made with the object");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // The concrete type is known only here, so its hook mask is taken before the component is
    // stored as a plain Component.
    AttachComponent(std::move(component), Component::HooksOf<T>());
    return raw;
}

// Relies on _owner, which AttachComponent sets after construction, so a component's constructor
// cannot use this.
template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

} // namespace Engine
