// The game in a real window (run under a display, e.g. Xvfb at 1280x720; skipped without one), as a player starts
// it: the wall time from launch to the menu, and the peak resident memory at the menu and in the first career level
// in play. A window paces itself to 60 Hz on the system clock, so the start's time holds the loading steps' own
// waits as well as their work; "frames" is how many frames it took.
//
// Peak memory is the process's high-water mark: run each memory benchmark alone (--benchmark_filter) so nothing
// before it raised the mark, e.g.
//     xvfb-run -s "-screen 0 1280x720x24" build/release/bench/bench_app --benchmark_filter=BM_WindowedCareerPeak

#include "bench/app/GameBench.h"

#include <sys/resource.h>

namespace {

using namespace vexabench;

/// Peak resident memory of this process so far, megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kilobytes on Linux
}

/// The game started in a window and run to the menu; null (and the benchmark skipped) when it did not get there.
std::unique_ptr<Vexa::GameLaunch> WindowAtMenu(benchmark::State& state, const vexatest::TempDir& folder) {
    std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Window);
    if (!game) {
        state.SkipWithError("the game did not start in a window (a window needs a display: run under Xvfb)");
        return nullptr;
    }
    if (RunToMenu(*game) < 0) {
        state.SkipWithError("the game did not reach the menu");
        game->Finish();
        return nullptr;
    }
    return game;
}

void BM_WindowedStartToMenu(benchmark::State& state) {
    StartToMenu(state, Display::Window);
}
BENCHMARK(BM_WindowedStartToMenu)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WindowedMenuPeakMemory(benchmark::State& state) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = WindowAtMenu(state, folder);
    if (!game) {
        return;
    }
    for (auto _ : state) {
        game->RunFrame(); // the menu's pop-ups come up and it settles
    }
    state.counters["peakMB"] = PeakMegabytes();
    game->Finish();
}
BENCHMARK(BM_WindowedMenuPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

void BM_WindowedCareerPeakMemory(benchmark::State& state) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = WindowAtMenu(state, folder);
    if (!game) {
        return;
    }
    Vexa::careertest::PathPilot pilot;
    if (!StartCareerRun(*game, pilot)) {
        state.SkipWithError("the career run did not start");
        game->Finish();
        return;
    }
    for (auto _ : state) {
        Steer(pilot);
        game->RunFrame();
    }
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["stillRunning"] = CareerRunning() ? 1 : 0;
    game->Finish();
}
BENCHMARK(BM_WindowedCareerPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

} // namespace
