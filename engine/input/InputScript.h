#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class Input;

// Input actions keyed by frame number, replayed by an Input inside BeginFrame(frame): a scripted
// player. At(frame) gives a cursor whose calls all add actions at that frame (actions spanning
// several frames start there) and chain:
//
//   script.At(30).Drag({400, 300}, {900, 320}, 12)
//         .After(20).Tap({1024, 200})
//         .At(90).Hold("Fire1", 10).Axis("Horizontal", 1);
//
// Actions of one frame run in the order they were added, before that frame's queue is applied.
// Only actions still to come are kept, in order: a script that runs for hours costs the same per
// frame as a short one.
//
// A hold sets its key, button or axis for its frames. At its end the latest other hold of the same
// one that is still on sets it as that hold did; only with none left is it let go. So the end of
// one hold never cuts short another.
class InputScript {
public:
    using Call = std::function<void(Input&)>;

    class Frame {
    public:
        int64_t Number() const { return _frame; }
        Frame At(int64_t frame) const { return {*_script, frame}; }
        Frame After(int64_t frames) const { return {*_script, _frame + frames}; }

        Frame TouchBegan(int fingerId, glm::vec2 position) const;
        Frame TouchMoved(int fingerId, glm::vec2 position) const;
        Frame TouchEnded(int fingerId, glm::vec2 position) const;
        Frame TouchCanceled(int fingerId, glm::vec2 position) const;
        // Began here, Ended in the next frame at the same place.
        Frame Tap(glm::vec2 position, int fingerId = 0) const;
        // Began at `from` here, then one Moved per frame for `frames` frames in equal steps ending
        // at `to`, then Ended at `to` in the frame after (with no further movement).
        Frame Drag(glm::vec2 from, glm::vec2 to, int frames, int fingerId = 0) const;

        Frame MouseMove(glm::vec2 position) const;
        Frame MouseButton(int button, bool down) const;
        // Moves there and presses here, releases in the next frame.
        Frame Click(glm::vec2 position, int button = 0) const;
        Frame Scroll(glm::vec2 delta) const;

        Frame Key(KeyCode key, bool down) const;
        Frame Press(KeyCode key) const;               // down here, up in the next frame
        Frame Hold(KeyCode key, int frames) const;    // down here, up `frames` frames later

        Frame Button(std::string_view name, bool down) const;
        Frame Press(std::string_view name) const;
        Frame Hold(std::string_view name, int frames) const;
        Frame ForceRelease(std::string_view name) const;
        Frame Axis(std::string_view name, float value) const;
        // At `value` here, back to 0 `frames` frames later.
        Frame HoldAxis(std::string_view name, float value, int frames) const;
        // Also ends every hold.
        Frame ReleaseAll() const;

        // Runs `call` at this frame, for moves that depend on what the game shows by then.
        // Whatever it injects takes effect in this same frame, and what it scripts for this same
        // frame runs right after it.
        Frame Do(Call call) const;

    private:
        friend class InputScript;
        Frame(InputScript& script, int64_t frame) : _script(&script), _frame(frame) {}

        InputScript* _script;  // observed, not owned
        int64_t _frame;
    };

    InputScript() = default;
    InputScript(InputScript&&) noexcept = default;
    InputScript& operator=(InputScript&&) noexcept = default;
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    Frame At(int64_t frame) { return {*this, frame}; }

    // Nothing is left to run.
    bool Empty() const { return _pending.empty(); }
    // Actions still to come.
    size_t PendingCount() const { return _pending.size(); }
    // The last frame that has an action (0 when none was added): run at least this far to play it all.
    int64_t LastFrame() const { return _lastFrame; }
    void Clear();

    // Injects this frame's actions into `input`. Called by Input::BeginFrame.
    void Apply(int64_t frame, Input& input);

private:
    enum class Kind : uint8_t { Touch, MouseMove, MouseButton, Scroll, Key, Button, ForceRelease, Axis, ReleaseAll, Call };
    // A Key, Button or Axis action sets it, or begins or ends the hold `hold`.
    enum class Role : uint8_t { Set, HoldBegin, HoldEnd };

    struct Action {
        int64_t frame = 0;
        uint64_t order = 0;  // when it was added: keeps one frame's actions in that order
        Kind kind = Kind::Touch;
        Role role = Role::Set;
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        int index = 0;  // finger id, mouse button or key
        glm::vec2 vector{0.0f};
        float value = 0.0f;
        uint64_t hold = 0;
        std::string name{};
        Call call{};
    };

    // A hold that has begun and not ended.
    struct Held {
        Kind kind = Kind::Key;
        int key = 0;
        std::string name{};
        float value = 0.0f;  // axes; keys and buttons are down
        uint64_t hold = 0;
    };

    // Min-heap order: the earliest frame on top, then the first added.
    static bool Later(const Action& a, const Action& b) {
        return a.frame != b.frame ? a.frame > b.frame : a.order > b.order;
    }
    static bool SameTarget(const Held& held, const Action& action) {
        return held.kind == action.kind && (action.kind == Kind::Key ? held.key == action.index : held.name == action.name);
    }

    void Add(Action action);
    void AddHold(Action begin, int64_t endFrame);
    void Run(const Action& action, Input& input);
    void RunHold(const Action& action, Input& input);
    static void Set(Kind kind, int key, const std::string& name, bool down, float value, Input& input);
    static void RunCall(const Action& action, Input& input);

    std::vector<Action> _pending;  // a heap by Later
    std::vector<Action> _running;  // this frame's, in order, while Apply runs them
    std::vector<Held> _held;       // in the order they began
    uint64_t _added = 0;
    uint64_t _holds = 0;
    int64_t _lastFrame = 0;
    bool _applying = false;
    bool _applied = false;
    int64_t _lastApplied = 0;
};

} // namespace Engine
