// The game in a real window (run under a display, e.g. Xvfb at 1280x720; skipped without one), as a player starts
// it: the wall time from launch to the menu, and the peak resident memory at the menu and in the first career level
// in play. A window paces itself to 60 Hz on the system clock, so the start's time holds the loading steps' own
// waits as well as their work; "frames" is how many frames it took.
//
// Peak memory is the process's high-water mark: run each memory benchmark alone (--benchmark_filter) so nothing
// before it raised the mark, e.g.
//     xvfb-run -s "-screen 0 1280x720x24" build/release/bench/bench_app --benchmark_filter=BM_WindowedCareerPeak

#include "app/GameLaunch.h"
#include "core/StateMachine.h"
#include "engine/scene/GameObject.h"
#include "flow/MainController.h"
#include "flow/StateGame.h"
#include "flow/StateMenu.h"
#include "tests/flow/career/PathPilot.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int FRAME_LIMIT = 60 * 60;

using GS = Vexa::StateGameBase::GameState;

Vexa::MainController* Entry() {
    engine::GameObject* object = engine::GameObject::Find("MainController");
    return object != nullptr ? object->GetComponent<Vexa::MainController>() : nullptr;
}

bool InState(Vexa::StateId id) {
    const Vexa::MainController* entry = Entry();
    return entry != nullptr && entry->GetStateMachine() != nullptr && entry->GetStateMachine()->IsCurrent(id);
}

Vexa::StateGame* Career() {
    return Entry()->GetStateMachine()->GetState<Vexa::StateGame>(Vexa::StateId::Game);
}

/// Peak resident memory of this process so far, megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kilobytes on Linux
}

/// The game started in a window on a fresh data folder; null (and the benchmark skipped) without a display.
std::unique_ptr<Vexa::GameLaunch> StartWindowed(benchmark::State& state, const vexatest::TempDir& folder) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under Xvfb");
        return nullptr;
    }
    Vexa::LaunchOptions options;
    options.dataDir = folder.Path().string();
    options.seed = 1;
    int exitCode = 0;
    auto game = Vexa::GameLaunch::Start(options, &exitCode);
    if (!game) {
        state.SkipWithError("the game did not start in a window");
    }
    return game;
}

/// Frames to the menu, or -1 when it did not get there.
int RunToMenu(Vexa::GameLaunch& game) {
    for (int frame = 1; frame <= FRAME_LIMIT; ++frame) {
        game.RunFrame();
        if (InState(Vexa::StateId::Menu)) {
            return frame;
        }
    }
    return -1;
}

void BM_WindowedStartToMenu(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<vexatest::TempDir>();
        state.ResumeTiming();
        auto game = StartWindowed(state, *folder);
        if (!game) {
            break;
        }
        frames = RunToMenu(*game);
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
}
BENCHMARK(BM_WindowedStartToMenu)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WindowedMenuPeakMemory(benchmark::State& state) {
    vexatest::TempDir folder;
    auto game = StartWindowed(state, folder);
    if (!game) {
        return;
    }
    if (RunToMenu(*game) < 0) {
        state.SkipWithError("the game did not reach the menu");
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
    auto game = StartWindowed(state, folder);
    if (!game) {
        return;
    }
    if (RunToMenu(*game) < 0) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    // PLAY (pressed again while a menu pop-up takes the press), then the path pilot's first push starts the run.
    Vexa::careertest::PathPilot pilot;
    const auto steer = [&] {
        Vexa::Gameplay* ball = Vexa::Gameplay::Instance();
        if (ball != nullptr && InState(Vexa::StateId::Game) && Career()->currentLevel() != nullptr) {
            (void)pilot.Steer(*ball, *Career()->currentLevel());
        }
    };
    const auto running = [] { return InState(Vexa::StateId::Game) && Career()->gameState == GS::runInProgress; };
    for (int i = 0; i < FRAME_LIMIT && !running(); ++i) {
        if (InState(Vexa::StateId::Menu) && i % 60 == 0) {
            Entry()->GetStateMachine()->GetState<Vexa::StateMenu>(Vexa::StateId::Menu)->OnButtonStart();
        }
        steer();
        game->RunFrame();
    }
    if (!running()) {
        state.SkipWithError("the career run did not start");
        game->Finish();
        return;
    }
    for (auto _ : state) {
        steer();
        game->RunFrame();
    }
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["stillRunning"] = running() ? 1 : 0;
    game->Finish();
}
BENCHMARK(BM_WindowedCareerPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

} // namespace
