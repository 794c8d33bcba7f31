// A long session in one process, started as main() starts the game (headless): 200 runs back to back, each from the
// menu and back to it, played by the human-like pilot (tests/e2e/HumanPilot.h), which sees only the screen and
// steers only with drags. A run ends at its finish (the finish window's continue, as a player presses it) or is
// quit after RUN_SECONDS of play.
//
// BM_LongSessionRaces: the races lobby's RACE (ten race tickets). BM_LongSessionCareer: the menu's PLAY, the career
// going on level after level as a player's does (levels 1-200).
//
// Counters: objects_growth, the scene's objects at the menu (its return pop-ups closed) after the last run minus
// after the first, the levels the menu keeps loaded left out (what a run leaves behind; the levels differ as the career
// goes on); running_growth, the components the frames visit (levels included); rss_growth_mb, resident memory after the
// last run minus after the first (rss_growth_second_half_mb: minus after the middle run), and heap_growth_mb, the
// allocator's bytes in use (a leak grows both; freed memory kept by the allocator only the first); frame_time_ratio,
// the mean CPU of a run frame over the last 20 runs against the first 20 (a session slowing down as it goes), and in
// the career, whose last levels are not its first, frame_time_ratio_same_course, each of the last 20 against the first
// run of the same course; finished, the share of runs that reached the finish; drags_per_run, the pilot's drags in a
// run. VEXA_LONG_SESSION_RUNS=N plays N runs instead (to look into a growth, e.g. under a heap profiler).
#include "bench/app/GameBench.h"
#include "tests/e2e/HumanPilot.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"
#include "flow/StateGameBase.h"
#include "level/Level.h"
#include "races/racing/StateGameRaces.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/races/ScreenFinishRaces.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRaceLevelOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "engine/ui/Button.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <fstream>
#include <functional>
#include <numeric>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

using namespace vexabench;

constexpr int RUNS = 200;
constexpr int EDGE_RUNS = 20;

/// The session's runs: RUNS, or VEXA_LONG_SESSION_RUNS (at least 2 x EDGE_RUNS) to look into a growth quickly.
int SessionRuns() {
    const char* runs = std::getenv("VEXA_LONG_SESSION_RUNS");
    return runs != nullptr ? std::max(2 * EDGE_RUNS, std::atoi(runs)) : RUNS;
}
constexpr float RUN_SECONDS = 90.0f;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Vexa::StateGameBase* ActiveRun() {
    Vexa::MainController* entry = Entry();
    return entry != nullptr && entry->GetStateMachine() != nullptr
               ? dynamic_cast<Vexa::StateGameBase*>(entry->GetStateMachine()->CurrentState())
               : nullptr;
}

Vexa::UI* Root() {
    return Vexa::UI::From(Entry()->GetShared()->UI);
}

Vexa::StateMenu* Menu() {
    return Entry()->GetStateMachine()->GetState<Vexa::StateMenu>(Vexa::StateId::Menu);
}

/// What the menu shows after each run, and how the run's frames went.
struct RunFigures {
    int objects = 0;
    int running = 0;
    double residentMb = 0.0;
    double heapInUseMb = 0.0; // what the allocator has handed out and not had back
    double frameCpu = 0.0;    // mean CPU seconds of a frame of the run in progress
    bool finished = false;
    int drags = 0;
    int course = 0;                   // the career level whose course the run played (the catalogue's id)
    std::map<std::string, int> names; // objects by name (with their parent's), to tell what a run left behind
};

class Session {
public:
    explicit Session(Vexa::GameLaunch& game) : game(game) {}

