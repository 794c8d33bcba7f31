// The game started as main() starts it (GameLaunch), on a fresh data folder, run to the menu: the CPU the loading
// steps cost, headless and with software-GL drawing, and a headless menu frame once the menu is up. The loading
// sequence's own pacing (one step a frame, the consent step's wait) is counted in frames of the fixed 60 Hz clock
// and reported beside the time, so the work inside the steps reads apart from the waits.

#include "app/GameLaunch.h"
#include "engine/scene/GameObject.h"
#include "flow/MainController.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int FRAME_LIMIT = 60 * 60; // a minute of game time: far more than any start needs
constexpr double FRAME_SECONDS = 1.0 / 60.0;

bool InMenu() {
    engine::GameObject* object = engine::GameObject::Find("MainController");
    const Vexa::MainController* entry = object ? object->GetComponent<Vexa::MainController>() : nullptr;
    return entry != nullptr && entry->CurrentStateName() == "StateMenu";
}

/// Starts the game and runs it to the menu; the frames it took, or -1 when it did not start or get there.
int RunToMenu(std::unique_ptr<Vexa::GameLaunch>& game, const vexatest::TempDir& folder, bool offscreen) {
    Vexa::LaunchOptions options;
    options.headless = !offscreen;
    options.offscreen = offscreen;
    options.dataDir = folder.Path().string();
    options.seed = 1;
    int exitCode = 0;
    game = Vexa::GameLaunch::Start(options, &exitCode);
    if (!game) {
        return -1;
    }
    for (int frame = 1; frame <= FRAME_LIMIT; ++frame) {
        game->RunFrame();
        if (InMenu()) {
            return frame;
        }
    }
    return -1;
}

void StartToMenu(benchmark::State& state, bool offscreen) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<vexatest::TempDir>();
        std::unique_ptr<Vexa::GameLaunch> game;
        state.ResumeTiming();
        frames = RunToMenu(game, *folder, offscreen);
        state.PauseTiming();
        if (frames < 0) {
            state.SkipWithError("the game did not reach the menu");
            break;
        }
        game->Finish();
        game.reset();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["pacingSeconds"] = frames * FRAME_SECONDS; // the floor the loading steps' pacing sets
}

void BM_StartToMenuHeadless(benchmark::State& state) {
    StartToMenu(state, false);
}
BENCHMARK(BM_StartToMenuHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartToMenuOffscreen(benchmark::State& state) {
    StartToMenu(state, true);
}
BENCHMARK(BM_StartToMenuOffscreen)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One headless frame of the menu with its interface; realTime is how many times faster than the 60 Hz clock.
void BM_HeadlessMenuFrame(benchmark::State& state) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game;
    if (RunToMenu(game, folder, false) < 0) {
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
