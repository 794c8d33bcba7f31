// The game in a real window (run under a display, e.g. Xvfb at 1280x720; skipped without one), as a player starts
// it, and the same menu offscreen: the wall time from launch to the menu, and the peak resident memory at the menu and
// in the first career level in play. A window paces itself to 60 Hz on the system clock, so the start's time holds the
// loading steps' own waits as well as their work; "frames" is how many frames it took.
//
// BM_WindowedLaunchToMenu starts the game's own executable, a new process each time, and stops the clock when it
// reports the menu: the player's start, process loading and the services' first start-up (with their waits)
// included. Its floor is what the loading steps' own pacing takes (their frames at 60 Hz, counted in a headless
// start); overFloorMs is the median launch less that floor. Its two rows differ in the driver's shader cache:
// cold:0 launches with a cache one untimed launch has filled (a player's later starts), cold:1 with an empty one
// each time (the first start after installing), each in a folder of the benchmark's own (MESA_SHADER_CACHE_DIR).
// BM_WindowedStartToMenu runs the start inside this process: only its first launch is cold, so it runs once.
//
// Peak memory is the process's high-water mark: run each memory benchmark alone (--benchmark_filter) so nothing
// before it raised the mark, e.g.
//     xvfb-run -s "-screen 0 1280x720x24" build/release/bench/bench_app --benchmark_filter=BM_WindowedCareerPeak

#include "bench/app/GameBench.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
BENCHMARK(BM_WindowedStartToMenu)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

/// Seconds from starting `vexa` on a fresh data folder, with the driver's shader cache in shaderCache, until it logs
/// that loading finished; negative when it ended or failed first. The process is stopped then.
double LaunchToMenuSeconds(const vexatest::TempDir& folder, const std::string& shaderCache) {
    int out[2];
    if (pipe(out) != 0) {
        return -1.0;
    }
    const std::string dataDir = folder.Path().string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        execl(VEXA_GAME_EXECUTABLE, VEXA_GAME_EXECUTABLE, "--data-dir", dataDir.c_str(), "--frames", "3600",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    double seconds = -1.0;
    if (child > 0) {
        FILE* log = fdopen(out[0], "r");
        char line[4096];
        while (log != nullptr && std::fgets(line, sizeof(line), log) != nullptr) {
            if (std::string(line).find("[StateLoading] Loading finished") != std::string::npos) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (log != nullptr) {
            std::fclose(log);
        }
    } else {
        close(out[0]);
    }
    return seconds;
}

void BM_WindowedLaunchToMenu(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("a window needs a display: run under Xvfb");
        return;
    }
    int floorFrames = 0;
    {
        vexatest::TempDir folder;
        std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Headless);
        floorFrames = game ? RunToMenu(*game) : -1;
        if (game) {
            game->Finish();
        }
    }
    const bool cold = state.range(0) != 0;
    vexatest::TempDir warmCache;
    if (!cold) {
        vexatest::TempDir folder;
        LaunchToMenuSeconds(folder, warmCache.Path().string()); // fills the cache
    }
    std::vector<double> launches;
    for (auto _ : state) {
        vexatest::TempDir folder;
        std::optional<vexatest::TempDir> coldCache;
        if (cold) {
            coldCache.emplace();
        }
        const double seconds = LaunchToMenuSeconds(folder, (cold ? *coldCache : warmCache).Path().string());
        if (seconds < 0.0) {
            state.SkipWithError("the game did not reach the menu");
            return;
        }
        state.SetIterationTime(seconds);
        launches.push_back(seconds);
    }
    std::sort(launches.begin(), launches.end());
    const double floorSeconds = floorFrames * FRAME_SECONDS;
    state.counters["minMs"] = launches.front() * 1000.0;
    state.counters["medianMs"] = launches[launches.size() / 2] * 1000.0;
    state.counters["floorMs"] = floorSeconds * 1000.0;
    state.counters["overFloorMs"] = (launches[launches.size() / 2] - floorSeconds) * 1000.0;
}
BENCHMARK(BM_WindowedLaunchToMenu)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

/// The menu's peak memory in a window or offscreen (--offscreen, as tests and screenshots draw): the offscreen
/// frame should cost no more than the window's.
void MenuPeakMemory(benchmark::State& state, Display display) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game;
    if (display == Display::Window) {
        game = WindowAtMenu(state, folder);
    } else if ((game = StartGame(folder, display)) == nullptr || RunToMenu(*game) < 0) {
        state.SkipWithError("the game did not reach the menu offscreen");
        if (game) {
            game->Finish();
        }
        return;
    }
    if (!game) {
        return;
    }
    for (auto _ : state) {
        game->RunFrame(); // the menu's pop-ups come up and it settles
    }
    state.counters["peakMB"] = PeakMegabytes();
    game->Finish();
}

void BM_WindowedMenuPeakMemory(benchmark::State& state) {
    MenuPeakMemory(state, Display::Window);
}
BENCHMARK(BM_WindowedMenuPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

void BM_OffscreenMenuPeakMemory(benchmark::State& state) {
    MenuPeakMemory(state, Display::Offscreen);
}
BENCHMARK(BM_OffscreenMenuPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

void BM_WindowedCareerPeakMemory(benchmark::State& state) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = WindowAtMenu(state, folder);
    if (!game) {
        return;
    }
    Vexa::careertest::PathPilot pilot;
    if (!StartCareerRun(state, *game, pilot)) {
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
