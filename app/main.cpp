#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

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
    const int frames = options->frames < 0 ? 600 : options->frames;

    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>(), options->seed);
    const auto start = std::chrono::steady_clock::now();
    scene.RunFrames(frames);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames: %lld\ntime: %.3f ms\n", static_cast<long long>(scene.GetTime().frameCount()), ms);
    return 0;
}
