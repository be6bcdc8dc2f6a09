/*
 * Runs an animator controller's state machine, one independent playback per layer, and raises the
 * events its clips pass. Update scales the step by the speed and hands it to UpdateLayer, which
 * spends it piece by piece on transitions, exit times and plain playing. AdvanceBy and AdvanceTo
 * move a place and raise the events in between through Dispatch and RaiseFinished. Handlers may
 * call back into the animator, so generation counters tell a running step that its layer or
 * controller was replaced, and a false result passes that up to stop it.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorEvents.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Engine {

namespace {

using ParamType = AnimatorControllerParameterType;

// Transitions (and transition ends) one layer may take in one step before it is cut off: a
// guard against controllers whose conditions keep bouncing between states.
constexpr int MAX_MOVES_PER_STEP = 32;
// Loops of one looping clip whose events one step raises; a step longer than that (a huge
// frame on a tiny clip) raises only the last ones.
constexpr int MAX_LOOPS_PER_STEP = 64;

// CurrentStateName returns a reference, so its empty answer needs a string that outlives the call.
const std::string NO_NAME;

// Marks a clip busy while its events run, so handlers cannot reshuffle the list being walked.
struct ClipRaiseScope {
    // A count and not a flag: if a handler starts another walk of the same clip, the inner scope's
    // end leaves the outer one still marked.
    explicit ClipRaiseScope(int& counter) : raising(counter) { ++raising; }
    ~ClipRaiseScope() { --raising; }
    ClipRaiseScope(const ClipRaiseScope&) = delete;
    ClipRaiseScope& operator=(const ClipRaiseScope&) = delete;
    int& raising;
};

} // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller) { SetController(std::move(controller)); }

Animator::~Animator() = default;

std::string Animator::Describe() const { return fmt::format("Animator on '{}'", GetSceneObject().Name()); }

// Lets each pair of kind and key through once, so a mistake repeated each frame logs one warning.
// ResetRuntime leaves the list alone, so a new controller does not bring old warnings back.
bool Animator::ShouldReport(Report kind, int key) const {
    // The kind fills the upper 32 bits and the key the lower. Casting the key to uint32_t first
    // keeps a negative hash from spreading its sign into the kind: -1 becomes 0xFFFFFFFF in the
    // lower half only.
    const uint64_t code = (static_cast<uint64_t>(kind) << 32) | static_cast<uint32_t>(key);
    if (std::find(_reported.begin(), _reported.end(), code) != _reported.end()) return false;
    _reported.push_back(code);
    return true;
}

// ---- controller and lifecycle --------------------------------------------------------------

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Frozen before ResetRuntime copies its parameters and layers, because from then on values and
    // states are found by index into the controller's lists.
    if (controller) controller->Freeze();
    _controller = std::move(controller);
    ResetRuntime();
}

void Animator::Rebind() { ResetRuntime(); }

// Rebuilds parameters and layers from the controller's defaults. _values and _layers keep the
// controller's order, so one index serves both sides.
void Animator::ResetRuntime() {
    // Raised even when the controller stays the same or is null: a step in progress compares it
    // and stops before using the cleared lists.
    ++_controllerGeneration;
    _values.clear();
    _layers.clear();
    if (!_controller) return;
    for (const AnimatorControllerParameter& p : _controller->Parameters()) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset whatever default the controller gives it.
        v.b = p.type == ParamType::Trigger ? false : p.defaultBool;
        _values.push_back(v);
    }
    for (const AnimatorControllerLayer& layer : _controller->Layers()) {
        LayerRuntime rt;
        rt.current.state = layer.defaultState;
        // Fresh means that events exactly at the starting place are still to be raised. A negative
        // default state leaves the layer empty, and UpdateLayer returns at once for it.
        rt.current.fresh = layer.defaultState >= 0;
        _layers.push_back(rt);
    }
}

void Animator::OnEnable() {
    GetScene().Service<AnimatorSystem>().Add(*this);
    _registered = true;
}

// _registered makes a second call harmless, which OnDestroy relies on when the component was
// disabled before. The service is looked up with FindService because it may no longer be there.
void Animator::OnDisable() {
    if (!_registered) return;
    if (auto* system = GetScene().FindService<AnimatorSystem>()) system->Remove(*this);
    _registered = false;
}

void Animator::OnDestroy() { OnDisable(); }

// A refused value leaves the old speed in place. Speed 0 stops time, yet Update still takes
// transitions whose conditions hold.
void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) {
        Log::Warning(fmt::format("{}: speed {} refused (speeds are 0 or more)", Describe(), speed));
        return;
    }
    _speed = speed;
}

// ---- parameters ----------------------------------------------------------------------------

const Animator::Value* Animator::Slot(int id, std::string_view name, ParamType type, const char* operation) const {
    // A lambda, so the text is formatted only when a warning is really logged.
    const auto label = [&] { return name.empty() ? fmt::format("id {}", id) : fmt::format("'{}'", name); };
    if (!_controller) {
        if (ShouldReport(Report::NoController, 0))
            Log::Warning(fmt::format("{}: {} {} ignored: no controller", Describe(), operation, label()));
        return nullptr;
    }
    const int index = _controller->FindParameter(id);
    if (index < 0) {
        if (ShouldReport(Report::NoParameter, id))
            Log::Warning(fmt::format("{}: {} ignored: controller '{}' has no parameter {}", Describe(), operation,
                                     _controller->Name(), label()));
        return nullptr;
    }
    const AnimatorControllerParameter& p = _controller->Parameters()[static_cast<size_t>(index)];
    if (p.type != type) {
        if (ShouldReport(Report::WrongType, id))
            Log::Warning(fmt::format("{}: {} ignored: '{}' is a {} parameter", Describe(), operation, p.name,
                                     AnimatorControllerParameterTypeName(p.type)));
        return nullptr;
    }
    // The pointer is good only until ResetRuntime clears the values, so callers use it at once and
    // do not keep it.
    return &_values[static_cast<size_t>(index)];
}

// Shares the const lookup. Casting const away is allowed because this overload runs on a non-const
// animator.
Animator::Value* Animator::Slot(int id, std::string_view name, ParamType type, const char* operation) {
    return const_cast<Value*>(std::as_const(*this).Slot(id, name, type, operation));
}

// The trigger stays set until a transition that tests it starts or ResetTrigger clears it. Setting
// it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Slot(StringToHash(name), name, ParamType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Slot(id, {}, ParamType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Slot(StringToHash(name), name, ParamType::Trigger, "ResetTrigger")) v->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Slot(id, {}, ParamType::Trigger, "ResetTrigger")) v->b = false;
}
// Getters go through Slot too, so an unknown name or wrong type logs a warning and reads as false
// or 0.
bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, ParamType::Trigger, "IsTriggerSet");
    return v && v->b;
}
bool Animator::IsTriggerSet(int id) const {
    const Value* v = Slot(id, {}, ParamType::Trigger, "IsTriggerSet");
    return v && v->b;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Slot(StringToHash(name), name, ParamType::Bool, "SetBool")) v->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = Slot(id, {}, ParamType::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, ParamType::Bool, "GetBool");
    return v && v->b;
}
bool Animator::GetBool(int id) const {
    const Value* v = Slot(id, {}, ParamType::Bool, "GetBool");
    return v && v->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Slot(StringToHash(name), name, ParamType::Int, "SetInteger")) v->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Slot(id, {}, ParamType::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, ParamType::Int, "GetInteger");
    return v ? v->i : 0;
}
int Animator::GetInteger(int id) const {
    const Value* v = Slot(id, {}, ParamType::Int, "GetInteger");
    return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Slot(StringToHash(name), name, ParamType::Float, "SetFloat")) v->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Slot(id, {}, ParamType::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, ParamType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Value* v = Slot(id, {}, ParamType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}

bool Animator::HasParameter(int id) const { return _controller && _controller->FindParameter(id) >= 0; }

// ---- states --------------------------------------------------------------------------------

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    PlayHash(StringToHash(state), layer, normalizedTime, state);
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    PlayHash(stateHash, layer, normalizedTime, {});
}

// Both Play overloads end here; the name serves only the log, since the state is found by hash.
void Animator::PlayHash(int stateHash, int layer, std::optional<float> normalizedTime, std::string_view nameForLog) {
    const auto label = [&] { return nameForLog.empty() ? fmt::format("id {}", stateHash) : fmt::format("'{}'", nameForLog); };
    if (!_controller) {
        if (ShouldReport(Report::NoController, 0))
            Log::Warning(fmt::format("{}: Play {} ignored: no controller", Describe(), label()));
        return;
    }
    // An unusable time does not cancel the call: the state plays from 0 instead.
    if (normalizedTime && (!std::isfinite(*normalizedTime) || *normalizedTime < 0)) {
        if (ShouldReport(Report::BadTime, stateHash))
            Log::Warning(fmt::format("{}: Play {} at time {}: played from 0", Describe(), label(), *normalizedTime));
        normalizedTime = 0.0f;
    }
    if (layer != -1) {
        // PlayOnLayer indexes _layers without a check, so this relies on FindState answering below
        // 0 for a layer that does not exist.
        const int state = _controller->FindState(layer, stateHash);
        if (state >= 0) {
            PlayOnLayer(layer, state, normalizedTime);
            return;
        }
        if (ShouldReport(Report::NoState, stateHash))
            Log::Warning(fmt::format("{}: Play {} ignored: no such state on layer {}", Describe(), label(), layer));
        return;
    }
    // Layer -1 plays the state on each layer that has it, and warns only when none does.
    bool played = false;
    for (int l = 0; l < LayerCount(); ++l) {
        const int state = _controller->FindState(l, stateHash);
        if (state < 0) continue;
        PlayOnLayer(l, state, normalizedTime);
        played = true;
    }
    if (!played && ShouldReport(Report::NoState, stateHash))
        Log::Warning(fmt::format("{}: Play {} ignored: controller '{}' has no such state", Describe(), label(),
                                 _controller->Name()));
}

void Animator::PlayOnLayer(int layer, int state, std::optional<float> normalizedTime) {
    LayerRuntime& rt = _layers[static_cast<size_t>(layer)];
    // Raised even when the state is kept, since a running transition is dropped either way. A step
    // of this layer that is under way sees the change through Interrupted and gives up its
    // remaining time.
    ++rt.generation;
    // Without a time, asking for the state already playing lets it run on from its place. An
    // explicit time, even 0, restarts it.
    const bool keep = !normalizedTime && rt.current.state == state;
    rt.inTransition = false;
    rt.next = {};
    if (keep) return;
    rt.current = Playback::Start(state, normalizedTime.value_or(0.0f));
}

// The speed reported is the state's times the animator's, while the length is the clip's own and
// ignores both. A negative state gives an info that is not marked valid.
AnimatorStateInfo Animator::InfoOf(const Playback& p, int layer) const {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    const AnimatorState& state = _controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)];
    const AnimationClip& clip = _controller->ClipOf(state);
    info.nameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.normalizedTime = static_cast<float>(p.place.Time());
    info.length = clip.Length();
    info.speed = state.speed * _speed;
    info.loop = clip.IsLooping();
    info.valid = true;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        if (ShouldReport(Report::BadLayer, layer))
            Log::Warning(fmt::format("{}: no layer {}", Describe(), layer));
        return {};
    }
    return InfoOf(_layers[static_cast<size_t>(layer)].current, layer);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        if (ShouldReport(Report::BadLayer, layer))
            Log::Warning(fmt::format("{}: no layer {}", Describe(), layer));
        return {};
    }
    const LayerRuntime& rt = _layers[static_cast<size_t>(layer)];
    // Outside a transition rt.next holds no state, so the answer is a default info without a
    // warning.
    return rt.inTransition ? InfoOf(rt.next, layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<size_t>(layer)].inTransition;
}

// The reference points into the controller, so it lasts no longer than the controller does. A bad
// layer gives the empty name silently.
const std::string& Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return NO_NAME;
    const int state = _layers[static_cast<size_t>(layer)].current.state;
    if (state < 0) return NO_NAME;
    return _controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].name;
}

int Animator::GetLayerIndex(std::string_view name) const { return _controller ? _controller->FindLayer(name) : -1; }

bool Animator::HasState(int layer, int stateHash) const {
    return _controller && _controller->FindState(layer, stateHash) >= 0;
}

// ---- stepping ------------------------------------------------------------------------------

void Animator::Update(float deltaTime) {
    if (!_controller || !IsActiveAndEnabled()) return;
    if (!std::isfinite(deltaTime) || deltaTime < 0) {
        if (ShouldReport(Report::BadTime, 0))
            Log::Warning(fmt::format("{}: step of {} s ignored", Describe(), deltaTime));
        return;
    }
    // A nested step would move the places the outer step is still working on.
    if (_updating) {
        if (ShouldReport(Report::Runaway, 1))
            Log::Warning(fmt::format("{}: Update called from one of its own events; ignored", Describe()));
        return;
    }
    _updating = true;
    // Clears the flag on each way out, the early returns and exceptions included.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_updating};
    const std::shared_ptr<AnimatorController> keepAlive = _controller;  // a handler may swap it
    const uint32_t generation = _controllerGeneration;
    const double seconds = static_cast<double>(deltaTime) * _speed;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        UpdateLayer(layer, seconds);
        // A replaced controller or a disabled animator ends the whole step. A Play from a handler
        // changes only its layer's generation, so the layers after it are still stepped.
        if (_controllerGeneration != generation || !IsActiveAndEnabled()) return;
    }
}

// Each pass ends a transition, starts one, or plays on to an exit time or the end of the step.
// What is left of the seconds goes to the next pass, so one long step can cross several states.
void Animator::UpdateLayer(int layer, double seconds) {
    // Taken once, before any handler runs: each later check compares against the state of things
    // when the step began.
    const Cursor cursor{layer, _layers[static_cast<size_t>(layer)].generation, _controllerGeneration};
    for (int move = 0;; ++move) {
        // Fetched again in each pass, as are the references below after each advance, because
        // handlers run in between.
        LayerRuntime& rt = _layers[static_cast<size_t>(layer)];
        if (rt.current.state < 0) return;
        // Starting and ending a timed transition count as two moves. The time left is dropped, and
        // the next step carries on from here.
        if (move == MAX_MOVES_PER_STEP) {
            if (ShouldReport(Report::Runaway, layer))
                Log::Warning(fmt::format("{}: layer {} changed state {} times in one step; stopped there", Describe(),
                                         layer, MAX_MOVES_PER_STEP));
            return;
        }
        if (rt.inTransition) {
            // Both states play for the same seconds, never past the transition's end. With 0.25 s
            // to spend and 0.1 s left, both advance 0.1 s, the next state becomes current, and
            // 0.15 s goes to the following pass.
            const double use = std::min(seconds, rt.transitionDuration - rt.transitionElapsed);
            if (!AdvanceBy(cursor, false, NormalisedDelta(layer, rt.current, use))) return;
            LayerRuntime& after = _layers[static_cast<size_t>(layer)];
            if (!AdvanceBy(cursor, true, NormalisedDelta(layer, after.next, use))) return;
            LayerRuntime& done = _layers[static_cast<size_t>(layer)];
            done.transitionElapsed += use;
            seconds -= use;
            // Still short of the duration means the step's time ran out. No other transition is
            // looked for meanwhile, so only Play or a reset cuts one short.
            if (done.transitionElapsed < done.transitionDuration) return;
            done.current = done.next;
            done.next = {};
            done.inTransition = false;
            continue;
        }
        // Looked for before time is spent, so a step of 0 seconds can still change state.
        if (const AnimatorStateTransition* ready = FindReadyTransition(layer, rt.current)) {
            StartTransition(layer, *ready);
            continue;
        }
        if (seconds <= 0) {
            // A state entered with no time left still raises the events at its starting place.
            // Advancing by 0 does that and clears fresh, so they are not raised twice.
            if (rt.current.fresh) AdvanceBy(cursor, false, 0.0);
            return;
        }
        const double delta = NormalisedDelta(layer, rt.current, seconds);
        Place at;
        double distance = 0;
        const AnimatorStateTransition* exit = FindExitCrossing(layer, rt.current, delta, at, distance);
        if (!exit) {
            AdvanceBy(cursor, false, delta);
            return;
        }
        // Stops exactly at the exit time, so events up to it are raised before the state is left.
        if (!AdvanceTo(cursor, false, at, at.loops - rt.current.place.loops)) return;
        // Keeps the unplayed share of the step: 0.5 s for a delta of 1.0 with the exit 0.4 away
        // leaves 0.5 * 0.6 / 1.0 = 0.3 s. A state with speed 0 has a delta of 0, hence the guard
        // against dividing by it.
        seconds = delta > 0 ? seconds * (delta - distance) / delta : 0.0;
        // A handler at the exit time may have changed the parameters the exit depends on.
        if (ConditionsHold(*exit)) StartTransition(layer, *exit);
    }
}

// Turns seconds into clip lengths: 0.5 s at state speed 2 on a 4 s clip is 0.25. The animator's
// own speed is already in the seconds, so it must not be applied again, and the clip's length must
// not be 0.
double Animator::NormalisedDelta(int layer, const Playback& p, double seconds) const {
    if (p.state < 0 || seconds <= 0) return 0.0;
    const AnimatorState& state = _controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)];
    return seconds * state.speed / _controller->ClipOf(state).Length();
}

// All conditions must hold, so a transition without conditions always passes. Only reads: triggers
// are cleared later, in StartTransition.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const size_t index = static_cast<size_t>(c.parameterIndex);
        const Value& v = _values[index];
        const bool isInt = _controller->Parameters()[index].type == ParamType::Int;
        // Ints and floats are both compared as doubles, and Equals and NotEqual are exact, with no
        // tolerance. If and IfNot use the bool field, which triggers share.
        const double number = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
        const double threshold = c.threshold;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = v.b; break;
        case AnimatorConditionMode::IfNot: holds = !v.b; break;
        case AnimatorConditionMode::Greater: holds = number > threshold; break;
        case AnimatorConditionMode::Less: holds = number < threshold; break;
        case AnimatorConditionMode::Equals: holds = number == threshold; break;
        case AnimatorConditionMode::NotEqual: holds = number != threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// The first match wins: transitions from any state come before the state's own, each in list
// order. Exit times of any-state transitions are not looked at.
const AnimatorStateTransition* Animator::FindReadyTransition(int layer, const Playback& p) const {
    const AnimatorControllerLayer& data = _controller->Layers()[static_cast<size_t>(layer)];
    for (const AnimatorStateTransition& t : data.anyStateTransitions) {
        // Without this, a condition that stays true would restart the state it leads to again and
        // again.
        if (!t.canTransitionToSelf && t.destinationState == p.state) continue;
        if (ConditionsHold(t)) return &t;
    }
    const AnimatorState& state = data.states[static_cast<size_t>(p.state)];
    const bool looping = _controller->ClipOf(state).IsLooping();
    for (const AnimatorStateTransition& t : state.transitions) {
        if (t.exitTime) {
            // Looping states only leave at the moment a loop passes the exit time (FindExitCrossing).
            if (looping && *t.exitTime < 1.0f) continue;
            // Once reached, such an exit stays open: one at 2.5 on a looping clip can be taken at
            // any time from 2.5 on, as soon as its conditions hold.
            if (p.place.Time() < *t.exitTime) continue;
        }
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

// Finds the nearest exit time the step reaches whose conditions hold now. Of two at the same
// distance the earlier in the list wins. The out parameters are written only when a transition is
// found.
const AnimatorStateTransition* Animator::FindExitCrossing(int layer, const Playback& p, double delta, Place& at,
                                                          double& distance) const {
    const AnimatorState& state = _controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)];
    const bool looping = _controller->ClipOf(state).IsLooping();
    const Place from = p.place;
    const AnimatorStateTransition* best = nullptr;
    for (const AnimatorStateTransition& t : state.transitions) {
        if (!t.exitTime) continue;
        const double e = *t.exitTime;
        Place crossing = from;
        double away = 0.0;
        if (looping && e < 1.0) {
            // The next time a loop passes e; at once for an exit at 0 of a state just entered at 0.
            if (!(p.fresh && e == 0.0 && from.Time() == 0.0)) {
                // Strictly greater: standing exactly on e means waiting for the next loop, so an
                // exit turned down on arrival is not found again at once. From phase 0.75 with e =
                // 0.25 the crossing is in the next loop, 1 - 0.75 + 0.25 = 0.5 away.
                const bool thisLoop = e > from.phase;
                crossing = Place{thisLoop ? from.loops : from.loops + 1.0, e};
                away = thisLoop ? e - from.phase : 1.0 - from.phase + e;
            }
        } else {
            // An exit already passed belongs to FindReadyTransition, which has just found its
            // conditions not holding.
            if (from.Time() >= e) continue;
            crossing = Place::At(e);
            away = e - from.Time();
        }
        if (away > delta || (best && away >= distance)) continue;
        if (!ConditionsHold(t)) continue;
        best = &t;
        at = crossing;
        distance = away;
    }
    return best;
}

void Animator::StartTransition(int layer, const AnimatorStateTransition& t) {
    // Uses up the triggers this transition tests. Values are shared by all layers, and layers step
    // in order, so a later layer no longer sees a trigger that an earlier one used in the same
    // step.
    for (const AnimatorCondition& c : t.conditions) {
        const size_t index = static_cast<size_t>(c.parameterIndex);
        if (_controller->Parameters()[index].type == ParamType::Trigger) _values[index].b = false;
    }
    // The layer's generation stays as it is: this is the step's own move, and raising it would
    // make the step interrupt itself.
    LayerRuntime& rt = _layers[static_cast<size_t>(layer)];
    const Playback destination = Playback::Start(t.destinationState, t.offset);
    // A transition without duration switches at once and never shows as being in transition.
    if (t.duration <= 0.0f) {
        rt.current = destination;
        rt.next = {};
        rt.inTransition = false;
        return;
    }
    rt.next = destination;
    rt.inTransition = true;
    rt.transitionElapsed = 0;
    rt.transitionDuration = t.duration;
}

bool Animator::Interrupted(const Cursor& cursor) const {
    // The order matters: after a controller change _layers may be shorter, so the layer is indexed
    // only when the controller generation still matches.
    return _controllerGeneration != cursor.controllerGeneration ||
           _layers[static_cast<size_t>(cursor.layer)].generation != cursor.layerGeneration || !IsActiveAndEnabled();
}

bool Animator::AdvanceBy(const Cursor& cursor, bool next, double delta) {
    const LayerRuntime& rt = _layers[static_cast<size_t>(cursor.layer)];
    const Place from = (next ? rt.next : rt.current).place;
    // The place moves by the fraction of the step alone: added to a large time, a small step
    // would be lost to rounding, and the place would stop moving.
    const double place = from.phase + std::fmod(delta, 1.0);
    const bool wraps = place >= 1.0;
    const double loops = std::floor(delta) + (wraps ? 1.0 : 0.0);
    // From loop 3 at phase 0.75, a delta of 2.5 gives 0.75 + 0.5 = 1.25, which wraps to 0.25, and
    // 2 + 1 = 3 loops: the new place is loop 6 at 0.25.
    return AdvanceTo(cursor, next, Place{from.loops + loops, wraps ? place - 1.0 : place}, loops);
}

// Moves one playback to a place and raises what lies between. The loops are the boundaries
// crossed, and only looping clips use them. False means that a handler interrupted the step, and
// the caller must return without touching the layer.
bool Animator::AdvanceTo(const Cursor& cursor, bool next, Place to, double loops) {
    LayerRuntime& rt = _layers[static_cast<size_t>(cursor.layer)];
    Playback& p = next ? rt.next : rt.current;
    const AnimatorState& state =
        _controller->Layers()[static_cast<size_t>(cursor.layer)].states[static_cast<size_t>(p.state)];
    const AnimationClip& clip = _controller->ClipOf(state);
    const Place from = p.place;
    // Read before fresh is cleared below, as it decides whether an event exactly at the start is
    // raised.
    const bool inclusive = p.fresh;
    // Set first: handlers reading the state info see the time the step reaches.
    p.place = to;
    p.fresh = false;
    if (!clip.IsLooping()) {
        const double start = from.Time(), end = to.Time();
        if (!RaiseRange(cursor, clip, start, end, inclusive)) return false;
        // True for just one step of a playback: going from 0.9 to 1.1 raises the end, and the next
        // step starts at 1.1. It comes after the clip's events, so those at the very end go first.
        if (start < 1.0 && end >= 1.0) {
            RaiseFinished(state.name);
            if (Interrupted(cursor)) return false;
        }
        return true;
    }
    if (loops == 0.0) return RaiseRange(cursor, clip, from.phase, to.phase, inclusive);
    // Loops are counted, not stepped through by time: the rest of this loop, whole loops (the
    // last ones only, after a very long step), then the new loop up to its place.
    int wholeLoops = MAX_LOOPS_PER_STEP;
    // Three loops mean the rest of this one, two whole ones and the start of the new one. Beyond
    // the limit the rest of the current loop is skipped too, and a huge count is never converted
    // to int.
    if (loops <= MAX_LOOPS_PER_STEP) {
        if (!RaiseRange(cursor, clip, from.phase, 1.0, inclusive)) return false;
        wholeLoops = static_cast<int>(loops) - 1;
    }
    for (int i = 0; i < wholeLoops; ++i)
        if (!RaiseRange(cursor, clip, 0.0, 1.0, true)) return false;
    // Inclusive, because a new loop has not raised its events at 0 yet.
    return RaiseRange(cursor, clip, 0.0, to.phase, true);
}

bool Animator::RaiseRange(const Cursor& cursor, const AnimationClip& clip, double from, double to, bool inclusive) {
    const std::vector<AnimationEvent>& events = clip.Events();
    if (events.empty()) return true;
    const ClipRaiseScope busy(clip._raising);
    for (const AnimationEvent& e : events) {
        const double at = e.time;
        // Ending the walk here depends on the events being sorted by time.
        if (at > to) break;
        if (at < from || (at == from && !inclusive)) continue;
        Dispatch(e);
        // Checked after each event, so a handler that plays another state or disables the animator
        // stops the rest of this clip's events.
        if (Interrupted(cursor)) return false;
    }
    return true;
}

// Offers the event to each receiver on the object, not just the first that takes it. An exception
// is logged and the remaining components still get their turn.
void Animator::Dispatch(const AnimationEvent& e) {
    bool handled = false;
    const auto& components = GetSceneObject().Components();
    for (size_t i = 0; i < components.size(); ++i) {  // by index: a handler may add components
        Component* c = components[i].get();
        if (c->IsDestroyRequested()) continue;
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
        if (!receiver) continue;
        try {
            // The call stands before the ||, so an earlier true does not skip it.
            handled = receiver->OnAnimationEvent(e.functionName, e) || handled;
        } catch (const std::exception& ex) {
            // A receiver that throws did exist, so the warning about an event nobody handles would
            // mislead.
            handled = true;
            Log::Exception(ex, fmt::format("animation event '{}' on '{}'", e.functionName, GetSceneObject().Name()));
        } catch (...) {
            handled = true;
            Log::UnknownException(fmt::format("animation event '{}' on '{}'", e.functionName, GetSceneObject().Name()));
        }
    }
    if (!handled && ShouldReport(Report::UnhandledEvent, StringToHash(e.functionName)))
        Log::Warning(fmt::format("{}: no component handles the animation event '{}'", Describe(), e.functionName));
}

// Tells the AnimatorEvents components that a clip that does not loop has reached its end. Having
// no listener is normal here and logs nothing. The name lives in the controller, which Update
// holds until the step is over.
void Animator::RaiseFinished(const std::string& stateName) {
    const auto& components = GetSceneObject().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* events = dynamic_cast<AnimatorEvents*>(components[i].get());
        if (!events || events->IsDestroyRequested()) continue;
        try {
            events->AnimationFinished.Raise(stateName);
        } catch (const std::exception& ex) {
            Log::Exception(ex, fmt::format("animation finished '{}' on '{}'", stateName, GetSceneObject().Name()));
        } catch (...) {
            Log::UnknownException(fmt::format("animation finished '{}' on '{}'", stateName, GetSceneObject().Name()));
        }
    }
}

} // namespace Engine
