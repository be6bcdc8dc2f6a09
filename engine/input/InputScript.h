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
        Frame ReleaseAll() const;

        // Runs `call` at this frame, for moves that depend on what the game shows by then.
        // Whatever it injects takes effect in this same frame.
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

    bool Empty() const { return _actions.empty() && _added.empty(); }
    // The last frame that has an action (0 when empty): run at least this far to play it all.
    int64_t LastFrame() const;
    void Clear();

    // Injects this frame's actions into `input`. Called by Input::BeginFrame.
    void Apply(int64_t frame, Input& input);

private:
    enum class Kind : uint8_t { Touch, MouseMove, MouseButton, Scroll, Key, Button, ForceRelease, Axis, ReleaseAll, Call };

    struct Action {
        int64_t frame = 0;
        Kind kind = Kind::Touch;
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        int index = 0;  // finger id, mouse button or key
        glm::vec2 vector{0.0f};
        float value = 0.0f;
        std::string name{};
        Call call{};
    };

    void Add(Action action);
    void Run(const Action& action, Input& input) const;
    static void RunCall(const Action& action, Input& input);

    std::vector<Action> _actions;  // sorted by frame, stable within a frame
    std::vector<Action> _added;    // added since the last Apply began, merged at the next
    bool _applying = false;
    bool _applied = false;
    int64_t _lastApplied = 0;
};

} // namespace Engine
