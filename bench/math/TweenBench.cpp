// Cost of one frame of the tween library with many live tweens.

#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 10,000 float tweens looping forever (as hover and pulse animations do), advanced by one 60 Hz frame.
void BM_UpdateTenThousandTweens(benchmark::State& state) {
    engine::Tweens::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        engine::Tweens::Value(0.0f, 1.0f, 0.5f + 0.0001f * static_cast<float>(i), [value](float v) { *value = v; })
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine::UpdateTweens(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Tweens::Reset();
}
BENCHMARK(BM_UpdateTenThousandTweens)->Arg(10000);

// The same count of Vector3 tweens placed in 1,000 sequences of ten.
void BM_UpdateSequences(benchmark::State& state) {
    engine::Tweens::Reset();
    std::vector<engine::Vector3> positions(10000);
    for (int s = 0; s < 1000; ++s) {
        engine::Sequence sequence = engine::Tweens::CreateSequence();
        for (int i = 0; i < 10; ++i) {
            engine::Vector3* position = &positions[static_cast<size_t>(s * 10 + i)];
            sequence.Join(engine::Tweens::Value(engine::Vector3::Zero(), engine::Vector3(1, 2, 3), 1.0f,
                                                [position](engine::Vector3 v) { *position = v; }));
        }
        sequence.SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine::UpdateTweens(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::Tweens::Reset();
}
BENCHMARK(BM_UpdateSequences);

} // namespace
