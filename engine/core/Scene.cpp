/*
 * Runs a scene: it owns the objects, decides when component hooks fire and steps the frame through
 * a fixed order of phases. Activating a component leads to OnCreate, OnEnable and a queued
 * OnStart; the frame loop then calls the update hooks of components that are live and started.
 * Objects made inside a build scope stay silent until the outermost scope closes. Queued destroys
 * wait for the end of the frame, and a load requested mid-frame follows them. Hooks may change the
 * scene during a walk, so walks hold ids, and destroyed list entries are nulled first and
 * compacted later.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// The scenes made or stepped, the active one last. Changed only through Push and Remove, which also
// point Time's static readers at the active scene's clock, so a per-frame DeltaTime() costs a load.
class ActiveScenes {
public:
    bool Empty() const { return _stack.empty(); }
    Scene* Top() const { return _stack.empty() ? nullptr : _stack.back(); }
    void Push(Scene* scene) {
        _stack.push_back(scene);
        Changed();
    }
    void Remove(Scene* scene) {
        std::erase(_stack, scene);
        Changed();
    }
    // The last entry of `scene` only (a scene may stand more than once while guards are open).
    void RemoveLast(Scene* scene) {
        const auto it = std::find(_stack.rbegin(), _stack.rend(), scene);
        // base() points one past the element a reverse iterator names, so the iterator is advanced
        // first to erase the right entry. With {A, B, A}, removing the last A leaves {A, B}, where
        // Remove would leave {B}.
        if (it != _stack.rend()) _stack.erase(std::next(it).base());
        Changed();
    }

private:
    // Has to follow each edit of the stack: Time would otherwise keep pointing into a scene that
    // is no longer on top, or already gone.
    void Changed() { Time::SetActive(_stack.empty() ? nullptr : &_stack.back()->GetTime()); }

    std::vector<Scene*> _stack;
};

ActiveScenes& ActiveStack() {
    // Built on first use, so a scene constructed during static initialisation still finds a
    // working stack.
    static ActiveScenes scenes;
    return scenes;
}

// Keeps a scene active for the length of a call, so static readers see it.
class ActiveGuard {
public:
    explicit ActiveGuard(Scene& scene) : _scene(&scene) {
        auto& stack = ActiveStack();
        // Nothing is pushed when the scene is already on top, and the flag makes the destructor
        // undo only a push of its own. Nested guards for one scene therefore cost a comparison.
        _pushed = stack.Top() != &scene;
        if (_pushed) stack.Push(&scene);
    }
    ~ActiveGuard() {
        if (!_pushed) return;
        ActiveStack().RemoveLast(_scene);
    }
    // A copy would remove the same pushed entry a second time.
    ActiveGuard(const ActiveGuard&) = delete;
    ActiveGuard& operator=(const ActiveGuard&) = delete;

private:
    Scene* _scene;
    bool _pushed = false;
};

} // namespace

// A null clock falls back to a fixed-step one, so Step() has a clock to ask. The new scene goes on
// top of the stack and is the active one as soon as it exists.
Scene::Scene(std::unique_ptr<Clock> clock, uint64_t seed)
    : _clock(clock ? std::move(clock) : std::make_unique<FixedStepClock>()), _random(seed) {
    ActiveStack().Push(this);
    _updateList.reserve(256);
    _fixedList.reserve(64);
    _lateList.reserve(64);
    _pendingStarts.reserve(256);
    _startBatch.reserve(256);
    _destroyQueue.reserve(64);
}

// Objects go before services because destroying a component notifies the services. The guard keeps
// this scene active while the hooks run, and its block closes before the final Remove drops every
// entry the scene still has.
Scene::~Scene() {
    _tearingDown = true;
    {
        ActiveGuard guard(*this);
        while (!_roots.empty()) DestroyObjectNow(_roots.back()->GetSceneObject());
        _objects.clear();
        // Services go in reverse order of making.
        while (!_services.empty()) _services.pop_back();
    }
    ActiveStack().Remove(this);
}

Scene& Scene::Active() {
    Scene* top = ActiveStack().Top();
    if (!top) throw std::logic_error("No active scene");
    return *top;
}

Scene* Scene::TryActive() { return ActiveStack().Top(); }

void Scene::MakeActive() {
    auto& stack = ActiveStack();
    // Removing first leaves the scene on the stack once, at the top, rather than stacking a
    // duplicate.
    stack.Remove(this);
    stack.Push(this);
}

void Scene::SetClock(std::unique_ptr<Clock> clock) {
    // Null is ignored and the current clock stays, since Step() dereferences it unchecked.
    if (clock) _clock = std::move(clock);
}

// ---- objects ----

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    return CreateObjectWith(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject& Scene::CreateObjectWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& o = *object;
    // Inside a build scope the object is only noted in _built. Its components stay inactive until
    // EndBuild clears the flag, so no hook sees a half-built object.
    o._pendingBuild = _buildDepth > 0;
    if (o._pendingBuild) _built.push_back(o.Id());
    _objects.push_back(std::move(object));

    Transform& t = *transform;
    t._owner = &o;
    t._order = _nextOrder++;
    // The transform is marked created and live by hand because it does not go through
    // ActivateComponent; the activation walk passes over it too.
    t._created = true;
    t._live = true;
    o._transform = &t;
    o._components.push_back(std::move(transform));
    // Each new transform starts among the roots, and a given parent is applied only once the
    // object is fully wired up.
    AddRoot(t);
    if (parent) {
        t.SetParent(parent, false);
    }
    return o;
}

int Scene::ObjectCount() const {
    int n = 0;
    // Slots can be null between a destroy and the next compaction, and dying objects still occupy
    // theirs, so neither is counted.
    for (const auto& o : _objects) n += o && !o->_dying;
    return n;
}

void Scene::AddRoot(Transform& t, int index) {
    // A negative index, or one past the end, appends; an index equal to the size inserts at the
    // end, which comes to the same.
    if (index < 0 || index > static_cast<int>(_roots.size())) {
        _roots.push_back(&t);
    } else {
        _roots.insert(_roots.begin() + index, &t);
    }
}

void Scene::RemoveRoot(Transform& t) { std::erase(_roots, &t); }

// ---- lifecycle ----

template <class Fn>
void Scene::SafeCall(Component& c, const char* hook, Fn&& fn) {
    // A throwing hook is logged and swallowed here, so the walk that called it carries on with the
    // next component.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string(hook) + " of " + c.Name());
    } catch (...) {
        Log::UnknownException(std::string(hook) + " of " + c.Name());
    }
}

void Scene::OnComponentAttached(Component& c) {
    c._order = _nextOrder++;
    // Components are listed by their hook flags even while inactive. RunHooks skips entries that
    // are not live, so enabling and disabling leave the lists alone.
    if (c._hooks & Component::HookUpdate) _updateList.push_back(&c);
    if (c._hooks & Component::HookFixedUpdate) _fixedList.push_back(&c);
    if (c._hooks & Component::HookLateUpdate) _lateList.push_back(&c);
    SceneObject& o = c.GetSceneObject();
    // On a pending object the activation is left to EndBuild, and on an inactive one to the next
    // activation walk.
    if (!o._pendingBuild && o.IsActiveInHierarchy() && !o._dying) ActivateComponent(c);
}

void Scene::ActivateComponent(Component& c) {
    if (c._destroyed) return;
    if (!c._created) {
        // Set before the call, so a hook that leads back here does not run OnCreate twice.
        c._created = true;
        SafeCall(c, "OnCreate", [&] { c.OnCreate(); });
    }
    // The creation hook may have disabled it, deactivated the object or destroyed it.
    if (c._destroyed || !c._enabled || c._live || !c.GetSceneObject().IsActiveInHierarchy()) return;
    // Set before OnEnable, so if that hook disables the component, DeactivateComponent finds it
    // live and pairs it with an OnDisable.
    c._live = true;
    SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    // OnStart runs once in a component's life, so enabling it again later queues nothing. If
    // OnEnable has just disabled it, ProcessStarts notices and skips it.
    if (!c._started) QueueStart(c);
}

void Scene::DeactivateComponent(Component& c, bool objectDeactivated) {
    if (c._live) {
        // Cleared before the hook, so a nested deactivation does not call OnDisable again.
        c._live = false;
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Services hear of this only when the object went inactive. Disabling a component alone does
    // not stop the routines it hosts.
    if (objectDeactivated && c._hostedRoutines > 0) {
        for (const auto& s : _services)
            if (s.hooks) s.hooks->OnComponentDeactivated(c);
    }
}

void Scene::OnActiveInHierarchyChanged(SceneObject& o, bool active) {
    // Pending objects get their activation from EndBuild, and dying ones get their OnDisable from
    // DestroyObjectNow.
    if (o._pendingBuild || o._dying) return;
    WalkSnapshot components(*this);
    // Hooks may add or remove components, which would invalidate iteration over _components, so
    // ids are gathered first and looked up again one by one.
    for (const auto& c : o._components) components.Add(c->Id());
    for (size_t i = 0; i < components.Size(); ++i) {
        // A hook turned the object back (or destroyed it); the walk for that change has taken over.
        if (o._dying || o.IsActiveInHierarchy() != active) return;
        Component* c = components.At<Component>(i);
        if (!c) continue;
        if (c == o._transform) {
            // The transform is never disabled, but routines it hosts stop with its object.
            if (!active && c->_hostedRoutines > 0)
                for (const auto& service : _services)
                    if (service.hooks) service.hooks->OnComponentDeactivated(*c);
            continue;
        }
        if (active) {
            ActivateComponent(*c);
        } else {
            DeactivateComponent(*c, true);
        }
    }
}

void Scene::QueueStart(Component& c) {
    if (c._startQueued) return;
    // Keeps a component that is disabled and enabled again before its start from standing in the
    // queue twice.
    c._startQueued = true;
    _pendingStarts.push_back(c.Id());
}

void Scene::ProcessStarts() {
    // Starts may enable further components; those queue for the next pass.
    while (!_pendingStarts.empty()) {
        // Swapping lets hooks append to _pendingStarts without disturbing this walk, and both
        // vectors keep their capacity. The outer loop ends once a pass queues nothing new.
        _startBatch.swap(_pendingStarts);
        for (const ObjectId id : _startBatch) {
            auto* c = static_cast<Component*>(Object::Resolve(id));
            if (!c) continue;
            c->_startQueued = false;
            if (c->_started || c->_destroyed) continue;
            if (!c->IsActiveAndEnabled()) continue;  // queued again when next enabled
            // Set before the call, so the component counts as started even if OnStart throws, and
            // it is not tried again.
            c->_started = true;
            SafeCall(*c, "OnStart", [&] { c->OnStart(); });
        }
        _startBatch.clear();
    }
}

Scene::BuildScope::BuildScope(Scene& scene) : _scene(scene) { ++_scene._buildDepth; }

Scene::BuildScope::~BuildScope() {
    // Only the outermost scope activates. A template instantiated by a scene builder takes the
    // depth from 1 to 2 and back to 1, so its objects wait for the whole scene.
    if (--_scene._buildDepth == 0) _scene.EndBuild();
}

Scene::ImmediateScope::ImmediateScope(Scene& scene) : _scene(scene), _savedDepth(scene._buildDepth) {
    // With the depth at zero, objects made inside this scope activate as their components are
    // attached, even in the middle of an outer build. The saved depth comes back afterwards.
    _scene._buildDepth = 0;
}

Scene::ImmediateScope::~ImmediateScope() { _scene._buildDepth = _savedDepth; }

void Scene::EndBuild() {
    std::vector<ObjectId> built;
    // Hooks run below may build more objects and append to _built, so the batch is moved out
    // first.
    built.swap(_built);
    for (const ObjectId id : built) {
        // All the flags are cleared before the first hook runs, so a hook that switches another
        // object of the batch on or off is not ignored as pending.
        if (auto* o = static_cast<SceneObject*>(Object::Resolve(id))) o->_pendingBuild = false;
    }
    for (const ObjectId id : built) {
        auto* o = static_cast<SceneObject*>(Object::Resolve(id));
        if (!o || o->_dying || !o->IsActiveInHierarchy()) continue;
        // An earlier hook may have activated this object already; ActivateComponent skips
        // components that are live, so nothing fires twice.
        OnActiveInHierarchyChanged(*o, true);
    }
}

// ---- destruction ----

void Scene::Destroy(Object* object) {
    if (!object) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        // The flag keeps repeated requests from queueing the same object again. Until
        // ProcessDestroys runs, the object stays active and still gets its hooks.
        if (o->_destroyRequested || o->_dying) return;
        o->_destroyRequested = true;
        _destroyQueue.push_back(o->Id());
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A transform cannot be destroyed on its own; destroy its scene object: " + c->Name());
            return;
        }
        if (c->_destroyRequested || c->_destroyed) return;
        c->_destroyRequested = true;
        _destroyQueue.push_back(c->Id());
    }
}

void Scene::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(*o);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A transform cannot be destroyed on its own; destroy its scene object: " + c->Name());
            return;
        }
        DestroyComponentNow(*c);
    }
}

void Scene::ProcessDestroys() {
    // Destroy hooks may ask for more destroys; they are handled in the same pass.
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        // Something queued may have gone already, for instance with its parent, in which case its
        // id resolves to null.
        Object* object = Object::Resolve(_destroyQueue[i]);
        if (!object) continue;
        if (auto* o = dynamic_cast<SceneObject*>(object)) {
            DestroyObjectNow(*o);
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            DestroyComponentNow(*c);
        }
    }
    _destroyQueue.clear();
    CompactLists();
}

void Scene::CollectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    // Parents land before their children; DestroyObjectNow relies on this order for its hooks and,
    // reversed, for freeing.
    for (Transform* child : o._transform->Children()) CollectSubtree(child->GetSceneObject(), out);
}

void Scene::NotifyDestroyed(Component& c) {
    for (const auto& s : _services)
        if (s.hooks) s.hooks->OnComponentDestroyed(c);
}

void Scene::Unlist(Component& c) {
    auto unlist = [&](std::vector<Component*>& list) {
        const auto it = std::find(list.begin(), list.end(), &c);
        if (it != list.end()) {
            *it = nullptr;
            // The slot is nulled rather than erased, so indexes held by a running RunHooks stay
            // valid.
            _listsDirty = true;
        }
    };
    if (c._hooks & Component::HookUpdate) unlist(_updateList);
    if (c._hooks & Component::HookFixedUpdate) unlist(_fixedList);
    if (c._hooks & Component::HookLateUpdate) unlist(_lateList);
}

void Scene::CompactLists() {
    // While a hook list is being walked, erasing would shift entries under its index. The dirty
    // flags stay set, and a later call does the work.
    if (_iterating > 0) return;
    if (_listsDirty) {
        std::erase(_updateList, nullptr);
        std::erase(_fixedList, nullptr);
        std::erase(_lateList, nullptr);
        _listsDirty = false;
    }
    if (_objectsDirty) {
        std::erase(_objects, nullptr);
        _objectsDirty = false;
    }
}

void Scene::DestroyComponentNow(Component& c) {
    if (c._destroyed) return;
    SceneObject& o = c.GetSceneObject();
    if (c._live) {
        c._live = false;
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c._destroyed) return;  // the disable hook destroyed it already
    c._destroyed = true;
    // OnDestroy goes only to components that had their OnCreate. One destroyed before its object
    // was ever active gets neither.
    if (c._created) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    NotifyDestroyed(c);
    // Has to come before the erase below, which frees the component and would leave a dangling
    // pointer in the hook lists.
    Unlist(c);
    auto& components = o._components;
    const auto it = std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != components.end()) components.erase(it);
}

void Scene::DestroyObjectNow(SceneObject& root) {
    if (root._dying) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree is marked before any hook runs, so a hook that destroys one of these
    // objects returns at once and the searches no longer find them.
    for (SceneObject* o : subtree) o->_dying = true;
    std::vector<ObjectId> ids;
    ids.reserve(subtree.size());
    for (SceneObject* o : subtree) ids.push_back(o->Id());

    // Disable, then destroy hooks, parents before children. Hooks may remove components of the
    // dying objects, so each pass walks a snapshot of their ids.
    {
        WalkSnapshot components(*this);
        for (SceneObject* o : subtree)
            for (const auto& c : o->_components)
                if (c.get() != o->_transform) components.Add(c->Id());
        // All the OnDisable calls finish before the first OnDestroy, so a destroy hook finds the
        // rest of the subtree already switched off.
        for (size_t i = 0; i < components.Size(); ++i) {
            Component* c = components.At<Component>(i);
            if (!c || !c->_live) continue;
            c->_live = false;
            SafeCall(*c, "OnDisable", [c] { c->OnDisable(); });
        }
        for (size_t i = 0; i < components.Size(); ++i) {
            Component* c = components.At<Component>(i);
            if (!c || c->_destroyed) continue;
            c->_destroyed = true;
            if (c->_created) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    for (SceneObject* o : subtree) {
        for (const auto& c : o->_components) {
            // This walk also covers what the snapshot left out: the transforms, and components a
            // hook attached meanwhile.
            c->_destroyed = true;
            NotifyDestroyed(*c);
            Unlist(*c);
        }
    }

    // Unhook from the hierarchy: the root from its parent, then free children first.
    Transform& t = *root._transform;
    // The remaining hierarchy must let go of the root before any memory is freed, or the parent or
    // the root list would keep a dangling transform.
    if (t._parent) {
        Transform* parent = t._parent;
        parent->RemoveChild(&t);
        t._parent = nullptr;
        parent->OnChildrenChanged();
    } else {
        RemoveRoot(t);
    }
    // The ids run parents first, so walking them backwards frees children first: A, B, C in a
    // chain go as C, B, A.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        auto* o = static_cast<SceneObject*>(Object::Resolve(*it));
        if (!o) continue;
        const auto slot = std::find_if(_objects.begin(), _objects.end(), [&](const auto& p) { return p.get() == o; });
        if (slot == _objects.end()) continue;
        // Free after the slot is cleared, so destructors never see a half-erased list.
        std::unique_ptr<SceneObject> doomed = std::move(*slot);
        _objectsDirty = true;
        doomed.reset();
    }
    CompactLists();
}

// ---- finding ----

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const bool rooted = nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // The first part of a path must name a root, with or without a leading slash. For "/A/B"
        // the slash is dropped, roots called "A" are tried, and "B" is looked up below each until
        // an active match turns up.
        const std::string_view first = nameOrPath.substr(0, slash);
        for (const Transform* root : _roots) {
            if (root->GetSceneObject().Name() != first && rooted) continue;
            const Transform* start = root->GetSceneObject().Name() == first ? root : nullptr;
            if (!start) continue;
            Transform* found = start->Find(nameOrPath.substr(slash + 1));
            if (found && found->GetSceneObject().IsActiveInHierarchy()) return &found->GetSceneObject();
        }
        return nullptr;
    }
    // A lone name is matched against active objects in creation order, so the earliest of several
    // namesakes wins. A leading slash limits the search to objects without a parent.
    for (const auto& o : _objects) {
        if (!o || o->_dying || !o->IsActiveInHierarchy()) continue;
        if (rooted && o->GetTransform().Parent()) continue;
        if (o->Name() == nameOrPath) return o.get();
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : _objects)
        if (o && !o->_dying && o->IsActiveInHierarchy() && o->Tag() == tag) return o.get();
    return nullptr;
}

// Appends to the caller's vector without clearing it, so results of several calls can be gathered
// together.
void Scene::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    for (const auto& o : _objects)
        if (o && !o->_dying && o->IsActiveInHierarchy() && o->Tag() == tag) out.push_back(o.get());
}

// ---- templates ----

SceneObject* Scene::Instantiate(const TemplatePtr& source, Transform* parent) {
    if (!source || !source->build) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    ++_templatesInstantiated;
    ActiveGuard guard(*this);
    // Declared after the guard and so closed before it: when this is the outermost scope, the new
    // objects activate on return while this scene is still the active one.
    BuildScope scope(*this);
    // Outer builds may already have entries in _built; the ones from this index on belong to this
    // call.
    const size_t firstBuilt = _built.size();
    SceneObject* root = nullptr;
    try {
        root = &source->build(*this);
    } catch (const std::exception& e) {
        Log::Exception(e, "building template " + source->path);
    } catch (...) {
        Log::UnknownException("building template " + source->path);
    }
    if (!root) {
        // Throw away whatever the failed builder made.
        std::vector<ObjectId> partial(_built.begin() + static_cast<std::ptrdiff_t>(firstBuilt), _built.end());
        // Dropped from _built so EndBuild does not try to activate them. Only parentless leftovers
        // are destroyed below, since their children go with them.
        _built.resize(firstBuilt);
        for (const ObjectId id : partial)
            if (auto* o = static_cast<SceneObject*>(Object::Resolve(id)); o && !o->GetTransform().Parent())
                DestroyObjectNow(*o);
        return nullptr;
    }
    root->_templatePath = source->path;
    root->_template = source;
    // Parented before the build scope closes, so the activation sees the final place in the
    // hierarchy, including an inactive parent.
    if (parent) root->GetTransform().SetParent(parent, false);
    return root;
}

// Runs the original's template again rather than copying its present state, so changes made to the
// original since then do not carry over.
SceneObject* Scene::Instantiate(const SceneObject& original, Transform* parent) {
    if (!original._template) {
        Log::Error("Instantiate: " + original.Name() + " was not made from a template and cannot be copied");
        return nullptr;
    }
    return Instantiate(original._template, parent);
}

// ---- scene loading ----

void Scene::KeepAcrossLoads(SceneObject& object) {
    // The mark goes on the root because DoLoadScene looks at roots only; keeping one child
    // therefore keeps its whole tree.
    Transform* root = object.GetTransform().Root();
    root->GetSceneObject()._keepAcrossLoads = true;
}

void Scene::LoadScene(std::function<void(Scene&)> builder) {
    // The builder is replaced even when the load is deferred, so two calls in one frame give a
    // single load with the later builder.
    _sceneBuilder = std::move(builder);
    if (_inFrame) {
        _loadPending = true;
        return;
    }
    DoLoadScene();
}

// Passes a copy of the stored builder, which then replaces itself. With no builder stored, the
// load just clears the objects not marked to be kept.
void Scene::ReloadScene() { LoadScene(_sceneBuilder); }

void Scene::DoLoadScene() {
    _loadPending = false;
    ActiveGuard guard(*this);
    // Destroying edits _roots, so the ids are gathered first, and they are resolved again in case
    // a hook destroys another root on the way.
    std::vector<ObjectId> doomed;
    for (Transform* root : _roots)
        if (!root->GetSceneObject()._keepAcrossLoads) doomed.push_back(root->GetSceneObject().Id());
    for (const ObjectId id : doomed)
        if (auto* o = static_cast<SceneObject*>(Object::Resolve(id))) DestroyObjectNow(*o);
    ++_loadCount;
    if (_sceneBuilder) {
        // This scope closes before the services are told, so by OnSceneLoaded the new objects have
        // activated, unless an outer build scope is still open.
        BuildScope scope(*this);
        try {
            _sceneBuilder(*this);
        } catch (const std::exception& e) {
            Log::Exception(e, "loading the scene");
        } catch (...) {
            Log::UnknownException("loading the scene");
        }
    }
    for (const auto& s : _services)
        if (s.hooks) s.hooks->OnSceneLoaded();
}

// ---- frame loop ----

void Scene::RunHooks(std::vector<Component*>& list, uint8_t hook) {
    void (Component::*step)() = nullptr;
    const char* name = "";
    switch (hook) {
    case Component::HookUpdate: step = &Component::OnUpdate, name = "OnUpdate"; break;
    case Component::HookFixedUpdate: step = &Component::OnFixedUpdate, name = "OnFixedUpdate"; break;
    case Component::HookLateUpdate: step = &Component::OnLateUpdate, name = "OnLateUpdate"; break;
    default: return;
    }
    ++_iterating;
    // Fixed at the start, so components attached by a hook wait for the next run. Access is by
    // index because such an append may move the vector's storage.
    const size_t count = list.size();
    // One guarded stretch for the whole list: a hook that throws is logged and the walk goes on
    // with the next one, without a call frame per hook.
    for (size_t i = 0; i < count;) {
        try {
            for (; i < count; ++i) {
                Component* c = list[i];
                // Live means enabled on an object active in the hierarchy (every activation walk
                // keeps it so), so the hot loop does not read the object.
                if (!c || !c->_live || !c->_started) continue;
                (c->*step)();
            }
        } catch (const std::exception& e) {
            // The slot is null when the hook destroyed its own component before throwing, so the
            // name is read only if the component is still listed. Moving the index on keeps the
            // same hook from being retried.
            Log::Exception(e, std::string(name) + " of " + (list[i] ? list[i]->Name() : std::string("?")));
            ++i;
        } catch (...) {
            Log::UnknownException(std::string(name) + " of " + (list[i] ? list[i]->Name() : std::string("?")));
            ++i;
        }
    }
    --_iterating;
}

void Scene::RunPhase(FramePhase phase) {
    auto& services = _phases[static_cast<size_t>(phase)];
    // The size is read again each time round, so a service that subscribes to this phase during it
    // still runs in this pass.
    for (size_t i = 0; i < services.size(); ++i) {
        try {
            services[i]->OnPhase(phase);
        } catch (const std::exception& e) {
            Log::Exception(e, "a frame step of an engine module");
        } catch (...) {
            Log::UnknownException("a frame step of an engine module");
        }
    }
}

void Scene::Step() { Step(_clock->NextFrameSeconds()); }

void Scene::Step(double realSeconds) {
    if (_inFrame) {
        Log::Error("Scene::Step called from inside a frame; ignored");
        return;
    }
    ActiveGuard guard(*this);
    // Cleared however the frame ends, so one bad frame cannot stop every later one.
    struct FrameFlag {
        bool& flag;
        explicit FrameFlag(bool& f) : flag(f) { flag = true; }
        ~FrameFlag() { flag = false; }
    } inFrame(_inFrame);
    _time.BeginFrame(realSeconds);
    RunPhase(FramePhase::Input);
    // Starts are flushed before the fixed steps, the updates and the late updates. A component
    // first enabled in an OnUpdate thus gets OnStart before the late pass and can take part in it
    // this frame.
    ProcessStarts();
    const int fixedSteps = _time.TakeFixedSteps();
    for (int i = 0; i < fixedSteps; ++i) {
        _time.BeginFixedStep();
        RunPhase(FramePhase::FixedStep);
        RunHooks(_fixedList, Component::HookFixedUpdate);
        RunPhase(FramePhase::FixedTriggers);
        _time.EndFixedStep();
    }
    ProcessStarts();
    RunHooks(_updateList, Component::HookUpdate);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Navigation);
    RunPhase(FramePhase::Animation);
    ProcessStarts();
    RunHooks(_lateList, Component::HookLateUpdate);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    // Destroys come after rendering and the end-of-frame phase, so an object queued earlier in the
    // frame stays whole for all of them.
    ProcessDestroys();
    // The load comes after the queued destroys with the frame flag down, so objects are replaced
    // only once no hook list is being walked.
    inFrame.flag = false;
    if (_loadPending) DoLoadScene();
    CompactLists();
}

void Scene::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// The condition is tested before each step and once more after the last: with maxFrames 3 there
// are up to 3 steps and 4 tests, and with 0 a single test.
bool Scene::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

// ---- application signals ----

template <class Fn>
void Scene::Broadcast(Fn&& fn, const char* hook) {
    ActiveGuard guard(*this);
    // Ids are gathered before the first call, so objects made by a hook miss this signal, and
    // components destroyed or disabled by one are skipped.
    std::vector<ObjectId> ids;
    for (const auto& o : _objects)
        if (o && !o->_dying && o->IsActiveInHierarchy())
            for (const auto& c : o->_components) ids.push_back(c->Id());
    for (const ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c || !c->_live) continue;
        SafeCall(*c, hook, [&] { fn(*c); });
    }
}

void Scene::BroadcastApplicationFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); }, "OnApplicationFocus");
}

void Scene::BroadcastApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); }, "OnApplicationPause");
}

void Scene::BroadcastApplicationQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
}

// ---- services ----

void Scene::InstallService(std::type_index type, void* pointer, std::shared_ptr<void> owner, SceneService* hooks) {
    for (auto& s : _services) {
        if (s.type != type) continue;
        // The old service leaves every phase list before its owner is replaced, since that may
        // free it. Reusing the entry keeps its place in the teardown order.
        if (s.hooks)
            for (auto& list : _phases) std::erase(list, s.hooks);
        s.pointer = pointer;
        s.owner = std::move(owner);
        s.hooks = hooks;
        return;
    }
    _services.push_back({type, pointer, std::move(owner), hooks});
}

void Scene::SubscribePhase(FramePhase phase, SceneService& service) {
    auto& list = _phases[static_cast<size_t>(phase)];
    // Subscribing twice has no further effect; services run in the order they first subscribed.
    if (std::find(list.begin(), list.end(), &service) == list.end()) list.push_back(&service);
}

} // namespace Engine
