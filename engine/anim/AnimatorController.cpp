/*
 * Builds the parameters, clips, layers and states an animator plays from, turning names into
 * hashes and vector indices as they are added. Order matters: a state needs its layer and clip,
 * and a transition needs its states and the parameters its conditions name, so those must be added
 * first. A building call makes its checks before it appends, so a refusal logs an error and leaves
 * the stored data as it was. Elements are appended and not removed or reordered, which keeps
 * stored indices valid. Once the frozen flag is set the building calls are refused, while the Find
 * calls go on working.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

// The JSON reader compares a file's type names with these strings, so changing one changes which
// files load. The question mark is reached just for a value outside the enum.
const char* AnimatorControllerParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// Also the spelling the JSON reader accepts for a condition's mode, so these strings are part of
// the file format as well as of the error messages.
const char* AnimatorConditionModeName(AnimatorConditionMode mode) {
    switch (mode) {
    case AnimatorConditionMode::If: return "If";
    case AnimatorConditionMode::IfNot: return "IfNot";
    case AnimatorConditionMode::Greater: return "Greater";
    case AnimatorConditionMode::Less: return "Less";
    case AnimatorConditionMode::Equals: return "Equals";
    case AnimatorConditionMode::NotEqual: return "NotEqual";
    }
    return "?";
}

namespace {

// A trigger can be tested for being set but not for being unset, so IfNot is left to bools. Int
// and Float take the four comparisons and neither If nor IfNot.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (type) {
    case T::Trigger: return mode == M::If;
    case T::Bool: return mode == M::If || mode == M::IfNot;
    case T::Int: return mode != M::If && mode != M::IfNot;
    case T::Float: return mode != M::If && mode != M::IfNot;
    }
    return false;
}

// Both ends are allowed. NaN and the infinities fail, so a value that passes can be used in
// arithmetic without another test.
bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

} // namespace

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {}

void AnimatorController::Error(std::string_view message) const {
    Log::Error(fmt::format("Animator controller '{}': {}", _name, message));
}

// Comes first in the building calls, so a frozen controller is refused before the other arguments
// are looked at. Animators remember states by index, and changing the structure under them would
// break that link.
bool AnimatorController::CheckBuilding(std::string_view what) const {
    if (!_frozen) return true;
    Error(fmt::format("{} refused: the controller is in use by an animator", what));
    return false;
}

// Length is counted in bytes, so a UTF-8 name with multi-byte letters reaches the limit in fewer
// letters than the limit's number.
bool AnimatorController::CheckName(std::string_view kind, std::string_view name) const {
    if (name.empty() || name.size() > MAX_NAME_LENGTH) {
        Error(fmt::format("a {} name must have 1..{} characters", kind, MAX_NAME_LENGTH));
        return false;
    }
    return true;
}

// The sign is tested before the cast to an unsigned size. A -1 handed on from a refused AddLayer
// therefore ends here with a logged error.
bool AnimatorController::CheckLayer(int layer, std::string_view what) const {
    if (layer >= 0 && static_cast<size_t>(layer) < _layers.size()) return true;
    Error(fmt::format("{}: no layer {}", what, layer));
    return false;
}

// Leaves the default value as AnimatorControllerParameter initialises it, and goes through the
// other overload so that both forms meet the same checks.
bool AnimatorController::AddParameter(std::string_view name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::string(name);
    p.type = type;
    return AddParameter(std::move(p));
}

// Takes the parameter by value, so it can fill in the hash and move the result into the vector
// without touching the caller's object.
bool AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    if (!CheckBuilding("adding a parameter") || !CheckName("parameter", parameter.name)) return false;
    if (_parameters.size() >= MAX_PARAMETERS) {
        Error(fmt::format("more than {} parameters", MAX_PARAMETERS));
        return false;
    }
    if (parameter.type == AnimatorControllerParameterType::Float && !std::isfinite(parameter.defaultFloat)) {
        Error(fmt::format("parameter '{}' has a default that is not a number", parameter.name));
        return false;
    }
    // The hash is computed here whatever the caller put in the field. Lookups go by hash alone, so
    // two different names with an equal hash could not be told apart; the second is refused just
    // like a true duplicate.
    parameter.nameHash = AnimatorHash::Of(parameter.name);
    if (FindParameter(parameter.nameHash) >= 0) {
        Error(fmt::format("parameter '{}' is defined twice (or its id is taken)", parameter.name));
        return false;
    }
    _parameters.push_back(std::move(parameter));
    return true;
}

// The returned pointer is shared with the controller, so events added through it reach the states
// that use the clip. Clips are told apart by their text, not by a hash.
std::shared_ptr<AnimationClip> AnimatorController::AddClip(std::string_view name, float length, bool loop) {
    if (!CheckBuilding("adding a clip") || !CheckName("clip", name)) return nullptr;
    if (_clips.size() >= MAX_CLIPS) {
        Error(fmt::format("more than {} clips", MAX_CLIPS));
        return nullptr;
    }
    if (FindClip(name) >= 0) {
        Error(fmt::format("clip '{}' is defined twice", name));
        return nullptr;
    }
    // The clip's own rules are applied by Create, and a null result is passed on as a refusal.
    auto clip = AnimationClip::Create(std::string(name), length, loop);
    if (!clip) {
        Error(fmt::format("clip '{}' refused", name));
        return nullptr;
    }
    _clips.push_back(clip);
    return clip;
}

int AnimatorController::AddLayer(std::string_view name) {
    if (!CheckBuilding("adding a layer") || !CheckName("layer", name)) return -1;
    if (_layers.size() >= MAX_LAYERS) {
        Error(fmt::format("more than {} layers", MAX_LAYERS));
        return -1;
    }
    if (FindLayer(name) >= 0) {
        Error(fmt::format("layer '{}' is defined twice", name));
        return -1;
    }
    // The -1 means no default state yet; the first AddState on this layer replaces it.
    _layers.push_back(AnimatorControllerLayer{std::string(name), {}, {}, -1});
    return static_cast<int>(_layers.size()) - 1;
}

// Hands back the state's position in its layer, which is also what a transition stores as its
// destination.
int AnimatorController::AddState(int layer, std::string_view name, std::string_view clip, float speed) {
    if (!CheckBuilding("adding a state") || !CheckLayer(layer, "adding a state") || !CheckName("state", name)) return -1;
    AnimatorControllerLayer& l = _layers[static_cast<size_t>(layer)];
    if (l.states.size() >= MAX_STATES) {
        Error(fmt::format("layer '{}' has more than {} states", l.name, MAX_STATES));
        return -1;
    }
    // The clip is resolved to an index now, so it must have been added earlier. ClipOf later uses
    // this index without a range check and relies on this refusal.
    const int clipIndex = FindClip(clip);
    if (clipIndex < 0) {
        Error(fmt::format("state '{}' names a clip '{}' that is not defined", name, clip));
        return -1;
    }
    // Speed 0 is accepted and gives a state whose time stands still; negative speeds are refused.
    if (!InRange(speed, 0.0f, MAX_SPEED)) {
        Error(fmt::format("state '{}' has speed {}, outside 0..{}", name, speed, MAX_SPEED));
        return -1;
    }
    AnimatorState s;
    s.name = std::string(name);
    s.nameHash = AnimatorHash::Of(s.name);
    // State "Run" in layer "Base" can be found by the hash of "Run" or of "Base.Run".
    s.fullPathHash = AnimatorHash::Of(l.name + "." + s.name);
    s.clip = clipIndex;
    s.speed = speed;
    // FindState compares with both hashes of the existing states, so both new hashes are tried.
    // With "Run" already in layer "Base", a new state named "Base.Run" is refused, because its
    // name hash equals the path hash of "Run".
    if (FindState(layer, s.nameHash) >= 0 || FindState(layer, s.fullPathHash) >= 0) {
        Error(fmt::format("state '{}' is defined twice in layer '{}' (or its id is taken)", name, l.name));
        return -1;
    }
    l.states.push_back(std::move(s));
    // True just for the layer's first state, whose index is 0, so a layer with states has a
    // default even if SetDefaultState is not called.
    if (l.defaultState < 0) l.defaultState = 0;
    return static_cast<int>(l.states.size()) - 1;
}

// The name may be the short one or the "Layer.State" path, since FindState matches either hash.
bool AnimatorController::SetDefaultState(int layer, std::string_view state) {
    if (!CheckBuilding("setting the default state") || !CheckLayer(layer, "setting the default state")) return false;
    const int s = FindState(layer, AnimatorHash::Of(state));
    if (s < 0) {
        Error(fmt::format("default state '{}' is not a state of layer '{}'", state, _layers[static_cast<size_t>(layer)].name));
        return false;
    }
    _layers[static_cast<size_t>(layer)].defaultState = s;
    return true;
}

// Checks the conditions and stores the index of the parameter each one names, so that parameter
// must have been added already. It writes into the transition its caller holds by value, so a
// failure at a later condition leaves nothing half-resolved in the controller.
bool AnimatorController::ResolveConditions(AnimatorStateTransition& transition, std::string_view where) const {
    if (transition.conditions.size() > MAX_CONDITIONS) {
        Error(fmt::format("{}: more than {} conditions", where, MAX_CONDITIONS));
        return false;
    }
    for (AnimatorCondition& c : transition.conditions) {
        const int p = FindParameter(AnimatorHash::Of(c.parameter));
        if (p < 0) {
            Error(fmt::format("{}: condition on '{}', which is not a parameter", where, c.parameter));
            return false;
        }
        const AnimatorControllerParameterType type = _parameters[static_cast<size_t>(p)].type;
        if (!ModeFits(c.mode, type)) {
            Error(fmt::format("{}: condition {} does not fit the {} parameter '{}'", where,
                              AnimatorConditionModeName(c.mode), AnimatorControllerParameterTypeName(type), c.parameter));
            return false;
        }
        // Tested for If and IfNot too, although those modes do not compare with a threshold.
        if (!std::isfinite(c.threshold)) {
            Error(fmt::format("{}: condition on '{}' has a threshold that is not a number", where, c.parameter));
            return false;
        }
        // An int can never equal 2.5, so Equals 2.5 would always fail and NotEqual 2.5 would
        // always hold; both are refused. Greater 2.5 stays allowed, as it splits 2 from 3.
        const bool exact = c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual;
        if (type == AnimatorControllerParameterType::Int && exact && std::trunc(c.threshold) != c.threshold) {
            Error(fmt::format("{}: int parameter '{}' compared with {}", where, c.parameter, c.threshold));
            return false;
        }
        c.parameterIndex = p;
    }
    return true;
}

// Limits are inclusive. Exit time is normalised and may lie beyond the first loop: 2.5 is halfway
// through the third. Duration is in seconds, while offset is a fraction from 0 to 1.
bool AnimatorController::CheckTransitionNumbers(const AnimatorStateTransition& t, std::string_view where) const {
    if (t.exitTime && !InRange(*t.exitTime, 0.0f, MAX_EXIT_TIME)) {
        Error(fmt::format("{}: exit time {} is outside 0..{}", where, *t.exitTime, MAX_EXIT_TIME));
        return false;
    }
    if (!InRange(t.duration, 0.0f, MAX_DURATION)) {
        Error(fmt::format("{}: duration {} is outside 0..{} seconds", where, t.duration, MAX_DURATION));
        return false;
    }
    if (!InRange(t.offset, 0.0f, 1.0f)) {
        Error(fmt::format("{}: offset {} is outside 0..1", where, t.offset));
        return false;
    }
    return true;
}

bool AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                       AnimatorStateTransition transition) {
    if (!CheckBuilding("adding a transition") || !CheckLayer(layer, "adding a transition")) return false;
    const std::string where = fmt::format("transition '{}' -> '{}'", from, to);
    const int source = FindState(layer, AnimatorHash::Of(from));
    const int destination = FindState(layer, AnimatorHash::Of(to));
    if (source < 0 || destination < 0) {
        // When both names are unknown, the source is the one reported.
        Error(fmt::format("{}: '{}' is not a state of layer '{}'", where, source < 0 ? from : to,
                          _layers[static_cast<size_t>(layer)].name));
        return false;
    }
    // With neither, nothing would say when to leave the source state. Both together are allowed.
    if (transition.conditions.empty() && !transition.exitTime) {
        Error(fmt::format("{}: needs conditions or an exit time", where));
        return false;
    }
    AnimatorState& state = _layers[static_cast<size_t>(layer)].states[static_cast<size_t>(source)];
    if (state.transitions.size() >= MAX_TRANSITIONS) {
        Error(fmt::format("{}: state has more than {} transitions", where, MAX_TRANSITIONS));
        return false;
    }
    // The numbers are checked first and a failure there skips the conditions, so one refusal logs
    // one error.
    if (!CheckTransitionNumbers(transition, where) || !ResolveConditions(transition, where)) return false;
    // The caller's destination index is overwritten by the one found from the name, and its
    // self-transition flag is cleared; that flag is kept just for any-state transitions.
    transition.destinationState = destination;
    transition.canTransitionToSelf = false;
    state.transitions.push_back(std::move(transition));
    return true;
}

bool AnimatorController::AddAnyStateTransition(int layer, std::string_view to, AnimatorStateTransition transition) {
    if (!CheckBuilding("adding a transition") || !CheckLayer(layer, "adding a transition")) return false;
    const std::string where = fmt::format("transition from any state -> '{}'", to);
    AnimatorControllerLayer& l = _layers[static_cast<size_t>(layer)];
    const int destination = FindState(layer, AnimatorHash::Of(to));
    if (destination < 0) {
        Error(fmt::format("{}: '{}' is not a state of layer '{}'", where, to, l.name));
        return false;
    }
    // An exit time is measured in the playback of one source state, and an any-state transition
    // has no fixed source, so conditions must carry the whole decision.
    if (transition.conditions.empty() || transition.exitTime) {
        Error(fmt::format("{}: needs conditions and takes no exit time", where));
        return false;
    }
    if (l.anyStateTransitions.size() >= MAX_TRANSITIONS) {
        Error(fmt::format("{}: layer has more than {} any-state transitions", where, MAX_TRANSITIONS));
        return false;
    }
    if (!CheckTransitionNumbers(transition, where) || !ResolveConditions(transition, where)) return false;
    transition.destinationState = destination;
    l.anyStateTransitions.push_back(std::move(transition));
    return true;
}

// The first match is the sole match, because AddParameter refuses a hash that is already taken.
int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == name) return static_cast<int>(i);
    return -1;
}

// A bad layer index answers -1 without logging, unlike CheckLayer, so callers can probe and word
// their own error.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) return -1;
    const auto& states = _layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// The result is the index kept in AnimatorState::clip.
int AnimatorController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i]->Name() == name) return static_cast<int>(i);
    return -1;
}

} // namespace Engine
