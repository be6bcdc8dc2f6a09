/*
 * Reads a controller, or a single clip, from JSON text and builds it through the same checked
 * calls that code would use. Text is measured for size and nesting, parsed into a tree, and then
 * walked by the Read functions, which take their values through the typed helpers. A problem found
 * on the way is thrown as a FormatError naming the place, and the two public functions turn it
 * into one log line and a null result. A half-built controller is dropped with the exception, so a
 * caller gets a complete object or none. Parameters and clips are read before layers because
 * states and conditions refer to them.
 */
#include "engine/anim/AnimatorControllerJson.h"

#include "engine/core/Log.h"
#include "engine/resources/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

using Json = nlohmann::json;

// A type of its own, so the catch blocks can tell a fault described here from an exception raised
// by a library.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being marked noreturn lets functions that return a value, such as ParameterType, end with this
// call.
[[noreturn]] void Fail(const std::string& message) { throw FormatError(message); }

// Deep nesting is refused before parsing, so no input can exhaust the parser's or the value's stack.
int NestingOf(std::string_view text) {
    // Counts open brackets and braces outside strings and answers the greatest depth, without
    // recursion: {"a":[1]} gives 2, while {"a":"[["} gives 1.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string. In a string ending with two backslashes the second one is the skipped
            // character, and the quote after it closes the string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

// Refusing unknown members makes a misspelt optional one, such as "sped" for "speed", an error
// instead of a silent default. A new member in the format must be added to the matching list.
void CheckMembers(const Json& object, std::string_view where, std::initializer_list<std::string_view> allowed) {
    if (!object.is_object()) Fail(fmt::format("{} must be an object", where));
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view name : allowed) known = known || it.key() == name;
        if (!known) Fail(fmt::format("{} has an unknown member '{}'", where, it.key()));
    }
}

// The pointer leads into the parsed tree and is valid while that tree lives. A member written as
// null counts as present, so the typed readers refuse it instead of using their fallback.
const Json* Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// An absent optional string comes back empty, the same as one written as "". An empty required
// string passes here and is left for the controller or clip to judge.
std::string String(const Json& object, const char* name, std::string_view where, bool required = true) {
    const Json* v = Member(object, name);
    if (!v) {
        if (required) Fail(fmt::format("{} needs '{}'", where, name));
        return {};
    }
    if (!v->is_string()) Fail(fmt::format("{}: '{}' must be a string", where, name));
    return v->get<std::string>();
}

// The fallback stands in for an absent member, never for a wrong one. Whole numbers are accepted
// too.
float Number(const Json& object, const char* name, std::string_view where, float fallback, bool required = false) {
    const Json* v = Member(object, name);
    if (!v) {
        if (required) Fail(fmt::format("{} needs '{}'", where, name));
        return fallback;
    }
    if (!v->is_number()) Fail(fmt::format("{}: '{}' must be a number", where, name));
    // Read as a double so the range can be tested before narrowing: 1e39 fits a double but not a
    // float, and converting it unchecked would be undefined behaviour.
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Fail(fmt::format("{}: '{}' is out of range", where, name));
    return static_cast<float>(d);
}

// The value must be written as an integer: 3.0 is refused because the parser stores it as floating
// point. 3000000000 is an integer but fails the range test below.
int Integer(const Json& object, const char* name, std::string_view where, int fallback) {
    const Json* v = Member(object, name);
    if (!v) return fallback;
    if (!v->is_number_integer()) Fail(fmt::format("{}: '{}' must be a whole number", where, name));
    const auto i = v->get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        Fail(fmt::format("{}: '{}' is out of range", where, name));
    return static_cast<int>(i);
}

bool Boolean(const Json& object, const char* name, std::string_view where, bool fallback) {
    const Json* v = Member(object, name);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(fmt::format("{}: '{}' must be true or false", where, name));
    return v->get<bool>();
}

