// A career level played headless with its whole interface, as bots and training runs play it: the game started as
// main() starts it on a fresh data folder, the menu's PLAY, then the first career level from its GO steered along
// the course by the path pilot (the run's HUD, its counters and its windows laid out and updated every frame). The
// pilot's own steering search is left out of the timing. The realTime counter is how many times faster than the
// 60 Hz clock the game runs.
#include "bench/app/GameBench.h"

namespace {

using namespace vexabench;

// Six seconds of the run: the pilot takes about eight and a half to finish level 1, and what comes after (the finish
// and its windows) is not a level frame. A run that ends inside the timed frames fails the benchmark.
constexpr int RUN_FRAMES = 6 * 60;

void BM_HeadlessCareerLevelFrame(benchmark::State& state) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Headless);
    if (game == nullptr || RunToMenu(*game) < 0) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    Vexa::careertest::PathPilot pilot;
    if (!StartCareerRun(state, *game, pilot)) {
        return;
    }
    int steered = 0;
    bool ended = false;
    for (auto _ : state) {
        state.PauseTiming(); // the pilot's search for its swipe is the harness's, not the game's
        ended = ended || !CareerRunning();
        steered += Steer(pilot) ? 1 : 0;
        state.ResumeTiming();
        game->RunFrame();
    }
    if (ended || !CareerRunning()) {
        state.SkipWithError("the run ended inside the timed frames");
    }
    state.counters["steeredFrames"] = steered;
    state.counters["stillRunning"] = CareerRunning() ? 1 : 0;
    state.counters["realTime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_SECONDS, benchmark::Counter::kIsRate);
    game->Finish();
}
BENCHMARK(BM_HeadlessCareerLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(RUN_FRAMES);

} // namespace
