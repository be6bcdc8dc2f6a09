#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneService.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

// The running world: owns every scene object, the frame clock, the random source and the engine
// modules (services), and runs the frame loop. The most recently made scene is the active one,
// which the static readers (Time, Random, Resources...) use.
class Scene {
public:
    explicit Scene(std::unique_ptr<Clock> clock = nullptr, uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Active();
    static Scene* TryActive();
    void MakeActive();

    // Objects.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    template <class TTransform>
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr) {
        return CreateObjectWith(std::move(name), parent, std::make_unique<TTransform>());
    }
    // Marks a scene object or component for destruction at the end of the frame; repeating is harmless.
    void Destroy(Object* object);
    void Destroy(Object& object) { Destroy(&object); }
    // Destroys at once (not from inside a hook of the object being destroyed).
    void DestroyImmediate(Object* object);

    // Builds a fresh copy of a template; `parent` keeps the template's local placement.
    SceneObject* Instantiate(const TemplatePtr& source, Transform* parent = nullptr);
    // Copies a live object by rebuilding it from its template.
    SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // Templates built since the scene was made (benchmarks tell the frames that build apart).
    int64_t TemplatesInstantiated() const { return _templatesInstantiated; }

    // While a build scope is open, objects made in it get their creation hooks only when the
    // outermost scope closes.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& _scene;
    };
    // Suspends an open build scope: objects made meanwhile get their hooks at once.
    class ImmediateScope {
    public:
        explicit ImmediateScope(Scene& scene);
        ~ImmediateScope();
        ImmediateScope(const ImmediateScope&) = delete;
        ImmediateScope& operator=(const ImmediateScope&) = delete;

    private:
        Scene& _scene;
        int _savedDepth;
    };
    bool IsBuilding() const { return _buildDepth > 0; }

    // Finding. Active objects only unless asked; creation order.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : _objects) {
            if (!o || o->_dying || (!includeInactive && !o->IsActiveInHierarchy())) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& o : _objects) {
            if (!o || o->_dying || (!includeInactive && !o->IsActiveInHierarchy())) continue;
            o->GetComponents(out);
        }
    }
    const std::vector<Transform*>& Roots() const { return _roots; }
    int ObjectCount() const;

    // Scene loading: a load destroys every root object not kept across loads and runs the builder.
    void KeepAcrossLoads(SceneObject& object);
    void LoadScene(std::function<void(Scene&)> builder);
    void ReloadScene();
    int SceneLoadCount() const { return _loadCount; }

    // Frame loop.
    void Step();                       // one frame, length from the clock
    void Step(double realSeconds);     // one frame of the given real length
    void RunFrames(int frames);
    // Steps until `done` answers true; false when `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    bool InFrame() const { return _inFrame; }

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    RandomSource& GetRandom() { return _random; }
    Clock& GetClock() { return *_clock; }
    void SetClock(std::unique_ptr<Clock> clock);

    // Application signals, forwarded to the hooks of active components.
    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Services: one instance per type, made on first use (a constructor taking Scene& is preferred).
    template <class T>
    T& Service() {
        if (T* existing = FindService<T>()) return *existing;
        if constexpr (std::is_constructible_v<T, Scene&>) {
            return SetService<T>(std::make_unique<T>(*this));
        } else {
            return SetService<T>(std::make_unique<T>());
        }
    }
    template <class T>
    T* FindService() const {
        for (const auto& s : _services)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.pointer);
        return nullptr;
    }
    // Installs or replaces the service of type T.
    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        T* raw = service.get();
        SceneService* hooks = nullptr;
        if constexpr (std::is_base_of_v<SceneService, T>) hooks = raw;
        InstallService(std::type_index(typeid(T)), raw, std::shared_ptr<void>(std::move(service)), hooks);
        return *raw;
    }
    void SubscribePhase(FramePhase phase, SceneService& service);

    // The ids a walk is about to call into, taken before the first call, so hooks that change the
    // tree or a component list meanwhile neither skip nor repeat anyone: every walk over children or
    // components that calls overridable code goes through one. Nested walks stack their ids on the
    // scene's one buffer, so a warm scene walks without allocating.
    class WalkSnapshot {
    public:
        explicit WalkSnapshot(Scene& scene) : _ids(scene._walkIds), _begin(_ids.size()), _end(_begin) {}
        WalkSnapshot(const WalkSnapshot&) = delete;
        WalkSnapshot& operator=(const WalkSnapshot&) = delete;
        ~WalkSnapshot() { _ids.resize(_begin); }
        void Add(ObjectId id) {
            _ids.push_back(id);
            _end = _ids.size();
        }
        size_t Size() const { return _end - _begin; }
        // Null when the object has gone since the snapshot.
        template <class T>
        T* At(size_t i) const {
            return static_cast<T*>(Object::Resolve(_ids[_begin + i]));
        }

    private:
        std::vector<ObjectId>& _ids;
        size_t _begin;
        size_t _end;
    };

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;


    struct ServiceEntry {
        std::type_index type;
        void* pointer;
        std::shared_ptr<void> owner;
        SceneService* hooks;
    };

    SceneObject& CreateObjectWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void InstallService(std::type_index type, void* pointer, std::shared_ptr<void> owner, SceneService* hooks);

    // Lifecycle.
    void OnComponentAttached(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c, bool objectDeactivated);
    void OnActiveInHierarchyChanged(SceneObject& o, bool active);
    void QueueStart(Component& c);
    void ProcessStarts();
    void EndBuild();
    void DestroyObjectNow(SceneObject& o);
    void DestroyComponentNow(Component& c);
    void CollectSubtree(SceneObject& o, std::vector<SceneObject*>& out);
    void DisableSubtree(const std::vector<SceneObject*>& subtree);
    void NotifyDestroyed(Component& c);
    void Unlist(Component& c);
    void CompactLists();
    void ProcessDestroys();
    void DoLoadScene();

    template <class Fn>
    void SafeCall(Component& c, const char* hook, Fn&& fn);
    void RunHooks(std::vector<Component*>& list, uint8_t hook);
    void RunPhase(FramePhase phase);
    template <class Fn>
    void Broadcast(Fn&& fn, const char* hook);

    // Root order.
    void AddRoot(Transform& t, int index = -1);
    void RemoveRoot(Transform& t);

    std::unique_ptr<Clock> _clock;
    Time _time;
    RandomSource _random;

    std::vector<std::unique_ptr<SceneObject>> _objects;  // creation order; null slots compacted later
    std::vector<Transform*> _roots;
    std::vector<Component*> _updateList, _fixedList, _lateList;
    std::vector<ObjectId> _pendingStarts;
    std::vector<ObjectId> _startBatch;
    std::vector<ObjectId> _destroyQueue;
    std::vector<ObjectId> _built;
    std::vector<ObjectId> _walkIds;
    std::vector<ServiceEntry> _services;
    std::array<std::vector<SceneService*>, static_cast<size_t>(FramePhase::Count)> _phases;

    uint64_t _nextOrder = 1;
    int _buildDepth = 0;
    int _iterating = 0;
    bool _listsDirty = false;
    bool _objectsDirty = false;
    bool _inFrame = false;
    bool _tearingDown = false;

    std::function<void(Scene&)> _sceneBuilder;
    bool _loadPending = false;
    int _loadCount = 0;
    int64_t _templatesInstantiated = 0;
};

// Shorthand for the active scene's operations, as game code calls them.
inline void Destroy(Object* object) { Scene::Active().Destroy(object); }
inline void Destroy(Object& object) { Scene::Active().Destroy(&object); }

} // namespace Engine
