#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "game/shell/GameStartup.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    const auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", AppOptions::Usage());
        return 0;
    }
    if (!options->headless) {
        Engine::Log::Warning("The window backend is not built yet; running headless");
    }

    Zorvex::Project::GameRunOptions run;
    run.dataDir = options->dataDir;
    run.frames = options->frames < 0 ? 600 : options->frames;
    run.seed = options->seed;

    const auto start = std::chrono::steady_clock::now();
    const Zorvex::Project::GameRunReport report = Zorvex::Project::GameStartup::RunHeadless(run);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& line : report.Lines()) std::printf("%s\n", line.c_str());
    std::printf("time: %.3f ms\n", ms);
    if (report.failure) {
        std::fprintf(stderr, "The game could not go on: %s\n", report.failure->c_str());
        return 1;
    }
    return 0;
}
