#include "bench/FieldPieces.h"
#include "bench/FrameMeasure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

using namespace Engine;

namespace {

using namespace BenchSupport;

// A field frame's physics: the field surface, 40 trigger volumes, 22 players running loops through
// them; each frame 22 line casts of length 50 that see triggers and one sphere cast into a buffer.
struct Field {
    Scene scene;
    Physics& physics = scene.Service<Physics>();
    std::vector<Transform*> players;
    std::array<RaycastHit, 16> hits{};
    float t = 0.0f;

    Field() {
        AddFieldSurface(scene);
        AddTriggerVolumes(scene);
        for (int i = 0; i < 22; ++i) {
            SceneObject& p = scene.CreateObject("player");
            p.SetLayer(ReceiverLayer);
            auto* c = p.AddComponent<CapsuleCollider>();
            c->SetHeight(2.0f);
            c->SetRadius(0.5f);
            p.AddComponent<TriggerCounter>();
            players.push_back(&p.GetTransform());
        }
        // Warm up over a whole lap of the loops, so every buffer has met its largest frame.
        for (int i = 0; i < 2400; ++i) Frame();
    }

    void Frame() {
        t += 1.0f / 60.0f;
        for (size_t i = 0; i < players.size(); ++i) {
            const float phase = t * 0.5f + static_cast<float>(i);
            players[i]->SetPosition({30.0f * std::sin(phase), 1.0f, 70.0f * std::cos(phase * 0.7f)});
        }
        scene.Step();
        const int found = CastAcrossField(physics, players.size(), [this](size_t i) { return players[i]->Position(); }, hits);
        benchmark::DoNotOptimize(found);
    }
};

void BM_PhysicsFieldFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Field field;
    BenchSupport::MeasureFrames(state, [&field] { field.Frame(); });
}
BENCHMARK(BM_PhysicsFieldFrame)->Unit(benchmark::kMicrosecond);

} // namespace
