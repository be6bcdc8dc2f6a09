/*
 * Runs the game from the command line: it reads the options, loads a script if one is named, opens
 * a window or falls back to headless, runs the game and turns the outcome into output and an exit
 * code. Bad options and an unreadable script end it before a window is opened. The callbacks in
 * `run` refer to `script` and `shown` in this function, so both have to outlive the run and see
 * changes made during it.
 */
#include "app/AppOptions.h"
#include "app/ExitCode.h"
#include "app/ScriptPlayer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/TerminationSignals.h"
#include "engine/window/Window.h"
#include "engine/window/WindowService.h"
#include "game/GameStartup.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // First of all, so that a signal at any later moment is a quit rather than a kill.
    Engine::TerminationSignals::Install();

    std::string error;
    const auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        // Errors go to stderr, while help that was asked for goes to stdout.
        std::fprintf(stderr, "%s\n%s", error.c_str(), AppOptions::Usage());
        return ExitCode::BadOptions;
    }
    if (options->help) {
        std::printf("%s", AppOptions::Usage());
        return ExitCode::Ok;
    }
    std::optional<ScriptPlayer> script;
    if (options->script) {
        script = ScriptPlayer::Load(*options->script, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return ExitCode::BadOptions;
        }
    }
    std::unique_ptr<Engine::Window> window;
    if (!options->headless) {
        if (!Engine::Window::DisplayAvailable()) {
            Engine::Log::Warning("No display to open a window on (DISPLAY and WAYLAND_DISPLAY unset); running headless");
        } else {
            Engine::Window::Settings settings;
            settings.fullscreen = options->fullscreen;
            window = Engine::Window::Open(settings);
            if (!window) Engine::Log::Warning("The window could not be opened; running headless");
        }
    }
    // Has to be noted now: the window is moved into its service below and the pointer is null from
    // then on.
    const bool windowed = window != nullptr;

    Zorvex::Project::GameRunOptions run;
    run.dataDir = options->dataDir;
    // Asks with the backend that came up, not the one wanted: without a display, --frames or a
    // script, the run stops after 600 frames.
    run.frames = options->FrameLimit(windowed);
    run.seed = options->SeedToUse();
    // --date wins over a script's date line.
    run.date = options->date;
    if (!run.date && script) run.date = script->Date();
    // Closing the window quits the way a signal does: the run ends and the game quits normally.
    Engine::WindowService* shown = nullptr;
    // `shown` is null until the window service exists and stays null in a headless run, hence the
    // test. A finished script, failed or not, ends the run too.
    run.stopRequested = [&shown, &script] {
        return Engine::TerminationSignals::Received() != 0 || (shown && shown->CloseRequested()) ||
               (script && script->Finished());
    };
    if (script) run.prepare = [&script](Engine::Scene& scene) { script->Attach(scene); };

    const auto start = std::chrono::steady_clock::now();
    Zorvex::Project::GameRunReport report;
    if (windowed) {
        // In a window the game runs on the real clock, with sound.
        report = Zorvex::Project::GameStartup::RunWith(run, std::make_unique<Engine::RealClock>(), [&](Engine::Scene& scene) {
            // The service takes over the window; `shown` merely borrows the service for the stop
            // check.
            shown = &scene.SetService(std::make_unique<Engine::WindowService>(scene, std::move(window)));
            // Without an audio device the run goes on and the audio service is left as it is.
            if (auto device = Engine::SdlAudioBackend::Open({})) scene.Service<Engine::AudioService>().SetBackend(std::move(device));
        });
        shown = nullptr;
    } else {
        report = Zorvex::Project::GameStartup::RunHeadless(run);
    }
    if (report.refused) {
        std::fprintf(stderr, "The game did not start: %s\n", report.refused->c_str());
        return ExitCode::CouldNotStart;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A failed script counts as a failed run, so it replaces any earlier failure text and leads to
    // exit code 1.
    if (script && script->Failure()) report.failure = "the script stopped at " + *script->Failure();
    for (const std::string& line : report.Lines()) std::printf("%s\n", line.c_str());
    if (options->report)
        for (const std::string& line : report.GameLines()) std::printf("%s\n", line.c_str());
    // Counts from just before the run was started, so building the game is included.
    std::printf("time: %.3f ms\n", ms);
    if (report.failure) {
        std::fprintf(stderr, "The game could not go on: %s\n", report.failure->c_str());
    }
    // A run ended by SIGTERM (15) with nothing wrong gives 143; with a failure as well it gives 1.
    return ExitCode::ForRun(report.failure.has_value(), report.notSaved.has_value(),
                            Engine::TerminationSignals::Received());
}
