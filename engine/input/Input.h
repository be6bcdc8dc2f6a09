#pragma once

#include "engine/input/ButtonState.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class Scene;

// Touches, mouse, keyboard and the virtual joystick's named axes and buttons, as read in one frame.
//
// Everything injected (by the window backend's event pump, by tests, by the script) is queued and
// takes effect in order at the next BeginFrame; "Down"/"Up" answers are true for exactly the frame in
// which the change took effect. A press and a release queued for the same frame report both Down and
// Up in that frame, and the button already reads as not held in it: held is the state after all of
// the frame's changes. A touch that begins and ends before one frame is reported Began in that frame
// and Ended in the next, so every touch shows both ends of its life.
class Input {
public:
    static constexpr int MouseButtonCount = 3;
    // Taps closer together than this (frames between one ending and the next beginning, and
    // pixels apart) count up tapCount.
    static constexpr int DefaultMultiTapFrames = 18;
    static constexpr float DefaultMultiTapRadius = 40.0f;

    Input();
    // The active scene's input, fed at the start of every frame; use this rather than a bare
    // scene service so the frames are counted.
    static Input& Current();
    static Input& Of(Scene& scene);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Start of a frame: runs the script's actions for the frame, then applies everything queued.
    void BeginFrame();                       // the frame after the previous one
    void BeginFrame(int64_t frameNumber);
    int64_t FrameNumber() const { return _frame; }

    // ---- reading ----
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const;  // throws std::out_of_range outside 0..TouchCount()-1
    std::span<const Touch> Touches() const { return _touches; }

    glm::vec2 MousePosition() const { return _mousePosition; }
    glm::vec2 MouseScrollDelta() const { return _scrollDelta; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // Unknown names read as 0 / not pressed.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // ---- injection (queued until the next BeginFrame) ----
    void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    void InjectMouseMove(glm::vec2 position);
    void InjectMouseButton(int button, bool down);
    void InjectScroll(glm::vec2 delta);
    void InjectKey(KeyCode key, bool down);
    void SetAxis(std::string_view name, float value);  // clamped to -1..1
    void SetButton(std::string_view name, bool down);
    // Releases a held named button as if the finger had left it; a button not known or not held
    // is left alone.
    void ForceRelease(std::string_view name);
    // Lets go of everything (for instance when the window loses focus and key releases would be
    // lost): held keys and buttons report Up, live touches Canceled, axes return to 0.
    void ReleaseAll();

    // ---- script ----
    InputScript& Script() { return _script; }
    void SetScript(InputScript script);

    void SetMultiTapWindow(int frames, float radiusPixels);

private:
    enum class EventKind : uint8_t { Touch, MouseMove, MouseButton, Scroll, Key, Axis, Button, ForceRelease, ReleaseAll };

    // One queued change. Named axes and buttons are resolved to their slot when queued, so the
    // queue holds no text.
    struct QueuedEvent {
        EventKind kind = EventKind::Touch;
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        int index = 0;  // finger id, mouse button, key or slot
        glm::vec2 vector{0.0f};
        float value = 0.0f;
    };

    struct NamedAxis {
        std::string name{};
        float value = 0.0f;
    };

    struct NamedButton {
        std::string name;
        ButtonState state{};
    };

    // Per-touch bookkeeping kept beside _touches, index for index.
    struct TouchTrack {
        glm::vec2 frameStart{0.0f};
        glm::vec2 beganAt{0.0f};
    };

    struct LastTap {
        bool valid = false;
        int64_t frame = 0;
        glm::vec2 position{0.0f};
        int count = 0;
    };

    bool Queue(const QueuedEvent& event);
    void StartFrameState();
    void Apply(const QueuedEvent& event);
    void ApplyTouch(const QueuedEvent& event);
    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int index, glm::vec2 position);
    void FinishTouch(int index, TouchPhase phase, glm::vec2 position);
    void ApplyReleaseAll();
    void Defer(const QueuedEvent& event);
    bool IsDeferred(int fingerId) const;
    int FindTouch(int fingerId) const;

    int FindAxis(std::string_view name) const;
    int FindButton(std::string_view name) const;
    int AxisSlot(std::string_view name);
    int ButtonSlot(std::string_view name);

    std::vector<QueuedEvent> _pending;
    std::vector<QueuedEvent> _working;
    std::vector<QueuedEvent> _carried;  // touch events that must wait for a later frame
    std::vector<int> _deferredFingers;

    std::vector<Touch> _touches;
    std::vector<TouchTrack> _tracks;
    LastTap _lastTap;
    int _multiTapFrames = DefaultMultiTapFrames;
    float _multiTapRadius = DefaultMultiTapRadius;

    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _scrollDelta{0.0f};
    std::array<ButtonState, MouseButtonCount> _mouse{};
    std::array<ButtonState, KeyCodeCount> _keys{};
    std::vector<NamedAxis> _axes;
    std::vector<NamedButton> _buttons;

    InputScript _script;
    bool _runningScript = false;
    bool _queueFullLogged = false;
    int64_t _frame = 0;
};

} // namespace Engine
