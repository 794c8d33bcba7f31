// One frame of a race in progress, headless: the game started as main() starts it (loading, menu, the races
// lobby's race with ten tickets), then the nine balls on the joined course (the player's ball steered along the
// course by the path pilot, the eight opponents by their agents), the standings, the progress display and the
// interface, frame after frame. A race that ends (the player's finish, its window, the way back to the menu) is
// followed by the next one outside the timing. Where the game ships no race segments, stand-in segments of the
// tests' shape serve.
#include "app/GameLaunch.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "engine/scene/GameObject.h"
#include "flow/MainController.h"
#include "flow/StateMenu.h"
#include "races/racing/MediatorGameFinishRaces.h"
#include "races/racing/StateGameRaces.h"
#include "tests/flow/career/PathPilot.h"
#include "tests/races/racing/RaceSegments.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using GS = Vexa::StateGameBase::GameState;

class RaceGame {
public:
    RaceGame() {
        folder = std::filesystem::temp_directory_path() / ("vexa-bench-races-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        Vexa::LaunchOptions options;
        options.headless = true;
        options.dataDir = folder.string();
        options.seed = 1;
        int code = 0;
        game = Vexa::GameLaunch::Start(options, &code);
        Vexa::racestest::ServeRaceSegments();
        for (int i = 0; game != nullptr && i < 3600 && !InMenu(); ++i) {
            game->RunFrame();
        }
    }
    ~RaceGame() {
        if (game) {
            game->Finish();
            game.reset();
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    bool Ready() const { return game != nullptr && InMenu(); }
    Vexa::StateGameRaces* Races() const {
        return Entry()->GetStateMachine()->GetState<Vexa::StateGameRaces>(Vexa::StateId::GameRaces);
    }
    bool Racing() const {
        return Entry()->GetStateMachine()->IsCurrent(Vexa::StateId::GameRaces) &&
               Races()->gameState == GS::runInProgress;
    }

    /// From the menu through the lobby to "GO!"; false when no race started.
    bool StartRace() {
        for (int i = 0; i < 1200 && !InMenu(); ++i) {
            game->RunFrame(); // the last race's finish window and the way back
        }
        Vexa::SharedData& shared = *Entry()->GetShared();
        auto* menu = Entry()->GetStateMachine()->GetState<Vexa::StateMenu>(Vexa::StateId::Menu);
        shared.economy->AddTickets(Vexa::StateMenu::RACE_TICKETS_COST, 0);
        menu->ScreenHome_OnRaces();
        menu->StartRaces_OnRace();
        for (int i = 0; i < 900 && !Racing(); ++i) {
            game->RunFrame();
        }
        if (Racing()) {
            Vexa::racestest::GivePilotAPath(*Races()->currentLevel.Get());
        }
        return Racing();
    }

    /// One frame with the player's ball steered along the course.
    void Frame() {
        if (Vexa::Gameplay* ball = Vexa::Gameplay::Instance(); ball != nullptr && Races()->currentLevel) {
            pilot.Steer(*ball, *Races()->currentLevel.Get());
        }
        game->RunFrame();
    }

    /// Presses continue on the finish window once it offers it, so the race leads back to the menu.
    void LeaveFinish() {
        for (int i = 0; i < 900 && !InMenu(); ++i) {
            if (Vexa::MediatorGameFinishRaces* finish = Races()->FinishRaces();
                finish != nullptr && finish->resultReady) {
                finish->ScreenFinish_OnContinue();
            }
            game->RunFrame();
        }
    }

private:
    Vexa::MainController* Entry() const {
        engine::GameObject* object = engine::GameObject::Find("MainController");
        return object != nullptr ? object->GetComponent<Vexa::MainController>() : nullptr;
    }
    bool InMenu() const {
        const Vexa::MainController* entry = Entry();
        return entry != nullptr && entry->GetStateMachine() != nullptr &&
               entry->GetStateMachine()->IsCurrent(Vexa::StateId::Menu);
    }

    std::filesystem::path folder;
    std::unique_ptr<Vexa::GameLaunch> game;
    Vexa::careertest::PathPilot pilot;
};

void BM_RaceFrame(benchmark::State& state) {
    RaceGame race;
    if (!race.Ready() || !race.StartRace()) {
        state.SkipWithError("no race started");
        return;
    }
    int races = 1;
    for (auto _ : state) {
        if (!race.Racing()) {
            state.PauseTiming();
            race.LeaveFinish();
            const bool started = race.StartRace();
            ++races;
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the next race did not start");
                break;
            }
        }
        race.Frame();
    }
    state.counters["races"] = races;
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

} // namespace
