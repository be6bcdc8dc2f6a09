#include "engine/routine/Routines.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/HostChecks.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

// Clock sums of many frame steps carry rounding; without slack 60 frames of 1/60 s could fall a
// hair short of a second.
constexpr double kTimeTolerance = 1e-6;
constexpr size_t kReserved = 64;

class IterationScope {
public:
    explicit IterationScope(int& depth) : _depth(depth) { ++_depth; }
    ~IterationScope() { --_depth; }
    IterationScope(const IterationScope&) = delete;
    IterationScope& operator=(const IterationScope&) = delete;

private:
    int& _depth;
};

std::string Label(std::string_view name, const Component& host) {
    std::string text = "routine";
    if (!name.empty()) text.append(" '").append(name).append("'");
    return text.append(" on ").append(host.Name());
}

Routines* ServiceOf(const RoutineHandle& handle) {
    auto* host = static_cast<Component*>(Object::Resolve(handle.Host()));
    return host ? host->GetScene().FindService<Routines>() : nullptr;
}

} // namespace

Routines::Routines(Scene& scene) : _scene(scene) {
    _slots.reserve(kReserved);
    _free.reserve(kReserved);
    _order.reserve(kReserved);
    _scene.SubscribePhase(FramePhase::Routines, *this);
    _scene.SubscribePhase(FramePhase::EndOfFrame, *this);
}

Routines::~Routines() {
    // Hosts are normally gone first (the scene frees services last), which stopped everything.
    for (uint32_t slot = 0; slot < _slots.size(); ++slot) {
        _slots[slot].running = false;
        Kill(slot);
    }
}

// ---- starting and stopping ----

RoutineHandle Routines::Start(Component& host, Routine routine, std::string_view name) {
    if (!routine.IsValid()) {
        Log::Error("StartRoutine: an empty Routine (moved from or already started) for " + Label(name, host));
        return {};
    }
    if (&host.GetScene() != &_scene) {
        Log::Error("StartRoutine: refused " + Label(name, host) + ": the host belongs to another scene");
        return {};
    }
    if (!host.GetSceneObject().IsActiveInHierarchy()) {
        Log::Error("StartRoutine: refused " + Label(name, host) + ": the host's object is inactive");
        return {};
    }
    if (IsHostBeingDestroyed(host)) {
        Log::Error("StartRoutine: refused " + Label(name, host) + ": the host is being destroyed");
        return {};
    }
    ++_started;
    const uint32_t slot = TakeSlot();
    Entry& entry = _slots[slot];
    entry.top = routine.Release();
    entry.leaf = entry.top;
    entry.host = Ref<Component>(host);
    entry.name.assign(name);
    entry.live = true;
    entry.top.promise()._owner = this;
    entry.top.promise()._slot = slot;
    ++host._hostedRoutines;
    if (_order.size() == _order.capacity()) Compact();
    _order.push_back({slot, entry.generation});
    const RoutineHandle handle = HandleOf(slot);
    Resume(slot);
    return handle;
}

uint32_t Routines::TakeSlot() {
    if (!_free.empty()) {
        const uint32_t slot = _free.back();
        _free.pop_back();
        return slot;
    }
    _slots.emplace_back();
    // Every slot can come back to the free list; keep room so that never allocates.
    if (_free.capacity() < _slots.size()) _free.reserve(_slots.capacity());
    return static_cast<uint32_t>(_slots.size() - 1);
}

void Routines::Stop(const RoutineHandle& handle) {
    if (IsRunning(handle)) Kill(handle._slot);
}

int Routines::Stop(Component& host, std::string_view name) {
    if (name.empty()) {
        Log::Warning("StopRoutine: no name given for a routine on " + host.Name() + "; nothing stopped");
        return 0;
    }
    if (host.HostedRoutineCount() == 0) return 0;
    int stopped = 0;
    const ObjectId id = host.Id();
    for (uint32_t slot = 0; slot < _slots.size(); ++slot) {
        const Entry& entry = _slots[slot];
        if (!entry.live || entry.host.Id() != id || entry.name != name) continue;
        Kill(slot);
        ++stopped;
    }
    return stopped;
}

