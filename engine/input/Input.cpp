/*
 * Turns injected input events into a per-frame picture of touches, mouse, keys, axes and buttons.
 * The Inject and Set calls check their arguments and queue an event; BeginFrame runs the script,
 * clears the last frame's edges and deltas, then applies the queue in order. Queries therefore see
 * nothing new until the next BeginFrame. Touch events that would hide a phase within one frame are
 * carried over to the next. _touches and _tracks are parallel lists and must be changed together.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

namespace Engine {

namespace {

// Bounds on what a misbehaving event source can make us hold.
constexpr size_t MaxTouches = 32;
constexpr size_t MaxQueuedEvents = 4096;

bool IsFinite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool IsValidPhase(TouchPhase phase) { return static_cast<int>(phase) <= static_cast<int>(TouchPhase::Canceled); }

std::string FingerText(int fingerId) { return "finger " + std::to_string(fingerId); }

} // namespace

Input::Input() {
    _pending.reserve(64);
    _working.reserve(64);
    _carried.reserve(16);
    // BeginTouch caps the touch list at MaxTouches, so with this room reserved neither it nor the
    // tracks reallocate later.
    _deferredFingers.reserve(MaxTouches);
    _touches.reserve(MaxTouches);
    _tracks.reserve(MaxTouches);
}

// ---- frame ----

void Input::BeginFrame() { BeginFrame(_frame + 1); }

void Input::BeginFrame(int64_t frameNumber) {
    _frame = frameNumber;
    _runningScript = true;
    // The script runs before the queue is collected, so events it injects count in this same
    // frame, behind those already pending. The flag around it stops SetScript from replacing the
    // script while it is running.
    _script.Apply(frameNumber, *this);
    _runningScript = false;

    StartFrameState();
    // Events held back from the previous frame come first: they happened earlier.
    _working.clear();
    // Events are applied from a separate list because ApplyTouch may add to _carried during the
    // loop. _carried and _deferredFingers have to be emptied before that loop, or fingers held
    // back last frame would be held back again.
    _working.insert(_working.end(), _carried.begin(), _carried.end());
    _working.insert(_working.end(), _pending.begin(), _pending.end());
    _carried.clear();
    _pending.clear();
    _deferredFingers.clear();
    for (const QueuedEvent& event : _working) Apply(event);
}

void Input::StartFrameState() {
    for (auto& b : _mouse) b.NewFrame();
    for (auto& k : _keys) k.NewFrame();
    for (auto& b : _buttons) b.state.NewFrame();
    _scrollDelta = glm::vec2(0.0f);

    // A touch that ended was reported for one frame; now it is gone.
    size_t kept = 0;
    // Unfinished touches slide down over finished ones, in order, and each track moves with its
    // touch so that one index still fits both lists.
    for (size_t i = 0; i < _touches.size(); ++i) {
        if (IsFinished(_touches[i].phase)) continue;
        _touches[kept] = _touches[i];
        _tracks[kept] = _tracks[i];
        ++kept;
    }
    _touches.resize(kept);
    _tracks.resize(kept);
    for (size_t i = 0; i < kept; ++i) {
        _touches[i].phase = TouchPhase::Stationary;
        _touches[i].deltaPosition = glm::vec2(0.0f);
        // Deltas are measured from here for the whole frame, however many moves arrive in it.
        _tracks[i].frameStart = _touches[i].position;
    }
}

// Indexes are used unchecked here, since the injecting calls checked them or took them from a slot
// lookup. Scroll amounts add up over the frame, while for mouse position and axes the last event
// wins.
void Input::Apply(const QueuedEvent& event) {
    switch (event.kind) {
    case EventKind::Touch: ApplyTouch(event); break;
    case EventKind::MouseMove: _mousePosition = event.vector; break;
    case EventKind::MouseButton: _mouse[static_cast<size_t>(event.index)].Apply(event.down); break;
    case EventKind::Scroll: _scrollDelta += event.vector; break;
    case EventKind::Key: _keys[static_cast<size_t>(event.index)].Apply(event.down); break;
    case EventKind::Axis: _axes[static_cast<size_t>(event.index)].value = event.value; break;
    case EventKind::Button: _buttons[static_cast<size_t>(event.index)].state.Apply(event.down); break;
    case EventKind::ForceRelease: _buttons[static_cast<size_t>(event.index)].state.Apply(false); break;
    case EventKind::ReleaseAll: ApplyReleaseAll(); break;
    }
}

// ---- touches ----

void Input::ApplyTouch(const QueuedEvent& event) {
    // Each finger shows at most one start or end per frame. If Began and Ended arrive together in
    // frame 1, the touch reads Began in frame 1, Ended in frame 2 and is gone in frame 3. A
    // further Began queued with them waits behind the Ended, is held back once more in frame 2 and
    // starts in frame 3.
    const int finger = event.index;
    // Once one of a finger's events waits for the next frame, the rest wait behind it.
    if (IsDeferred(finger)) {
        Defer(event);
        return;
    }
    const int i = FindTouch(finger);
    // A touch that finished this frame is still listed, so being found is not enough to be down.
    const bool down = i >= 0 && !IsFinished(_touches[static_cast<size_t>(i)].phase);
    switch (event.phase) {
    case TouchPhase::Began:
        if (i < 0) {
            BeginTouch(finger, event.vector);
        } else if (!down) {
            Defer(event);  // the finger's previous touch ended this frame; this one starts in the next
        } else {
            Log::Warning("Input: touch began for " + FingerText(finger) + ", which is already down; taken as a move");
            MoveTouch(i, event.vector);
        }
        return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (!down) {
            Log::Warning(std::string("Input: touch ") + TouchPhaseName(event.phase) + " for " + FingerText(finger) +
                         ", which is not down; ignored");
        } else if (event.phase == TouchPhase::Moved) {
            MoveTouch(i, event.vector);
        }
        return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (!down) {
            Log::Warning(std::string("Input: touch ") + TouchPhaseName(event.phase) + " for " + FingerText(finger) +
                         ", which is not down; ignored");
        } else if (_touches[static_cast<size_t>(i)].phase == TouchPhase::Began) {
            Defer(event);  // so the touch is seen as Began for one frame before it ends
        } else {
            FinishTouch(i, event.phase, event.vector);
        }
        return;
    }
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
    // Touches that ended this frame still take up a place until the next one begins. A finger
    // ignored here is never listed, so its later moves and end are reported as not down.
    if (_touches.size() >= MaxTouches) {
        Log::Warning("Input: more than " + std::to_string(MaxTouches) + " touches at once; " + FingerText(fingerId) +
                     " ignored");
        return;
    }
    int taps = 1;
    // Continues a tap series when the last tap is recent and near enough. With a window of 20
    // frames, a first tap that ended in frame 100 gives tapCount 2 to a touch beginning nearby in
    // frame 120, but 1 in frame 121. The finger is not compared, so another finger can continue
    // the series.
    if (_lastTap.valid && _frame - _lastTap.frame <= _multiTapFrames &&
        glm::distance(position, _lastTap.position) <= _multiTapRadius) {
        taps = _lastTap.count + 1;
    }
    _touches.push_back({.fingerId = fingerId, .position = position, .deltaPosition = glm::vec2(0.0f),
                        .phase = TouchPhase::Began, .tapCount = taps});
    _tracks.push_back({.frameStart = position, .beganAt = position});
}

void Input::MoveTouch(int index, glm::vec2 position) {
    Touch& touch = _touches[static_cast<size_t>(index)];
    touch.position = position;
    // A touch reads Began, with no delta, for its whole first frame.
    if (touch.phase == TouchPhase::Began) return;
    // The delta runs from the frame's start and not from the previous event: from x = 10, moves to
    // 15 and then 12 leave a delta of 2. Moving back to the start makes the touch Stationary
    // again.
    touch.deltaPosition = position - _tracks[static_cast<size_t>(index)].frameStart;
    touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
}

void Input::FinishTouch(int index, TouchPhase phase, glm::vec2 position) {
    Touch& touch = _touches[static_cast<size_t>(index)];
    const TouchTrack& track = _tracks[static_cast<size_t>(index)];
    touch.deltaPosition = position - track.frameStart;
    touch.position = position;
    touch.phase = phase;
    // Only a touch that lifted near where it went down counts towards a double tap.
    const bool wasTap = phase == TouchPhase::Ended && glm::distance(position, track.beganAt) <= _multiTapRadius;
    _lastTap = wasTap ? LastTap{.valid = true, .frame = _frame, .position = position, .count = touch.tapCount} : LastTap{};
}

void Input::ApplyReleaseAll() {
    for (auto& b : _mouse) b.Apply(false);
    for (auto& k : _keys) k.Apply(false);
    for (auto& b : _buttons) b.state.Apply(false);
    for (auto& a : _axes) a.value = 0.0f;
    for (size_t i = 0; i < _touches.size(); ++i) {
        const Touch& touch = _touches[i];
        if (IsFinished(touch.phase)) continue;
        // A touch that began this frame has to be seen as Began first, so its cancel waits for the
        // next frame, behind anything already held back for that finger. Other unfinished touches
        // are cancelled at once, where they are.
        if (touch.phase == TouchPhase::Began || IsDeferred(touch.fingerId)) {
            Defer({.kind = EventKind::Touch, .phase = TouchPhase::Canceled, .index = touch.fingerId,
                   .vector = touch.position});
        } else {
            FinishTouch(static_cast<int>(i), TouchPhase::Canceled, touch.position);
        }
    }
    // Without this, a touch after the release could continue a tap series from before it.
    _lastTap = {};
}

// Meant for touch events only, as event.index is taken as a finger id. Marking the finger makes
// ApplyTouch send its later events here too, which preserves their order.
void Input::Defer(const QueuedEvent& event) {
    _carried.push_back(event);
    if (!IsDeferred(event.index)) _deferredFingers.push_back(event.index);
}

bool Input::IsDeferred(int fingerId) const {
    return std::find(_deferredFingers.begin(), _deferredFingers.end(), fingerId) != _deferredFingers.end();
}

int Input::FindTouch(int fingerId) const {
    for (size_t i = 0; i < _touches.size(); ++i)
        if (_touches[i].fingerId == fingerId) return static_cast<int>(i);
    return -1;
}

// The index is a position in the current list and can shift between frames when earlier touches
// are dropped; fingerId is what identifies a touch over time. The reference is to the live entry,
// which the next BeginFrame changes.
const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " with " +
                                std::to_string(TouchCount()) + " touches");
    }
    return _touches[static_cast<size_t>(index)];
}

// ---- mouse, keys, named ----

bool Input::GetMouseButton(int button) const { return button >= 0 && button < MouseButtonCount && _mouse[static_cast<size_t>(button)].held; }
bool Input::GetMouseButtonDown(int button) const { return button >= 0 && button < MouseButtonCount && _mouse[static_cast<size_t>(button)].down; }
bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button < MouseButtonCount && _mouse[static_cast<size_t>(button)].up; }

bool Input::GetKey(KeyCode key) const { return IsValidKey(key) && _keys[static_cast<size_t>(key)].held; }
bool Input::GetKeyDown(KeyCode key) const { return IsValidKey(key) && _keys[static_cast<size_t>(key)].down; }
bool Input::GetKeyUp(KeyCode key) const { return IsValidKey(key) && _keys[static_cast<size_t>(key)].up; }

// A name that was never set reads as 0, and asking for it does not create a slot.
float Input::GetAxis(std::string_view name) const {
    const int slot = FindAxis(name);
    return slot < 0 ? 0.0f : _axes[static_cast<size_t>(slot)].value;
}

bool Input::GetButton(std::string_view name) const {
    const int slot = FindButton(name);
    return slot >= 0 && _buttons[static_cast<size_t>(slot)].state.held;
}

bool Input::GetButtonDown(std::string_view name) const {
    const int slot = FindButton(name);
    return slot >= 0 && _buttons[static_cast<size_t>(slot)].state.down;
}

bool Input::GetButtonUp(std::string_view name) const {
    const int slot = FindButton(name);
    return slot >= 0 && _buttons[static_cast<size_t>(slot)].state.up;
}

int Input::FindAxis(std::string_view name) const {
    for (size_t i = 0; i < _axes.size(); ++i)
        if (_axes[i].name == name) return static_cast<int>(i);
    return -1;
}

int Input::FindButton(std::string_view name) const {
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i].name == name) return static_cast<int>(i);
    return -1;
}

// Creates the slot at the time of injection, so the queued event can carry an index in place of a
// string. Slots are only appended, which keeps queued indexes valid.
int Input::AxisSlot(std::string_view name) {
    if (const int slot = FindAxis(name); slot >= 0) return slot;
    _axes.push_back({.name = std::string(name)});
    return static_cast<int>(_axes.size() - 1);
}

int Input::ButtonSlot(std::string_view name) {
    if (const int slot = FindButton(name); slot >= 0) return slot;
    _buttons.push_back({.name = std::string(name)});
    return static_cast<int>(_buttons.size() - 1);
}

// ---- injection ----

bool Input::Queue(const QueuedEvent& event) {
    // The limit covers events waiting for the next frame, not those carried over. The flag limits
    // the warning to one per run of dropped events and is reset by the next event that fits.
    if (_pending.size() >= MaxQueuedEvents) {
        if (!_queueFullLogged) {
            Log::Warning("Input: more than " + std::to_string(MaxQueuedEvents) +
                         " events queued before one frame; dropping the rest until the next frame");
        }
        _queueFullLogged = true;
        return false;
    }
    _queueFullLogged = false;
    _pending.push_back(event);
    return true;
}

void Input::InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    if (!IsValidPhase(phase)) {
        Log::Warning("Input: touch for " + FingerText(fingerId) + " with an unknown phase " +
                     std::to_string(static_cast<int>(phase)) + "; ignored");
        return;
    }
    if (!IsFinite(position)) {
        Log::Warning("Input: touch for " + FingerText(fingerId) + " at a position that is not a number; ignored");
        return;
    }
    Queue({.kind = EventKind::Touch, .phase = phase, .index = fingerId, .vector = position});
}

void Input::InjectMouseMove(glm::vec2 position) {
    if (!IsFinite(position)) {
        Log::Warning("Input: mouse moved to a position that is not a number; ignored");
        return;
    }
    Queue({.kind = EventKind::MouseMove, .vector = position});
}

void Input::InjectMouseButton(int button, bool down) {
    if (button < 0 || button >= MouseButtonCount) {
        Log::Warning("Input: mouse button " + std::to_string(button) + " is outside 0.." +
                     std::to_string(MouseButtonCount - 1) + "; ignored");
        return;
    }
    Queue({.kind = EventKind::MouseButton, .down = down, .index = button});
}

void Input::InjectScroll(glm::vec2 delta) {
    if (!IsFinite(delta)) {
        Log::Warning("Input: scroll by an amount that is not a number; ignored");
        return;
    }
    Queue({.kind = EventKind::Scroll, .vector = delta});
}

void Input::InjectKey(KeyCode key, bool down) {
    if (!IsValidKey(key)) {
        Log::Warning("Input: key code " + std::to_string(static_cast<int>(key)) + " is not a key; ignored");
        return;
    }
    Queue({.kind = EventKind::Key, .down = down, .index = static_cast<int>(key)});
}

void Input::SetAxis(std::string_view name, float value) {
    if (name.empty()) {
        Log::Warning("Input: SetAxis with an empty name; ignored");
        return;
    }
    // NaN has to be caught here because std::clamp would pass it through. Infinities need no
    // check, as they clamp to -1 or 1.
    if (std::isnan(value)) {
        Log::Warning("Input: axis \"" + std::string(name) + "\" set to a value that is not a number; using 0");
        value = 0.0f;
    }
    Queue({.kind = EventKind::Axis, .index = AxisSlot(name), .value = std::clamp(value, -1.0f, 1.0f)});
}

void Input::SetButton(std::string_view name, bool down) {
    if (name.empty()) {
        Log::Warning("Input: SetButton with an empty name; ignored");
        return;
    }
    Queue({.kind = EventKind::Button, .down = down, .index = ButtonSlot(name)});
}

void Input::ForceRelease(std::string_view name) {
    // Looks the name up without creating it, so releasing an unknown button does nothing. The
    // release is queued and thus takes effect after a press injected earlier in the same frame.
    const int slot = FindButton(name);
    if (slot >= 0) Queue({.kind = EventKind::ForceRelease, .index = slot});
}

// Queued like other events, so input injected before it is released and input injected after it
// still counts.
void Input::ReleaseAll() { Queue({.kind = EventKind::ReleaseAll}); }

// ---- settings ----

void Input::SetScript(InputScript script) {
    if (_runningScript) {
        Log::Error("Input: SetScript called from inside a scripted action; ignored");
        return;
    }
    _script = std::move(script);
}

void Input::SetMultiTapWindow(int frames, float radiusPixels) {
    if (frames < 0 || !std::isfinite(radiusPixels) || radiusPixels < 0.0f) {
        Log::Warning("Input: multi-tap window of " + std::to_string(frames) + " frames and " +
                     std::to_string(radiusPixels) + " pixels is not valid; kept the current one");
        return;
    }
    // The radius serves twice: it limits how far a touch may end from its start to be a tap, and
    // how far apart successive taps may be.
    _multiTapFrames = frames;
    _multiTapRadius = radiusPixels;
}

} // namespace Engine