// An absent array reads as an empty one, so callers loop without a null test. The empty value is
// static because a reference to it is returned.
const Json& Array(const Json& object, const char* name, std::string_view where) {
    static const Json empty = Json::array();
    const Json* v = Member(object, name);
    if (!v) return empty;
    if (!v->is_array()) Fail(fmt::format("{}: '{}' must be an array", where, name));
    return *v;
}

// Tries the types against the names the controller uses in its own messages. The match is exact:
// "Float" is read, "float" is refused. A new enum value must be added to this list to be readable.
AnimatorControllerParameterType ParameterType(const std::string& name, std::string_view where) {
    using T = AnimatorControllerParameterType;
    for (T t : {T::Float, T::Int, T::Bool, T::Trigger})
        if (name == AnimatorControllerParameterTypeName(t)) return t;
    Fail(fmt::format("{}: unknown parameter type '{}'", where, name));
}

// Matches like ParameterType. Whether the mode suits the parameter is decided later, in
// ResolveConditions.
AnimatorConditionMode ConditionMode(const std::string& name, std::string_view where) {
    using M = AnimatorConditionMode;
    for (M m : {M::If, M::IfNot, M::Greater, M::Less, M::Equals, M::NotEqual})
        if (name == AnimatorConditionModeName(m)) return m;
    Fail(fmt::format("{}: unknown condition mode '{}'", where, name));
}

void ReadParameters(const Json& root, AnimatorController& controller) {
    const Json& list = Array(root, "parameters", "the controller");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = fmt::format("parameter {}", i);
        CheckMembers(list[i], where, {"name", "type", "default"});
        AnimatorControllerParameter p;
        p.name = String(list[i], "name", where);
        p.type = ParameterType(String(list[i], "type", where), where);
        // The declared type picks the reader for the default, so an Int parameter with default 1.5
        // is refused instead of rounded.
        switch (p.type) {
        case AnimatorControllerParameterType::Float: p.defaultFloat = Number(list[i], "default", where, 0.0f); break;
        case AnimatorControllerParameterType::Int: p.defaultInt = Integer(list[i], "default", where, 0); break;
        case AnimatorControllerParameterType::Bool: p.defaultBool = Boolean(list[i], "default", where, false); break;
        // A default on a trigger is refused, not ignored, even when it is false.
        case AnimatorControllerParameterType::Trigger:
            if (Member(list[i], "default")) Fail(fmt::format("{}: a trigger has no default", where));
            break;
        }
        if (!controller.AddParameter(std::move(p))) Fail(fmt::format("{} refused", where));
    }
}

// Serves both clips inside a controller and standalone clips; the clip exists already and receives
// its events one by one.
void ReadClipEvents(const Json& item, const std::string& where, const std::string& name, AnimationClip& clip) {
    const Json& events = Array(item, "events", where);
    for (size_t j = 0; j < events.size(); ++j) {
        const std::string at = fmt::format("event {} of clip '{}'", j, name);
        CheckMembers(events[j], at, {"time", "function", "int", "float", "string"});
        AnimationEvent e;
        // The time is required, so the 0 passed here is not used as a fallback. The payload
        // members further down may be left out.
        e.time = Number(events[j], "time", at, 0.0f, true);
        e.functionName = String(events[j], "function", at);
        e.intParameter = Integer(events[j], "int", at, 0);
        e.floatParameter = Number(events[j], "float", at, 0.0f);
        e.stringParameter = String(events[j], "string", at, false);
        if (!clip.AddEvent(std::move(e))) Fail(fmt::format("{} refused", at));
    }
}

// The clip joins the controller before its events are read. A bad event still leaves nothing
// behind, as the exception discards the whole controller.
void ReadClips(const Json& root, AnimatorController& controller) {
    const Json& list = Array(root, "clips", "the controller");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = fmt::format("clip {}", i);
        CheckMembers(list[i], where, {"name", "length", "loop", "events"});
        const std::string name = String(list[i], "name", where);
        auto clip = controller.AddClip(name, Number(list[i], "length", where, 0.0f, true), Boolean(list[i], "loop", where, false));
        if (!clip) Fail(fmt::format("{} ('{}') refused", where, name));
        ReadClipEvents(list[i], where, name, *clip);
    }
}

