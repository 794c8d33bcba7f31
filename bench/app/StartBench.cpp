// The game started as main() starts it (GameLaunch), on a fresh data folder, run to the menu: the CPU the loading
// steps cost, headless and with software-GL drawing, and a headless menu frame once the menu is up. The loading
// sequence's own pacing (one step a frame, the consent step's wait) is counted in frames of the fixed 60 Hz clock
// and reported beside the time, so the work inside the steps reads apart from the waits.

#include "bench/app/GameBench.h"

namespace {

using namespace vexabench;

void BM_StartToMenuHeadless(benchmark::State& state) {
    StartToMenu(state, Display::Headless);
}
BENCHMARK(BM_StartToMenuHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartToMenuOffscreen(benchmark::State& state) {
    StartToMenu(state, Display::Offscreen);
}
BENCHMARK(BM_StartToMenuOffscreen)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One headless frame of the menu with its interface; realTime is how many times faster than the 60 Hz clock.
void BM_HeadlessMenuFrame(benchmark::State& state) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Headless);
    if (!game || RunToMenu(*game) < 0) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    for (int i = 0; i < 120; ++i) {
        game->RunFrame(); // the menu's pop-ups come up
    }
    for (auto _ : state) {
        game->RunFrame();
    }
    state.counters["realTime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_SECONDS, benchmark::Counter::kIsRate);
    game->Finish();
}
BENCHMARK(BM_HeadlessMenuFrame)->Unit(benchmark::kMicrosecond);

} // namespace
