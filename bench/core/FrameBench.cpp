// Cost of the frame loop itself: one frame (one fixed step, per-frame and late phases, end of frame) over 10,000
// active components that do nothing, so later work can see what the loop adds to a level's frame.

#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public engine::Behaviour {};

void BM_EmptyFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::FixedStepClock clock(1.0 / 60.0);
    engine::Application application(clock);
    engine::Scene scene("Bench");
    // 100 objects of 100 components each, so the hierarchy is not one flat list.
    for (int o = 0; o < count / 100; ++o) {
        engine::GameObject* object = scene.CreateGameObject("Object");
        for (int c = 0; c < 100; ++c) {
            object->AddComponent<Idle>();
        }
    }
    application.RunFrame(); // Start of every component
    for (auto _ : state) {
        application.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_EmptyFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
