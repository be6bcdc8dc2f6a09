#include "app/AppOptions.h"
#include "app/ExitCode.h"
#include "engine/core/Log.h"
#include "engine/platform/TerminationSignals.h"
#include "game/shell/GameStartup.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // First of all, so that a signal at any later moment is a quit rather than a kill.
    Engine::TerminationSignals::Install();

    std::string error;
    const auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), AppOptions::Usage());
        return ExitCode::BadOptions;
    }
    if (options->help) {
        std::printf("%s", AppOptions::Usage());
        return ExitCode::Ok;
    }
    constexpr bool windowed = false;  // no window backend yet
    if (!options->headless) {
        Engine::Log::Warning("The window backend is not built yet; running headless");
    }

    Zorvex::Project::GameRunOptions run;
    run.dataDir = options->dataDir;
    run.frames = options->FrameLimit(windowed);
    run.seed = options->seed;
    run.stopRequested = [] { return Engine::TerminationSignals::Received() != 0; };

    const auto start = std::chrono::steady_clock::now();
    const Zorvex::Project::GameRunReport report = Zorvex::Project::GameStartup::RunHeadless(run);
    if (report.refused) {
        std::fprintf(stderr, "The game did not start: %s\n", report.refused->c_str());
        return ExitCode::CouldNotStart;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& line : report.Lines()) std::printf("%s\n", line.c_str());
    std::printf("time: %.3f ms\n", ms);
    if (report.failure) {
        std::fprintf(stderr, "The game could not go on: %s\n", report.failure->c_str());
    }
    return ExitCode::ForRun(report.failure.has_value(), report.notSaved.has_value(),
                            Engine::TerminationSignals::Received());
}
