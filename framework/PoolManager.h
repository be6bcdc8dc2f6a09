#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <vector>

namespace Zorvex::Tandrel {

// A fixed number of copies of one template, kept as inactive children of this component's object.
// A copy is free while its own active flag is off: the user activates a copy to take it and
// deactivates it to give it back. The pool never grows.
class PoolManager : public Engine::Component {
public:
    // Destroys the copies of an earlier Init and makes `poolSize` new ones, each a child of this
    // object (keeping its world placement) and inactive. ArgumentNullError ("template") for none.
    void Init(int poolSize, const Engine::TemplatePtr& pooledTemplate);
    // The same with copies of a live object made from a template.
    void Init(int poolSize, Engine::SceneObject& pooledTemplate);

    // The first free copy in creation order, not activated; none when every copy is in use.
    Engine::SceneObject* GetNextPooledObject() const;
    // The T on the copy GetNextPooledObject would answer; none when every copy is in use or the
    // copy has no T.
    template <class T>
    T* GetNextPooledObjectAsComponent() const {
        Engine::SceneObject* next = GetNextPooledObject();
        return next ? next->GetComponent<T>() : nullptr;
    }

    // Deactivates every copy; a full reset also puts each back under this object (keeping its
    // world placement) and then at the world origin without rotation.
    void Reset(bool pFullReset = false);

    const std::vector<Engine::Ref<Engine::SceneObject>>& Objects() const { return _pooledObjects; }

private:
    void DestroyCopies();
    void Fill(int poolSize, const Engine::TemplatePtr* fromTemplate, const Engine::SceneObject* fromObject);
    void Adopt(Engine::SceneObject& copy);

    std::vector<Engine::Ref<Engine::SceneObject>> _pooledObjects;
    Engine::TemplatePtr _template;
    Engine::Ref<Engine::SceneObject> _templateObject;  // when copying a live object instead
};

} // namespace Zorvex::Tandrel
