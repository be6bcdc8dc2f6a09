#include "bench/FrameMeasure.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// A scripted player as the app's runs one: a step every frame that schedules the next, a hold now
// and then. Measured after `state.range(0)` frames already played, so a long script's frame costs
// what a short one's does.
struct LongScript {
    Engine::Input input;
    int64_t frame = 0;

    void Tick(Engine::Input& in) {
        if (in.FrameNumber() % 60 == 0) in.Script().At(in.FrameNumber()).HoldAxis("Vertical", 1.0f, 90).Hold("Fire1", 30);
        in.Script().At(in.FrameNumber() + 1).Do([this](Engine::Input& next) { Tick(next); });
    }

    explicit LongScript(int64_t played) {
        input.Script().At(1).Do([this](Engine::Input& in) { Tick(in); });
        while (frame < played) input.BeginFrame(++frame);
    }
};

void BM_InputScriptFrame(benchmark::State& state) {
    LongScript script(state.range(0));
    BenchSupport::MeasureFrames(state, [&] { script.input.BeginFrame(++script.frame); });
    state.counters["pending"] = benchmark::Counter(static_cast<double>(script.input.Script().PendingCount()));
}
BENCHMARK(BM_InputScriptFrame)->Arg(0)->Arg(10000)->Arg(100000)->Arg(1000000);

} // namespace
