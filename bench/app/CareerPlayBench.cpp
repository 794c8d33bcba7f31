// A career level played headless with its whole interface, as bots and training runs play it: the game started as
// main() starts it on a fresh data folder, the menu's PLAY, then the first career level from its GO steered along
// the course by the path pilot (the run's HUD, its counters and its windows laid out and updated every frame). The
// pilot's own steering search is left out of the timing. The realTime counter is how many times faster than the
// 60 Hz clock the game runs.
#include "app/GameLaunch.h"
#include "core/StateMachine.h"
#include "engine/scene/GameObject.h"
#include "flow/MainController.h"
#include "flow/StateGame.h"
#include "flow/StateMenu.h"
#include "tests/flow/career/PathPilot.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr int RUN_FRAMES = 20 * 60; // twenty seconds of a run: level 1 is not finished by then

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

bool Running() {
    return InState(Vexa::StateId::Game) && Career()->gameState == GS::runInProgress;
}

void BM_HeadlessCareerLevelFrame(benchmark::State& state) {
    vexatest::TempDir folder;
    Vexa::LaunchOptions options;
    options.headless = true;
    options.dataDir = folder.Path().string();
    options.seed = 1;
    int exitCode = 0;
    std::unique_ptr<Vexa::GameLaunch> game = Vexa::GameLaunch::Start(options, &exitCode);
    for (int i = 0; game != nullptr && i < 3600 && !InState(Vexa::StateId::Menu); ++i) {
        game->RunFrame();
    }
    if (game == nullptr || !InState(Vexa::StateId::Menu)) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    // PLAY (pressed again while a menu pop-up takes the press), then the first push starts the run.
    Vexa::careertest::PathPilot pilot;
    int steered = 0;
    const auto steer = [&] {
        Vexa::Gameplay* ball = Vexa::Gameplay::Instance();
        if (ball != nullptr && InState(Vexa::StateId::Game) && Career()->currentLevel() != nullptr) {
            steered += pilot.Steer(*ball, *Career()->currentLevel()) ? 1 : 0;
        }
    };
    for (int i = 0; i < 1200 && !Running(); ++i) {
        if (InState(Vexa::StateId::Menu) && i % 60 == 0) {
            Entry()->GetStateMachine()->GetState<Vexa::StateMenu>(Vexa::StateId::Menu)->OnButtonStart();
        }
        steer();
        game->RunFrame();
    }
    if (!Running()) {
        state.SkipWithError("the career run did not start");
        game->Finish();
        return;
    }
    steered = 0;
    for (auto _ : state) {
        state.PauseTiming(); // the pilot's search for its swipe is the harness's, not the game's
        steer();
        state.ResumeTiming();
        game->RunFrame();
    }
    state.counters["steeredFrames"] = steered;
    state.counters["stillRunning"] = Running() ? 1 : 0;
    state.counters["realTime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_SECONDS, benchmark::Counter::kIsRate);
    game->Finish();
}
BENCHMARK(BM_HeadlessCareerLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(RUN_FRAMES);

} // namespace
