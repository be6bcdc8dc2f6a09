#pragma once

#include "app/ScriptParser.h"
#include "engine/core/Object.h"
#include "engine/platform/LocalDateTime.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Input;
class Scene;
}

// Plays a text script into the running game as a player would: one step a line, each waiting for
// the one before it. The format is in the README ("Playing from a script"). Preferences the
// script sets are written when it is attached, before the game is built; the run ends when the
// last step is done (see Finished).
class ScriptPlayer {
public:
    // Frames a wait for an element or a mode lasts unless the line says.
    static constexpr int DefaultWaitFrames = ScriptParser::DefaultWaitFrames;
    // Larger files are refused: a script is typed by hand, and this is far beyond any.
    static constexpr size_t MaxFileBytes = 1024 * 1024;

    // The script in the regular file (at most MaxFileBytes), or none with `error` saying why not or
    // which line is wrong and why.
    static std::optional<ScriptPlayer> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<ScriptPlayer> Parse(const std::string& text, std::string& error);

    ScriptPlayer(ScriptPlayer&&) noexcept = default;
    ScriptPlayer& operator=(ScriptPlayer&&) noexcept = default;

    // Writes the script's preferences into the scene's store and starts playing at the next frame.
    // The player must outlive the scene's run.
    void Attach(Engine::Scene& scene);

    // Every step is done, or one failed.
    bool Finished() const { return _next >= _steps.size() || _failure.has_value(); }
    // "line 4: no tappable \"PlayButton\" within 1200 frames"; none while all went well.
    const std::optional<std::string>& Failure() const { return _failure; }
    size_t StepCount() const { return _steps.size(); }
    // The day a `date` line sets the game clock to (the run applies it before the game starts);
    // none without one.
    const std::optional<Engine::LocalDateTime>& Date() const { return _date; }

private:
    using Kind = ScriptParser::Kind;
    using Step = ScriptParser::Step;

    ScriptPlayer() = default;

    void Schedule(int64_t frame);
    void Tick(Engine::Input& input);
    // Runs the current step for this frame; true when it is done and the next one may start.
    bool Run(const Step& step, Engine::Input& input, int64_t frame);
    void Fail(const Step& step, const std::string& why);

    std::vector<Step> _steps;
    std::optional<Engine::LocalDateTime> _date;
    size_t _next = 0;
    int _stepFrames = 0;       // frames the current step has run
    int _stage = 0;            // where a tap or drag has got to
    Engine::ObjectId _seenId;  // the element a tap saw last frame
    glm::vec2 _seenAt{0.0f};   // and where
    Engine::Scene* _scene = nullptr;  // observed
    std::optional<std::string> _failure;
};
