#pragma once
// What the game benchmarks share: the game started as main() starts it on a fresh data folder (headless, offscreen
// or in a window), its top-level state, the run to the menu, the career run started from the menu's PLAY with the
// path pilot steering, and the start-to-menu timing loop.

#include "app/GameLaunch.h"
#include "core/StateMachine.h"
#include "engine/scene/GameObject.h"
#include "flow/MainController.h"
#include "flow/StateGame.h"
#include "flow/StateMenu.h"
#include "tests/flow/career/PathPilot.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace vexabench {

constexpr int FRAME_LIMIT = 60 * 60; // a minute of game time: far more than any start needs
constexpr double FRAME_SECONDS = 1.0 / 60.0;

enum class Display { Headless, Offscreen, Window };

inline Vexa::MainController* Entry() {
    engine::GameObject* object = engine::GameObject::Find("MainController");
    return object != nullptr ? object->GetComponent<Vexa::MainController>() : nullptr;
}

inline bool InState(Vexa::StateId id) {
    const Vexa::MainController* entry = Entry();
    return entry != nullptr && entry->GetStateMachine() != nullptr && entry->GetStateMachine()->IsCurrent(id);
}

inline Vexa::StateGame* Career() {
    return Entry()->GetStateMachine()->GetState<Vexa::StateGame>(Vexa::StateId::Game);
}

/// The career run is under way (started and not yet finished).
inline bool CareerRunning() {
    return InState(Vexa::StateId::Game) && Career()->gameState == Vexa::StateGameBase::GameState::runInProgress;
}

/// The game started on the folder; null when it did not start. A window needs a display.
inline std::unique_ptr<Vexa::GameLaunch> StartGame(const vexatest::TempDir& folder, Display display) {
    if (display == Display::Window && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return nullptr;
    }
    Vexa::LaunchOptions options;
    options.headless = display == Display::Headless;
    options.offscreen = display == Display::Offscreen;
    options.dataDir = folder.Path().string();
    options.seed = 1;
    int exitCode = 0;
    return Vexa::GameLaunch::Start(options, &exitCode);
}

/// Runs the game to the menu; the frames it took, or -1 when it did not get there.
inline int RunToMenu(Vexa::GameLaunch& game) {
    for (int frame = 1; frame <= FRAME_LIMIT; ++frame) {
        game.RunFrame();
        if (InState(Vexa::StateId::Menu)) {
            return frame;
        }
    }
    return -1;
}

/// Steers career level 1 with the path pilot; true for a frame it pushed the ball.
inline bool Steer(Vexa::careertest::PathPilot& pilot) {
    Vexa::Gameplay* ball = Vexa::Gameplay::Instance();
    return ball != nullptr && InState(Vexa::StateId::Game) && Career()->currentLevel() != nullptr &&
           pilot.Steer(*ball, *Career()->currentLevel());
}

/// From the menu: PLAY (pressed again while a menu pop-up takes the press), then the pilot's first push starts the
/// run. True once the run is under way; false, with the benchmark skipped and the game finished, when it never was.
inline bool StartCareerRun(benchmark::State& state, Vexa::GameLaunch& game, Vexa::careertest::PathPilot& pilot) {
    for (int i = 0; i < FRAME_LIMIT && !CareerRunning(); ++i) {
        if (InState(Vexa::StateId::Menu) && i % 60 == 0) {
            Entry()->GetStateMachine()->GetState<Vexa::StateMenu>(Vexa::StateId::Menu)->OnButtonStart();
        }
        Steer(pilot);
        game.RunFrame();
    }
    if (!CareerRunning()) {
        state.SkipWithError("the career run did not start");
        game.Finish();
        return false;
    }
    return true;
}

/// Times launches to the menu, each on a fresh data folder; "frames" is how many frames the last one took.
inline void StartToMenu(benchmark::State& state, Display display) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<vexatest::TempDir>();
        state.ResumeTiming();
        std::unique_ptr<Vexa::GameLaunch> game = StartGame(*folder, display);
        frames = game ? RunToMenu(*game) : -1;
        state.PauseTiming();
        if (frames < 0) {
            state.SkipWithError(game ? "the game did not reach the menu"
                                     : "the game did not start (a window needs a display: run under Xvfb)");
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

} // namespace vexabench