    /// Runs frames (the pilot looking at each) until the condition holds or the frames run out.
    bool Until(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            Frame();
        }
        return condition();
    }

    /// One frame, the pilot looking first; its CPU is added to the run's when the run is in progress.
    void Frame() {
        Vexa::StateGameBase* run = ActiveRun();
        Vexa::Level* played = run != nullptr ? run->PlayedLevel() : nullptr;
        Vexa::Gameplay* ball = Vexa::Gameplay::Instance();
        if (pilot && ball != nullptr && played != nullptr) {
            pilot->Frame(*ball, *played);
        }
        const bool racing = run != nullptr && run->gameState == Vexa::StateGameBase::GameState::runInProgress;
        const double before = racing ? ProcessCpuSeconds() : 0.0;
        game.RunFrame();
        if (racing) {
            runCpu += ProcessCpuSeconds() - before;
            ++runFrames;
        }
    }

    /// Presses a window's handler once the window is up and its show transition has ended.
    bool Press(const Vexa::UIWindow* window, const std::function<void()>& handler) {
        if (window == nullptr || !window->isVisible || !handler) {
            return false;
        }
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        if (window->isVisible) {
            handler();
        }
        return true;
    }

    /// Clicks a pop-up's button (as the toolkit's click would) once its window is up and shown.
    bool PressButton(const Vexa::UIWindow* window, Vexa::UIButton* button) {
        if (window == nullptr || button == nullptr || !window->isVisible || button->button == nullptr) {
            return false;
        }
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        if (window->isVisible && button->GetGameObject()->ActiveInHierarchy()) {
            button->button->onClick.Invoke();
        }
        return true;
    }

    /// The timed chest, as a player leaves it: continue while it counts down, collect once it is ready.
    bool DismissTimedChest(Vexa::UI& ui) {
        Vexa::ScreenTimedChest* chest = ui.screenTimedChest;
        if (chest == nullptr || !chest->isVisible) {
            return false;
        }
        return chest->showingTimer ? PressButton(chest, chest->buttonContinue)
                                   : PressButton(chest, chest->buttonCollect);
    }

    /// Closes a pop-up of the menu that is up (they may also come up over the run's start); true when one was.
    bool DismissPopUp() {
        Vexa::UI* ui = Root();
        return PressButton(ui->screenOEConsent, ui->screenOEConsent->buttonContinue) ||
               PressButton(ui->screenOEReward, ui->screenOEReward->buttonContinue) ||
               PressButton(ui->screenRateUs, ui->screenRateUs->buttonClose) ||
               PressButton(ui->screenEnvironmentTry, ui->screenEnvironmentTry->buttonExit) ||
               PressButton(ui->screenRVTicketOffer, ui->screenRVTicketOffer->buttonExit) ||
               PressButton(ui->screenRaceLevelOffer, ui->screenRaceLevelOffer->buttonContinue) ||
               PressButton(ui->screenNoInternet, ui->screenNoInternet->buttonContinue) || DismissTimedChest(*ui);
    }

    /// Plays one run started by start (called at the menu); figures at the menu after it, none when the game did
    /// not get to the run or back to the menu.
    std::optional<RunFigures> Run(unsigned seed, const std::function<void()>& start,
                                  const std::function<bool()>& finished) {
        pilot.emplace(seed);
        runCpu = 0.0;
        runFrames = 0;
        const auto inProgress = [] {
            Vexa::StateGameBase* run = ActiveRun();
            return run != nullptr && run->gameState == Vexa::StateGameBase::GameState::runInProgress;
        };
        for (int attempt = 0; attempt < 5 && !inProgress(); ++attempt) {
            DismissPopUp();
            if (InState(Vexa::StateId::Menu)) {
                start();
            }
            Until(
                [&] {
                    DismissPopUp();
                    return inProgress();
                },
                120);
        }
        if (!inProgress()) {
            return std::nullopt;
        }
        RunFigures figures;
        Vexa::UI* ui = Root();
        figures.finished = Until(
            [&] {
                if (ui->screenRevive->isVisible) {
                    Press(ui->screenRevive, ui->screenRevive->OnContinue); // a fall: declined, back on track
                }
                DismissPopUp();
                return finished();
            },
            static_cast<int>(RUN_SECONDS * 60.0f));
        figures.frameCpu = runFrames > 0 ? runCpu / runFrames : 0.0;
        figures.drags = pilot->Drags();
        pilot.reset();
        if (!figures.finished) {
            if (Vexa::StateGameBase* run = ActiveRun()) {
                run->Quit();
            }
        }
        // The finish's windows, as a player continues through them, back to the menu.
        const bool atMenu = Until(
            [&] {
                if (InState(Vexa::StateId::Menu) && !ui->screenPickGame->isVisible) {
                    return true;
                }
                Press(ui->screenFinishRaces, ui->screenFinishRaces->OnContinue) ||
                    Press(ui->screenFinishNormal, ui->screenFinishNormal->OnContinue) ||
                    Press(ui->screenFinishBonus, ui->screenFinishBonus->OnContinue) ||
                    Press(ui->screenGiftProgress, ui->screenGiftProgress->OnContinue) ||
                    Press(ui->screenGifts, ui->screenGifts->OnContinue) ||
                    Press(ui->screenPickGame, ui->screenPickGame->OnContinue) ||
                    Press(ui->screenNoSpheres, ui->screenNoSpheres->OnRestart) || DismissPopUp();
                return false;
            },
            60 * 60);
        if (!atMenu) {
            return std::nullopt;
        }
        // The menu settles (the unload of what the run left); the pop-ups it raises on the return are closed as a
        // player closes them, so that every run is measured at the same menu, none of them open.
        Until(
            [this] {
                DismissPopUp();
                return false;
            },
            120);
        const engine::Scene* scene = engine::Scene::Current();
        // The levels the menu keeps loaded differ from run to run as the career goes on: what counts is the rest.
        figures.objects = scene != nullptr ? scene->ObjectCount() : 0;
        if (scene != nullptr) {
            for (const engine::GameObject* root : scene->RootObjects()) {
                if (root->GetComponent<Vexa::Level>() != nullptr) {
                    figures.objects -= static_cast<int>(root->GetComponentsInChildren<engine::Transform>(true).size());
                }
            }
        }
        figures.running = scene != nullptr ? scene->RunningComponentCount() : 0;
        figures.residentMb = ResidentMegabytes();
        figures.heapInUseMb = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
        if (scene != nullptr) {
            // By the path of parents' names with digits left out, so that the same thing made again (level 7's
            // copy now, level 12's later) counts under one name.
            for (const engine::Transform* t : scene->FindObjectsOfType<engine::Transform>(true)) {
                std::string path;
                for (const engine::Transform* at = t; at != nullptr; at = at->GetParent()) {
                    if (at->GetParent() == nullptr && at->GetGameObject()->GetComponent<Vexa::Level>() != nullptr) {
                        path.clear(); // a level's own part: not counted (see objects)
                        break;
                    }
                    std::string name = at->GetGameObject()->GetName();
                    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }),
                               name.end());
                    path = path.empty() ? name : name + "/" + path;
                }
                if (!path.empty()) {
                    ++figures.names[path];
                }
            }
        }
        return figures;
    }