int Routines::StopAll(Component& host) {
    if (host.HostedRoutineCount() == 0) return 0;
    int stopped = 0;
    const ObjectId id = host.Id();
    for (uint32_t slot = 0; slot < _slots.size(); ++slot) {
        if (!_slots[slot].live || _slots[slot].host.Id() != id) continue;
        Kill(slot);
        ++stopped;
    }
    return stopped;
}

bool Routines::IsRunning(const RoutineHandle& handle) const {
    if (handle.IsEmpty() || handle._slot >= _slots.size()) return false;
    const Entry& entry = _slots[handle._slot];
    return entry.live && entry.generation == handle._generation && entry.host.Id() == handle._host;
}

int Routines::RunningCount() const {
    return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const Entry& e) { return e.live; }));
}

RoutineHandle Routines::HandleOf(uint32_t slot) const {
    const Entry& entry = _slots[slot];
    return RoutineHandle(entry.host.Id(), slot, entry.generation);
}

// Ends a routine at once: its handles go stale and its host's count drops now, while the host is
// surely alive. The frame goes now too, unless it is running, in which case Resume frees it.
void Routines::Kill(uint32_t slot) {
    Entry& entry = _slots[slot];
    if (!entry.live) return;
    entry.live = false;
    ++entry.generation;
    _orderDirty = true;
    if (Component* host = entry.host.Get(); host && host->_hostedRoutines > 0) --host->_hostedRoutines;
    entry.host.Reset();
    if (!entry.running) DestroyFrame(slot);
}

void Routines::DestroyFrame(uint32_t slot) {
    Entry& entry = _slots[slot];
    const Routine::Handle top = std::exchange(entry.top, {});
    entry.leaf = {};
    entry.name.clear();
    // Locals' destructors run here and may start or stop routines, so the slot is already clear
    // and only freed afterwards.
    if (top) top.destroy();
    _free.push_back(slot);
}

void Routines::Resume(uint32_t slot) {
    const Routine::Handle frame = std::exchange(_slots[slot].leaf, {});
    _slots[slot].running = true;
    frame.resume();
    // The step may have started routines and grown the table: look the entry up again.
    Entry& entry = _slots[slot];
    entry.running = false;
    if (!entry.live) {
        DestroyFrame(slot);
    } else if (entry.top.done()) {
        Kill(slot);
    } else if (!entry.leaf) {
        Log::Error("A " + Describe(slot) + " suspended without a routine wait; it was stopped");
        Kill(slot);
    }
}

void Routines::ReportException(uint32_t slot) {
    const std::string context = Describe(slot);
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::UnknownException(context);
    }
    Kill(slot);
}

std::string Routines::Describe(uint32_t slot) const {
    const Entry& entry = _slots[slot];
    const Component* host = entry.host.Get();
    if (!host) return entry.name.empty() ? "routine" : "routine '" + entry.name + "'";
    return Label(entry.name, *host);
}

// ---- waits ----

void Routines::Arm(uint32_t slot, Routine::Handle frame, Routine::Wait wait) {
    const Time& time = _scene.GetTime();
    wait.frame = time.frameCount();
    if (wait.kind == Routine::Wait::Kind::ScaledSeconds) wait.start = time.time();
    if (wait.kind == Routine::Wait::Kind::RealSeconds) wait.start = time.unscaledTime();
    frame.promise()._wait = wait;
    _slots[slot].leaf = frame;
}

