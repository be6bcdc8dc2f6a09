#pragma once

#include "engine/platform/LocalDateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Options of the game executable.
struct AppOptions {
    // Frames a headless run stops after when --frames does not say.
    static constexpr int DefaultHeadlessFrames = 600;
    // --frames -1: run until quit (headless: until a termination signal or the game quits).
    static constexpr int UntilQuit = -1;

    bool headless = false;
    bool fullscreen = false;
    // N frames, or UntilQuit; none leaves it to FrameLimit.
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    // None: each run draws its own (see SeedToUse).
    std::optional<uint64_t> seed;
    // The day the game clock is set to (at midnight); none: the machine's clock.
    std::optional<Engine::LocalDateTime> date;
    std::optional<std::string> script;
    bool report = false;
    bool help = false;

    // Parses the arguments after the program name; on a bad argument answers none and sets `error`.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // "YYYY-MM-DD" naming a real day, at midnight; none for anything else.
    static std::optional<Engine::LocalDateTime> ParseDate(const std::string& text);
    // What --date and a script's date line say of a text that is not a day.
    static constexpr const char* DateFormatHint = "a real day as YYYY-MM-DD, such as 2019-01-08";

    // --seed when given, else one drawn from the system's random source (the clock when that
    // fails), so that a player's games differ unless a seed is asked for.
    uint64_t SeedToUse() const;

    // The frames to run on the backend that runs: --frames when given, else a window game runs
    // until quit and a headless one stops after DefaultHeadlessFrames.
    // A scripted run lasts as long as its script.
    int FrameLimit(bool windowed) const {
        return frames.value_or(windowed || script ? UntilQuit : DefaultHeadlessFrames);
    }
};