private:
    Vexa::GameLaunch& game;
    std::optional<e2e::HumanPilot> pilot;
    double runCpu = 0.0;
    int runFrames = 0;
};

double MeanFrameCpu(const std::vector<RunFigures>& runs, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) {
        sum += runs[i].frameCpu;
    }
    return sum / static_cast<double>(count);
}

/// The session: before each run, prepare (at the menu) sets the record up; start leaves the menu for the run.
void LongSession(benchmark::State& state, const std::function<void(Vexa::UserInventory&, int run)>& prepare,
                 const std::function<void()>& start, const std::function<bool()>& finished, bool byCourse = false) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Headless);
    if (!game || RunToMenu(*game) < 0) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    Session session(*game);
    std::vector<RunFigures> runs;
    for (auto _ : state) {
        for (int run = 0, count = SessionRuns(); run < count; ++run) {
            Vexa::UserInventory& record = *Entry()->GetShared()->economy->Debug_GetUserInvetory();
            prepare(record, run);
            const int course = Vexa::EconomySettings::GetActualLevelID(record.GetLastUnlockedLevel());
            std::optional<RunFigures> figures = session.Run(static_cast<unsigned>(run + 1), start, finished);
            if (!figures) {
                const Vexa::IState* current = Entry()->GetStateMachine()->CurrentState();
                std::string where =
                    current != nullptr ? Vexa::StateMachine::TypeName(typeid(*current)) : std::string("no state");
                for (const Vexa::UIWindow* window : engine::Scene::Current()->FindObjectsOfType<Vexa::UIWindow>()) {
                    if (window->isVisible) {
                        where += " " + window->GetGameObject()->GetName();
                    }
                }
                state.SkipWithError(
                    ("run " + std::to_string(run + 1) + " did not start or end at the menu (in " + where + ")")
                        .c_str());
                game->Finish();
                return;
            }
            figures->course = course;
            runs.push_back(*figures);
            if (runs.size() > 2) {
                // Only the first and the latest run's names are compared: the others' would grow the heap measured.
                std::map<std::string, int>().swap(runs[runs.size() - 2].names);
            }
        }
    }
    game->Finish();
    const RunFigures& first = runs.front();
    const RunFigures& last = runs.back();
    state.counters["objects_growth"] = last.objects - first.objects;
    // The second half alone: pools that fill as later levels need more (the ball and ticket views standing on the
    // spawnpoints of the career's longer levels) do so in the first.
    state.counters["objects_growth_second_half"] = last.objects - runs[runs.size() / 2].objects;
    std::printf("run  objects  running  resident MB  heap in use MB  frame us\n");
    const auto row = [](size_t run, const RunFigures& r) {
        std::printf("%3zu  %7d  %7d  %11.1f  %14.1f  %8.1f\n", run, r.objects, r.running, r.residentMb, r.heapInUseMb,
                    r.frameCpu * 1e6);
    };
    for (size_t i = 0; i < runs.size(); i += runs.size() / 10) {
        row(i + 1, runs[i]);
    }
    row(runs.size(), last);
    state.counters["heap_growth_mb"] = last.heapInUseMb - first.heapInUseMb;
    // What changed, most grown first: the objects a run leaves behind, and (below zero) those that moved away, as
    // a pooled gate in use at the first point and free at the last.
    std::map<std::string, int> change;
    for (const auto& [name, count] : last.names) {
        change[name] += count;
    }
    for (const auto& [name, count] : first.names) {
        change[name] -= count;
    }
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [name, growth] : change) {
        if (growth != 0) {
            grown.emplace_back(growth, name);
        }
    }
    std::sort(grown.rbegin(), grown.rend());
    // By what they belong to, then every name: the scene root's object (a pool's parent, a singleton), or under
    // the interface the window ("UI/Screens/ScreenGifts").
    std::map<std::string, int> byOwner;
    for (const auto& [growth, name] : grown) {
        const int names = name.rfind("UI/", 0) == 0 ? 3 : 1;
        size_t cut = 0;
        for (int part = 0; part < names && cut != std::string::npos; ++part) {
            cut = name.find('/', part == 0 ? 0 : cut + 1);
        }
        byOwner[name.substr(0, cut)] += growth;
    }
    for (const auto& [owner, growth] : byOwner) {
        if (growth != 0) {
            std::printf("grown under %s: %d\n", owner.c_str(), growth);
        }
    }
    for (const auto& [growth, name] : grown) {
        std::printf("grown by %d: %s\n", growth, name.c_str());
    }
    state.counters["running_growth"] = last.running - first.running;
    state.counters["rss_growth_mb"] = last.residentMb - first.residentMb;
    state.counters["rss_growth_second_half_mb"] = last.residentMb - runs[runs.size() / 2].residentMb;
    state.counters["frame_time_ratio"] =
        MeanFrameCpu(runs, runs.size() - EDGE_RUNS, EDGE_RUNS) / MeanFrameCpu(runs, 0, EDGE_RUNS);
    state.counters["first_frame_us"] = MeanFrameCpu(runs, 0, EDGE_RUNS) * 1e6;
    if (byCourse) {
        // Like for like: each of the last 20 runs against the first run of the same course (the career's ids past
        // its catalogue play its levels 37-84 again), so what differs is how long the session has gone on.
        std::map<int, double> firstOnCourse;
        double ratios = 0.0;
        int compared = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto [it, first] = firstOnCourse.emplace(runs[i].course, runs[i].frameCpu);
            if (!first && i + EDGE_RUNS >= runs.size() && it->second > 0.0) {
                ratios += runs[i].frameCpu / it->second;
                ++compared;
            }
        }
        if (compared > 0) {
            state.counters["frame_time_ratio_same_course"] = ratios / compared;
        }
    }
    state.counters["finished"] =
        std::accumulate(runs.begin(), runs.end(), 0.0, [](double n, const RunFigures& r) { return n + r.finished; }) /
        static_cast<double>(runs.size());
    state.counters["objects_first"] = first.objects;
    state.counters["drags_per_run"] =
        std::accumulate(runs.begin(), runs.end(), 0.0, [](double n, const RunFigures& r) { return n + r.drags; }) /
        static_cast<double>(runs.size());
}

bool RunFinished() {
    Vexa::StateGameBase* run = ActiveRun();
    return run != nullptr && run->gameState == Vexa::StateGameBase::GameState::runFinished;
}

void BM_LongSessionRaces(benchmark::State& state) {
    LongSession(
        state,
        [](Vexa::UserInventory& record, int) {
            if (record.GetLastUnlockedLevel() < 15) {
                record.SetLastUnlockedLevel(15); // the races open at level 15
            }
            record.tickets = std::max(record.tickets, 100);
        },
        [] {
            Menu()->ScreenHome_OnRaces();
            Menu()->StartRaces_OnRace();
        },
        RunFinished);
}
BENCHMARK(BM_LongSessionRaces)->Unit(benchmark::kSecond)->Iterations(1);

void BM_LongSessionCareer(benchmark::State& state) {
    LongSession(
        state, [](Vexa::UserInventory& record, int) { record.lives = Vexa::StateGame::MAX_LIVES; },
        [] { Menu()->OnButtonStart(); }, RunFinished, true);
}
BENCHMARK(BM_LongSessionCareer)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