// The two kinds take different members: exitTime belongs to transitions from a named state,
// canTransitionToSelf to any-state ones. The target "to" is allowed here but read by the caller,
// which passes it on as a separate argument.
AnimatorStateTransition ReadTransition(const Json& item, std::string_view where, bool anyState) {
    if (anyState) CheckMembers(item, where, {"to", "conditions", "duration", "offset", "canTransitionToSelf"});
    else CheckMembers(item, where, {"to", "conditions", "exitTime", "duration", "offset"});
    AnimatorStateTransition t;
    // Absence has to stay distinct from 0: without the member the optional stays empty and
    // conditions alone decide, whereas 0 is a real exit time.
    if (const Json* exit = Member(item, "exitTime")) {
        if (!exit->is_number()) Fail(fmt::format("{}: 'exitTime' must be a number", where));
        t.exitTime = Number(item, "exitTime", where, 0.0f);
    }
    t.duration = Number(item, "duration", where, 0.0f);
    t.offset = Number(item, "offset", where, 0.0f);
    t.canTransitionToSelf = Boolean(item, "canTransitionToSelf", where, false);
    const Json& conditions = Array(item, "conditions", where);
    for (size_t k = 0; k < conditions.size(); ++k) {
        const std::string at = fmt::format("condition {} of {}", k, where);
        CheckMembers(conditions[k], at, {"parameter", "mode", "threshold"});
        AnimatorCondition c;
        c.parameter = String(conditions[k], "parameter", at);
        c.mode = ConditionMode(String(conditions[k], "mode", at), at);
        // A missing threshold is 0, so mode Greater without one means above zero. The parameter
        // name is kept as text until the controller resolves it.
        c.threshold = Number(conditions[k], "threshold", at, 0.0f);
        t.conditions.push_back(std::move(c));
    }
    return t;
}

// Goes over the states twice, first to create them and then to join them, with the default state
// set in between.
void ReadLayer(const Json& item, size_t index, AnimatorController& controller) {
    const std::string where = fmt::format("layer {}", index);
    CheckMembers(item, where, {"name", "defaultState", "states", "anyState"});
    const std::string name = String(item, "name", where);
    const int layer = controller.AddLayer(name);
    if (layer < 0) Fail(fmt::format("{} ('{}') refused", where, name));
    const Json& states = Array(item, "states", where);
    // An empty layer would have no default state to start in, so it is refused here.
    if (states.empty()) Fail(fmt::format("layer '{}' has no states", name));
    // States first, so transitions may name states listed after them.
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = fmt::format("state {} of layer '{}'", i, name);
        CheckMembers(states[i], at, {"name", "clip", "speed", "transitions"});
        if (controller.AddState(layer, String(states[i], "name", at), String(states[i], "clip", at),
                                Number(states[i], "speed", at, 1.0f)) < 0)
            Fail(fmt::format("{} refused", at));
    }
    // Without this member the first listed state stays the default, as AddState has set it.
    if (const Json* def = Member(item, "defaultState")) {
        if (!def->is_string() || !controller.SetDefaultState(layer, def->get<std::string>()))
            Fail(fmt::format("layer '{}': bad 'defaultState'", name));
    }
    for (size_t i = 0; i < states.size(); ++i) {
        // Reading the name directly relies on the first pass, which has already failed on a state
        // whose name is missing or not a string.
        const std::string from = states[i]["name"].get<std::string>();
        const Json& transitions = Array(states[i], "transitions", from);
        for (size_t j = 0; j < transitions.size(); ++j) {
            const std::string at = fmt::format("transition {} of state '{}'", j, from);
            if (!controller.AddTransition(layer, from, String(transitions[j], "to", at), ReadTransition(transitions[j], at, false)))
                Fail(fmt::format("{} refused", at));
        }
    }
    // These come last and, like the others, may name any state of the layer. Their order in the
    // file is kept, and animators try them in that order.
    const Json& any = Array(item, "anyState", where);
    for (size_t j = 0; j < any.size(); ++j) {
        const std::string at = fmt::format("any-state transition {} of layer '{}'", j, name);
        if (!controller.AddAnyStateTransition(layer, String(any[j], "to", at), ReadTransition(any[j], at, true)))
            Fail(fmt::format("{} refused", at));
    }
}

} // namespace

