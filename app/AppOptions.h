#pragma once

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
    uint64_t seed = 1;
    std::optional<std::string> script;
    bool report = false;
    bool help = false;

    // Parses the arguments after the program name; on a bad argument answers none and sets `error`.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();

    // The frames to run on the backend that runs: --frames when given, else a window game runs
    // until quit and a headless one stops after DefaultHeadlessFrames.
    // A scripted run lasts as long as its script.
    int FrameLimit(bool windowed) const {
        return frames.value_or(windowed || script ? UntilQuit : DefaultHeadlessFrames);
    }
};
