#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

namespace Engine {

namespace {

// Each multi-frame helper needs at least one frame of its own; a non-positive count is a
// script mistake, so say so and use one.
int AtLeastOneFrame(int frames, const char* what) {
    if (frames >= 1) return frames;
    Log::Warning(std::string("InputScript: ") + what + " needs at least one frame, got " + std::to_string(frames) +
                 "; using 1");
    return 1;
}

} // namespace

// ---- Frame ----

InputScript::Frame InputScript::Frame::TouchBegan(int fingerId, glm::vec2 position) const {
    _script->Add({.frame = _frame, .kind = Kind::Touch, .phase = TouchPhase::Began, .index = fingerId, .vector = position});
    return *this;
}

InputScript::Frame InputScript::Frame::TouchMoved(int fingerId, glm::vec2 position) const {
    _script->Add({.frame = _frame, .kind = Kind::Touch, .phase = TouchPhase::Moved, .index = fingerId, .vector = position});
    return *this;
}

InputScript::Frame InputScript::Frame::TouchEnded(int fingerId, glm::vec2 position) const {
    _script->Add({.frame = _frame, .kind = Kind::Touch, .phase = TouchPhase::Ended, .index = fingerId, .vector = position});
    return *this;
}

InputScript::Frame InputScript::Frame::TouchCanceled(int fingerId, glm::vec2 position) const {
    _script->Add({.frame = _frame, .kind = Kind::Touch, .phase = TouchPhase::Canceled, .index = fingerId, .vector = position});
    return *this;
}

InputScript::Frame InputScript::Frame::Tap(glm::vec2 position, int fingerId) const {
    TouchBegan(fingerId, position);
    After(1).TouchEnded(fingerId, position);
    return *this;
}

InputScript::Frame InputScript::Frame::Drag(glm::vec2 from, glm::vec2 to, int frames, int fingerId) const {
    const int steps = AtLeastOneFrame(frames, "Drag");
    TouchBegan(fingerId, from);
    for (int step = 1; step <= steps; ++step) {
        // The last step lands exactly on `to`, whatever the rounding of the ones before.
        const glm::vec2 at = step == steps ? to : from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        After(step).TouchMoved(fingerId, at);
    }
    After(steps + 1).TouchEnded(fingerId, to);
    return *this;
}

InputScript::Frame InputScript::Frame::MouseMove(glm::vec2 position) const {
    _script->Add({.frame = _frame, .kind = Kind::MouseMove, .vector = position});
    return *this;
}

InputScript::Frame InputScript::Frame::MouseButton(int button, bool down) const {
    _script->Add({.frame = _frame, .kind = Kind::MouseButton, .down = down, .index = button});
    return *this;
}

InputScript::Frame InputScript::Frame::Click(glm::vec2 position, int button) const {
    MouseMove(position).MouseButton(button, true);
    After(1).MouseButton(button, false);
    return *this;
}

InputScript::Frame InputScript::Frame::Scroll(glm::vec2 delta) const {
    _script->Add({.frame = _frame, .kind = Kind::Scroll, .vector = delta});
    return *this;
}

InputScript::Frame InputScript::Frame::Key(KeyCode key, bool down) const {
    _script->Add({.frame = _frame, .kind = Kind::Key, .down = down, .index = static_cast<int>(key)});
    return *this;
}

InputScript::Frame InputScript::Frame::Press(KeyCode key) const { return Hold(key, 1); }

InputScript::Frame InputScript::Frame::Hold(KeyCode key, int frames) const {
    Key(key, true);
    After(AtLeastOneFrame(frames, "Hold")).Key(key, false);
    return *this;
}

InputScript::Frame InputScript::Frame::Button(std::string_view name, bool down) const {
    _script->Add({.frame = _frame, .kind = Kind::Button, .down = down, .name = std::string(name)});
    return *this;
}

InputScript::Frame InputScript::Frame::Press(std::string_view name) const { return Hold(name, 1); }

InputScript::Frame InputScript::Frame::Hold(std::string_view name, int frames) const {
    Button(name, true);
    After(AtLeastOneFrame(frames, "Hold")).Button(name, false);
    return *this;
}

InputScript::Frame InputScript::Frame::ForceRelease(std::string_view name) const {
    _script->Add({.frame = _frame, .kind = Kind::ForceRelease, .name = std::string(name)});
    return *this;
}

InputScript::Frame InputScript::Frame::Axis(std::string_view name, float value) const {
    _script->Add({.frame = _frame, .kind = Kind::Axis, .value = value, .name = std::string(name)});
    return *this;
}

InputScript::Frame InputScript::Frame::ReleaseAll() const {
    _script->Add({.frame = _frame, .kind = Kind::ReleaseAll});
    return *this;
}

InputScript::Frame InputScript::Frame::Do(Call call) const {
    if (!call) {
        Log::Warning("InputScript: Do at frame " + std::to_string(_frame) + " was given an empty call; ignored");
        return *this;
    }
    _script->Add({.frame = _frame, .kind = Kind::Call, .call = std::move(call)});
    return *this;
}

// ---- InputScript ----

int64_t InputScript::LastFrame() const {
    int64_t last = 0;
    for (const auto* list : {&_actions, &_added})
        for (const Action& a : *list) last = std::max(last, a.frame);
    return last;
}

void InputScript::Clear() {
    if (_applying) {
        // The actions being run live in _actions; dropping them now would pull them from under
        // the loop. Clearing from inside a Do is therefore refused.
        Log::Error("InputScript: Clear called while the script is running; ignored");
        return;
    }
    _actions.clear();
    _added.clear();
}

void InputScript::Add(Action action) {
    if (_applied && action.frame <= _lastApplied) {
        Log::Warning("InputScript: action for frame " + std::to_string(action.frame) +
                     " added after that frame began; it will not run");
    }
    _added.push_back(std::move(action));
}

void InputScript::Apply(int64_t frame, Input& input) {
    if (_applying) {
        Log::Error("InputScript: Apply called from inside a scripted action; ignored");
        return;
    }
    if (!_added.empty()) {
        const bool ordered = _actions.empty() || _added.front().frame >= _actions.back().frame;
        std::move(_added.begin(), _added.end(), std::back_inserter(_actions));
        _added.clear();
        if (!ordered || !std::is_sorted(_actions.begin(), _actions.end(),
                                        [](const Action& a, const Action& b) { return a.frame < b.frame; })) {
            std::stable_sort(_actions.begin(), _actions.end(),
                             [](const Action& a, const Action& b) { return a.frame < b.frame; });
        }
    }
    _applied = true;
    _lastApplied = frame;

    const auto byFrame = [](const Action& a, int64_t f) { return a.frame < f; };
    const auto first = std::lower_bound(_actions.begin(), _actions.end(), frame, byFrame);
    _applying = true;
    // Actions added while running go to _added, so these iterators stay valid.
    for (auto it = first; it != _actions.end() && it->frame == frame; ++it) Run(*it, input);
    _applying = false;
}

void InputScript::RunCall(const Action& action, Input& input) {
    // A failing scripted step is logged and the frame goes on, as for any other hook.
    try {
        action.call(input);
    } catch (const std::exception& e) {
        Log::Exception(e, "scripted input at frame " + std::to_string(action.frame));
    } catch (...) {
        Log::UnknownException("scripted input at frame " + std::to_string(action.frame));
    }
}

void InputScript::Run(const Action& action, Input& input) const {
    switch (action.kind) {
    case Kind::Touch: input.InjectTouch(action.index, action.phase, action.vector); break;
    case Kind::MouseMove: input.InjectMouseMove(action.vector); break;
    case Kind::MouseButton: input.InjectMouseButton(action.index, action.down); break;
    case Kind::Scroll: input.InjectScroll(action.vector); break;
    case Kind::Key: input.InjectKey(static_cast<KeyCode>(action.index), action.down); break;
    case Kind::Button: input.SetButton(action.name, action.down); break;
    case Kind::ForceRelease: input.ForceRelease(action.name); break;
    case Kind::Axis: input.SetAxis(action.name, action.value); break;
    case Kind::ReleaseAll: input.ReleaseAll(); break;
    case Kind::Call: RunCall(action, input); break;
    }
}

} // namespace Engine
