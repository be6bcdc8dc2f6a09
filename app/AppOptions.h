#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Options of the game executable.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // headless: number of frames to run; -1 runs until quit
    std::optional<std::string> dataDir;
    uint64_t seed = 1;
    bool help = false;

    // Parses the arguments after the program name; on a bad argument answers none and sets `error`.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