bool Routines::IsDue(uint32_t slot, FramePhase phase) {
    using Kind = Routine::Wait::Kind;
    const Routine::Wait& wait = _slots[slot].leaf.promise()._wait;
    // The first EndOfFrame phase to visit an end-of-frame wait is the right one: this frame's when
    // yielded before it, the next frame's when yielded outside a frame or during the phase itself
    // (a phase visits each routine once).
    if (phase == FramePhase::EndOfFrame) return wait.kind == Kind::EndOfFrame;
    const Time& time = _scene.GetTime();
    const int64_t frame = time.frameCount();
    // Nothing that began waiting in this frame goes on before the next one.
    if (wait.kind == Kind::EndOfFrame || frame <= wait.frame) return false;
    switch (wait.kind) {
    case Kind::NextFrame: return true;
    case Kind::ScaledSeconds: return time.time() - wait.start + kTimeTolerance >= wait.seconds;
    case Kind::RealSeconds: return time.unscaledTime() - wait.start + kTimeTolerance >= wait.seconds;
    case Kind::Predicate: return TestPredicate(slot, wait);
    case Kind::OtherRoutine: return !Engine::IsRunning(wait.target);
    default: return false;
    }
}

bool Routines::TestPredicate(uint32_t slot, const Routine::Wait& wait) {
    // The callable lives in the frame and may stop its own routine: hold the frame meanwhile.
    // It runs outside the coroutine, so an exception would not reach the promise: caught here.
    _slots[slot].running = true;
    bool due = false;
    try {
        due = wait.test(wait.predicate) == wait.resumeWhen;
    } catch (const std::exception& e) {
        Log::Exception(e, "the wait predicate of a " + Describe(slot));
        Kill(slot);
    } catch (...) {
        Log::UnknownException("the wait predicate of a " + Describe(slot));
        Kill(slot);
    }
    _slots[slot].running = false;
    if (!_slots[slot].live) {
        DestroyFrame(slot);
        return false;
    }
    return due;
}

// Deactivation is reported for hosts, but not for a transform hosting routines; checked here too.
bool Routines::HostIsActive(uint32_t slot) {
    const Component* host = _slots[slot].host.Get();
    if (host && host->GetSceneObject().IsActiveInHierarchy()) return true;
    Kill(slot);
    return false;
}

// ---- frame phases ----

void Routines::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Routines && phase != FramePhase::EndOfFrame) return;
    RunPhase(phase);
    Compact();
}

void Routines::RunPhase(FramePhase phase) {
    IterationScope scope(_iterating);
    // Routines started during the phase ran their first step already; they wait for later.
    const size_t count = _order.size();
    for (size_t i = 0; i < count; ++i) {
        const Started started = _order[i];
        const Entry& entry = _slots[started.slot];
        if (!entry.live || entry.generation != started.generation || entry.running) continue;
        if (HostIsActive(started.slot) && IsDue(started.slot, phase)) Resume(started.slot);
    }
}

void Routines::Compact() {
    if (_iterating > 0 || !_orderDirty) return;
    std::erase_if(_order, [this](const Started& s) {
        const Entry& entry = _slots[s.slot];
        return !entry.live || entry.generation != s.generation;
    });
    _orderDirty = false;
}

void Routines::OnComponentDeactivated(Component& component) { StopAll(component); }

void Routines::OnComponentDestroyed(Component& component) { StopAll(component); }

// ---- shorthands ----

RoutineHandle StartRoutine(Component& host, Routine routine, std::string_view name) {
    return host.GetScene().Service<Routines>().Start(host, std::move(routine), name);
}

void StopRoutine(const RoutineHandle& handle) {
    if (Routines* routines = ServiceOf(handle)) routines->Stop(handle);
}

int StopRoutine(Component& host, std::string_view name) {
    Routines* routines = host.GetScene().FindService<Routines>();
    return routines ? routines->Stop(host, name) : 0;
}

int StopAllRoutines(Component& host) {
    Routines* routines = host.GetScene().FindService<Routines>();
    return routines ? routines->StopAll(host) : 0;
}

bool IsRunning(const RoutineHandle& handle) {
    const Routines* routines = ServiceOf(handle);
    return routines && routines->IsRunning(handle);
}

} // namespace Engine
