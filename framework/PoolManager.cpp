/*
 * Makes a set of copies up front and lends them out by means of their active flag. Both Init
 * overloads end in Fill, which destroys the old copies, instantiates new ones, parents them here
 * and switches them off. GetNextPooledObject scans for a copy that is off, and Reset switches them
 * all off again. The pool keeps references that can come up empty, so each use tests the object
 * first.
 */
#include "framework/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/Errors.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace Zorvex::Tandrel {

void PoolManager::Init(int poolSize, const Engine::TemplatePtr& pooledTemplate) {
    if (!pooledTemplate) throw ArgumentNullError("template");
    _template = pooledTemplate;
    _templateObject.Reset();
    Fill(poolSize, &pooledTemplate, nullptr);
}

void PoolManager::Init(int poolSize, Engine::SceneObject& pooledTemplate) {
    _template.reset();
    _templateObject = Engine::Ref<Engine::SceneObject>(pooledTemplate);
    Fill(poolSize, nullptr, &pooledTemplate);
}

void PoolManager::Fill(int poolSize, const Engine::TemplatePtr* fromTemplate, const Engine::SceneObject* fromObject) {
    // Old copies would otherwise linger as children nobody hands out.
    DestroyCopies();
    // The old copies are already gone by now, so a negative size leaves an empty pool; 0 does the
    // same without an error.
    if (poolSize < 0) {
        Engine::Log::Error("[PoolManager] Init: negative pool size " + std::to_string(poolSize) + " on " + Name());
        return;
    }
    _pooledObjects.reserve(static_cast<size_t>(poolSize));
    Engine::Scene& scene = GetScene();
    for (int index = 0; index < poolSize; ++index) {
        // Exactly one of the two sources is non-null, as each Init overload passes only its own.
        Engine::SceneObject* copy = fromTemplate ? scene.Instantiate(*fromTemplate) : scene.Instantiate(*fromObject);
        if (!copy) {
            Engine::Log::Error("[PoolManager] Init: copy " + std::to_string(index) + " could not be made on " + Name());
            // A failed copy is left out rather than stored as null, so asking for 5 with one
            // failure gives a pool of 4.
            continue;
        }
        Adopt(*copy);
        copy->SetActive(false);
        _pooledObjects.emplace_back(copy);
    }
}

void PoolManager::DestroyCopies() {
    Engine::Scene& scene = GetScene();
    for (const Engine::Ref<Engine::SceneObject>& copy : _pooledObjects)
        if (Engine::SceneObject* live = copy.Get()) scene.Destroy(live);
    _pooledObjects.clear();
}

void PoolManager::Adopt(Engine::SceneObject& copy) { copy.GetTransform().SetParent(&GetTransform(), true); }

Engine::SceneObject* PoolManager::GetNextPooledObject() const {
    // The copy's own flag, not its place in the hierarchy: under an inactive pool every copy
    // reads inactive in the hierarchy, taken or not.
    for (const Engine::Ref<Engine::SceneObject>& copy : _pooledObjects) {
        Engine::SceneObject* live = copy.Get();
        // A copy awaiting destruction is passed over even when inactive. Nothing is reserved here:
        // until the caller activates the copy, the next call returns the same one.
        if (live && !live->IsDestroyRequested() && !live->IsActiveSelf()) return live;
    }
    return nullptr;
}

void PoolManager::Reset(bool pFullReset) {
    for (const Engine::Ref<Engine::SceneObject>& copy : _pooledObjects) {
        Engine::SceneObject* live = copy.Get();
        if (!live) continue;
        live->SetActive(false);
        // A plain reset stops here, leaving the copy under whatever parent and at whatever place
        // its user gave it.
        if (!pFullReset) continue;
        Adopt(*live);
        // Must follow Adopt, which keeps the world placement the copy had. The quaternion takes w
        // first, so 1, 0, 0, 0 means no rotation.
        live->GetTransform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

} // namespace Zorvex::Tandrel
