/*
 * Turns chained cursor calls into single-frame actions and replays them into an Input when their
 * frame comes. The cursor methods build actions and hand them to Add or AddHold, which keep them
 * on a heap ordered by frame and then by order of adding. Apply moves the due ones to _running and
 * sends them one by one through Run to an Input injector, to a scripted call, or to RunHold, which
 * tracks overlapping holds in _held. Frames must be applied in rising order, since a frame already
 * passed takes no more actions.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <exception>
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
    // After gives a new cursor and leaves this one where it is, so whatever is chained onto Tap
    // still counts from the frame where the finger went down.
    After(1).TouchEnded(fingerId, position);
    return *this;
}

InputScript::Frame InputScript::Frame::Drag(glm::vec2 from, glm::vec2 to, int frames, int fingerId) const {
    const int steps = AtLeastOneFrame(frames, "Drag");
    TouchBegan(fingerId, from);
    // At(30).Drag({400, 300}, {900, 320}, 12) begins at frame 30, moves in frames 31 to 42 and
    // ends in 43. Each point is worked out from `from`, not from the point before, so rounding
    // does not add up: step 3 is a quarter of the way, at (525, 305).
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
    // Both actions fall in the same frame, and the order of adding keeps the move ahead of the
    // press, so the button goes down at the new position.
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
    // The end frame is the first one no longer held: At(90) with 10 frames is down from 90 to 99
    // and let go in 100.
    _script->AddHold({.frame = _frame, .kind = Kind::Key, .down = true, .index = static_cast<int>(key)},
                     _frame + AtLeastOneFrame(frames, "Hold"));
    return *this;
}

InputScript::Frame InputScript::Frame::Button(std::string_view name, bool down) const {
    _script->Add({.frame = _frame, .kind = Kind::Button, .down = down, .name = std::string(name)});
    return *this;
}

InputScript::Frame InputScript::Frame::Press(std::string_view name) const { return Hold(name, 1); }

InputScript::Frame InputScript::Frame::Hold(std::string_view name, int frames) const {
    _script->AddHold({.frame = _frame, .kind = Kind::Button, .down = true, .name = std::string(name)},
                     _frame + AtLeastOneFrame(frames, "Hold"));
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

InputScript::Frame InputScript::Frame::HoldAxis(std::string_view name, float value, int frames) const {
    _script->AddHold({.frame = _frame, .kind = Kind::Axis, .value = value, .name = std::string(name)},
                     _frame + AtLeastOneFrame(frames, "HoldAxis"));
    return *this;
}

InputScript::Frame InputScript::Frame::ReleaseAll() const {
    _script->Add({.frame = _frame, .kind = Kind::ReleaseAll});
    return *this;
}

InputScript::Frame InputScript::Frame::Do(Call call) const {
    // Refused while the script is being written, because calling an empty std::function at replay
    // would throw std::bad_function_call.
    if (!call) {
        Log::Warning("InputScript: Do at frame " + std::to_string(_frame) + " was given an empty call; ignored");
        return *this;
    }
    _script->Add({.frame = _frame, .kind = Kind::Call, .call = std::move(call)});
    return *this;
}

// ---- InputScript ----

void InputScript::Clear() {
    if (_applying) {
        // The rest of this frame's actions are being run; pulling the script from under them
        // from inside a Do is refused.
        Log::Error("InputScript: Clear called while the script is running; ignored");
        return;
    }
    // _applied and _lastApplied are kept, so a cleared script still refuses actions for frames
    // already played.
    _pending.clear();
    _held.clear();
    _lastFrame = 0;
}

void InputScript::Add(Action action) {
    action.order = _added++;
    if (_applying && action.frame == _lastApplied) {
        // From a Do of this frame: runs after the actions already due.
        _running.push_back(std::move(action));
        return;
    }
    // _lastApplied starts at 0, so without the _applied flag an action for frame 0 would be
    // refused before anything had been played. Once frame 0 has been applied, it is refused.
    if (_applied && action.frame <= _lastApplied) {
        Log::Warning("InputScript: action for frame " + std::to_string(action.frame) +
                     " added after that frame began; it will not run");
        return;
    }
    _lastFrame = std::max(_lastFrame, action.frame);
    _pending.push_back(std::move(action));
    // push_heap expects the new action at the back. Actions added for frames 5, 3 and 3 come off
    // as the first 3, the second 3, then 5.
    std::push_heap(_pending.begin(), _pending.end(), Later);
}

void InputScript::AddHold(Action begin, int64_t endFrame) {
    begin.role = Role::HoldBegin;
    // Ids start at 1, leaving 0 to actions that are not part of a hold. Both halves carry the same
    // id, which is how RunHold pairs them.
    begin.hold = ++_holds;
    Action end = begin;
    end.role = Role::HoldEnd;
    end.frame = endFrame;
    end.down = false;
    end.value = 0.0f;
    // The two are routed separately: from inside a Do, the begin can join the running frame while
    // the end waits on the heap. If the begin is refused as too late, its end later finds no
    // record in _held and does nothing.
    Add(std::move(begin));
    Add(std::move(end));
}

void InputScript::Apply(int64_t frame, Input& input) {
    if (_applying) {
        Log::Error("InputScript: Apply called from inside a scripted action; ignored");
        return;
    }
    _applied = true;
    _lastApplied = frame;

    size_t skipped = 0;
    // Later frames stay on the heap. When play jumps from frame 10 to 15, actions for 11 to 14
    // come off first and are only counted, then those for 15 are kept to run.
    while (!_pending.empty() && _pending.front().frame <= frame) {
        std::pop_heap(_pending.begin(), _pending.end(), Later);
        if (_pending.back().frame == frame) {
            _running.push_back(std::move(_pending.back()));
        } else {
            ++skipped;
        }
        _pending.pop_back();
    }
    if (skipped > 0) {
        Log::Warning("InputScript: " + std::to_string(skipped) + " actions for frames before " + std::to_string(frame) +
                     " never ran: those frames were not played");
    }

    _applying = true;
    // By index, and each taken out before it runs: a Do may add to this frame's list.
    for (size_t i = 0; i < _running.size(); ++i) {
        const Action action = std::move(_running[i]);
        Run(action, input);
    }
    _running.clear();
    _applying = false;
}

// Catching here lets Apply go on to the rest of the frame and lower _applying; if that flag stayed
// up, Clear and further Apply calls would be refused.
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

// An axis uses only `value`, a key or button only `down`, so callers may pass both without
// checking the kind.
void InputScript::Set(Kind kind, int key, const std::string& name, bool down, float value, Input& input) {
    switch (kind) {
    case Kind::Key: input.InjectKey(static_cast<KeyCode>(key), down); break;
    case Kind::Button: input.SetButton(name, down); break;
    case Kind::Axis: input.SetAxis(name, value); break;
    default: break;
    }
}

// Say HoldAxis sets 1 at frame 10 for 10 frames and -1 at frame 15 for 2. The axis goes to -1 at
// 15, back to 1 at 17 when the second hold ends, and to 0 at 20 when none is left.
void InputScript::RunHold(const Action& action, Input& input) {
    if (action.role == Role::HoldBegin) {
        _held.push_back({.kind = action.kind, .key = action.index, .name = action.name, .value = action.value, .hold = action.hold});
        Set(action.kind, action.index, action.name, true, action.value, input);
        return;
    }
    const auto it = std::find_if(_held.begin(), _held.end(), [&](const Held& h) { return h.hold == action.hold; });
    if (it == _held.end()) return;  // let go of already, by ReleaseAll
    // Erased before the search below, or the ending hold could find itself and never let go.
    _held.erase(it);
    // The latest hold of the same one still on keeps it as that hold set it.
    for (auto later = _held.rbegin(); later != _held.rend(); ++later) {
        if (!SameTarget(*later, action)) continue;
        Set(later->kind, later->key, later->name, true, later->value, input);
        return;
    }
    Set(action.kind, action.index, action.name, false, 0.0f, input);
}

void InputScript::Run(const Action& action, Input& input) {
    switch (action.kind) {
    case Kind::Touch: input.InjectTouch(action.index, action.phase, action.vector); break;
    case Kind::MouseMove: input.InjectMouseMove(action.vector); break;
    case Kind::MouseButton: input.InjectMouseButton(action.index, action.down); break;
    case Kind::Scroll: input.InjectScroll(action.vector); break;
    case Kind::Key:
    case Kind::Button:
    case Kind::Axis:
        // A plain set leaves _held alone, so holds of the same target still run to their own end.
        if (action.role == Role::Set) {
            Set(action.kind, action.index, action.name, action.down, action.value, input);
        } else {
            RunHold(action, input);
        }
        break;
    case Kind::ForceRelease: input.ForceRelease(action.name); break;
    case Kind::ReleaseAll:
        // With the records gone, the ends still waiting on the heap do nothing, so an old hold
        // cannot let go of a key pressed again after this.
        _held.clear();
        input.ReleaseAll();
        break;
    case Kind::Call: RunCall(action, input); break;
    }
}

} // namespace Engine