namespace {

// The cheap tests run before the parser: size first, which also bounds the nesting scan, then
// depth. Both limits are inclusive, so text of exactly MAX_TEXT_BYTES goes on.
Json ParseRoot(std::string_view text) {
    if (text.size() > AnimatorControllerJson::MAX_TEXT_BYTES)
        Fail(fmt::format("larger than {} bytes", AnimatorControllerJson::MAX_TEXT_BYTES));
    if (NestingOf(text) > AnimatorControllerJson::MAX_NESTING)
        Fail(fmt::format("nested deeper than {} levels", AnimatorControllerJson::MAX_NESTING));
    JsonText::Failure failure;
    std::optional<Json> root = JsonText::TryParse<Json>(text, failure);
    if (!root) Fail("not valid JSON (" + failure.Describe() + ")");
    // Moves the tree out of the optional, as copying it would duplicate the whole document.
    return std::move(*root);
}

} // namespace

// The source labels the log lines and also becomes the clip's name when the text gives none or an
// empty one.
std::shared_ptr<AnimationClip> AnimatorControllerJson::ParseClip(std::string_view text, std::string_view source) {
    try {
        const Json root = ParseRoot(text);
        CheckMembers(root, "the clip", {"name", "length", "loop", "events"});
        std::string name = String(root, "name", "the clip", false);
        if (name.empty()) name = std::string(source);
        auto clip = AnimationClip::Create(name, Number(root, "length", "the clip", 0.0f, true),
                                          Boolean(root, "loop", "the clip", false));
        if (!clip) Fail("refused");
        ReadClipEvents(root, "the clip", name, *clip);
        return clip;
    } catch (const FormatError& e) {
        // FormatError derives from std::exception, so this handler must stay ahead of the general
        // one to keep its plain wording.
        Log::Error(fmt::format("Animation clip {}: {}", source, e.what()));
    } catch (const std::exception& e) {
        // Takes what the helpers did not raise themselves, such as an exception from the JSON
        // library or a failed allocation.
        Log::Error(fmt::format("Animation clip {}: unreadable ({})", source, e.what()));
    }
    return nullptr;
}

// As with a clip, an empty or absent name falls back to the source. The steps must keep their
// order: AddState looks up clips and ResolveConditions looks up parameters, so reading layers
// earlier would have valid files refused.
std::shared_ptr<AnimatorController> AnimatorControllerJson::Parse(std::string_view text, std::string_view source) {
    try {
        const Json root = ParseRoot(text);
        CheckMembers(root, "the controller", {"name", "parameters", "clips", "layers"});
        std::string name = String(root, "name", "the controller", false);
        auto controller = std::make_shared<AnimatorController>(name.empty() ? std::string(source) : std::move(name));
        ReadParameters(root, *controller);
        ReadClips(root, *controller);
        const Json& layers = Array(root, "layers", "the controller");
        // An absent "layers" member reads as an empty array and ends here too, whereas parameters
        // and clips may be left out.
        if (layers.empty()) Fail("no layers");
        for (size_t i = 0; i < layers.size(); ++i) ReadLayer(layers[i], i, *controller);
        // The controller is handed back unfrozen, so code can still add to it until an animator
        // takes it.
        return controller;
    } catch (const FormatError& e) {
        Log::Error(fmt::format("Animator controller {}: {}", source, e.what()));
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Animator controller {}: unreadable ({})", source, e.what()));
    }
    return nullptr;
}

} // namespace Engine
