#pragma once

#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a text script into its steps, one a line (the README's "Playing from a script"); the
// ScriptPlayer plays them.
class ScriptParser {
public:
    // Frames a wait for an element or a mode lasts unless the line says.
    static constexpr int DefaultWaitFrames = 1200;

    // Date: the game clock's day, as written (`text`); the player reads it.
    enum class Kind : uint8_t { PrefInt, PrefString, Date, Wait, TapAt, TapElement, WaitFor, WaitMode, HoldAxis, HoldButton, Key, Drag };

    struct Step {
        Kind kind = Kind::Wait;
        int line = 0;
        std::string name{};   // key, element, mode, axis or button
        std::string text{};   // string preference value, date
        int32_t number = 0;   // int preference, frames
        float value = 0.0f;   // axis value
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        Engine::KeyCode key = Engine::KeyCode::None;
    };

    ScriptParser() = delete;

    // The steps, or none with `error` saying which line is wrong and why ("script line 2: ...").
    static std::optional<std::vector<Step>> Parse(std::string_view text, std::string& error);
    // `A`..`Z`, `0`..`9`, `F1`..`F12`, `Up`, `Down`, `Left`, `Right`, `Space`, `Enter`, `Escape`,
    // `Backspace`, `Tab`.
    static std::optional<Engine::KeyCode> KeyNamed(std::string_view name);
};
