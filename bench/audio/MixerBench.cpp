// Cost of one audio callback's worth of mixing: the budget is the callback period (1024 frames = 21 ms at 48 kHz),
// shared with the rest of the machine, so the mix itself should stay far below a millisecond.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void BM_MixBlock(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    engine::AudioMixer mixer;
    auto* music = mixer.AddGroup("Music");
    auto* effects = mixer.AddGroup("Effects");
    std::vector<float> samples(44100 * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.1f * std::sin(static_cast<float>(i) * 0.01f);
    }
    const auto clip = engine::AudioClip::Create("tone", samples, 2, 44100); // resampled to 48 kHz
    for (int v = 0; v < voices; ++v) {
        engine::VoiceParams params;
        params.loop = true;
        params.pitch = 0.8f + 0.01f * static_cast<float>(v);
        params.monoMix = static_cast<float>(v % 2);
        params.group = v % 4 == 0 ? music : effects;
        mixer.PlayVoice(clip, params, v * 100);
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * voices);
}

} // namespace

BENCHMARK(BM_MixBlock)->Arg(8)->Arg(32)->Arg(128);
