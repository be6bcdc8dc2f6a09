#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// World position of the deepest transform of a chain `state.range(0)` deep, asked again and again
// while nothing moves (the common case for colliders and agents), and after its root moved.
struct Chain {
    Engine::Scene scene{std::make_unique<Engine::FixedStepClock>()};
    Engine::Transform* root = nullptr;
    Engine::Transform* leaf = nullptr;

    explicit Chain(int depth) {
        Engine::Transform* parent = nullptr;
        for (int i = 0; i < depth; ++i) {
            Engine::Transform& t = scene.CreateObject("t", parent).GetTransform();
            t.SetLocalPosition({1.0f, 0.0f, 0.5f});
            t.SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
            if (!root) root = &t;
            parent = &t;
        }
        leaf = parent;
    }
};

void BM_WorldPositionStill(benchmark::State& state) {
    Chain chain(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(chain.leaf->Position());
}
BENCHMARK(BM_WorldPositionStill)->Arg(1)->Arg(4)->Arg(16);

void BM_WorldPositionAfterRootMoved(benchmark::State& state) {
    Chain chain(static_cast<int>(state.range(0)));
    float x = 0.0f;
    for (auto _ : state) {
        chain.root->SetLocalPosition({x += 0.01f, 0.0f, 0.0f});
        benchmark::DoNotOptimize(chain.leaf->Position());
    }
}
BENCHMARK(BM_WorldPositionAfterRootMoved)->Arg(1)->Arg(4)->Arg(16);

} // namespace
