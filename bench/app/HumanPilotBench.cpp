// Career levels 1-20 played by two human-like pilots (tests/e2e/HumanPilot.h), which see only the screen and steer
// only with drags through the input script: for each level, runs with fixed seeds, each on a fresh copy of a
// player's data folder whose record has just unlocked the level, started as main() starts the game, through the
// menu's PLAY. A run ends at the finish gate, or unfinished after RUN_SECONDS of play or MOST_FALLS falls.
// The steady pilot (the pilot's own hand, three runs a level) gives finished_1_10 and finished_11_20, the share of
// runs that reached the gate; falls_1_10, falls per run on levels 1-10; levels_never_finished, the levels no run
// finished. The clumsy pilot, nearer a first-time player (a drag every 0.5 s, 0.25 s reaction, 30 % chance on each
// drag's length and direction, eight runs a level), gives clumsy_finished_1_20, the share of its runs that reached
// the gate; clumsy_worst_level, the lowest share of any one level; clumsy_falls_1_10 and clumsy_falls_11_20, its
// falls per run on each half. Every level's runs finished, falls and drags per run are printed as a table for
// each pilot. One iteration (a few minutes on a 15-core machine); VEXA_PILOT_LEVELS=FIRST-LAST plays only those
// levels (to share the levels among processes while tuning).
#include "bench/app/GameBench.h"
#include "tests/e2e/HumanPilot.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"
#include "flow/StateGameBase.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vexabench;

constexpr int LEVELS = 20;
constexpr float RUN_SECONDS = 150.0f;
constexpr int MOST_FALLS = 12;

// A pilot's hand and how many runs it plays a level.
struct Hand {
    const char* name;
    int runs;
    float dragInterval;
    float reaction;
    float noise;
    unsigned seedBase;
};
constexpr Hand STEADY{"steady", 3, e2e::HumanPilot::DRAG_INTERVAL, e2e::HumanPilot::REACTION, e2e::HumanPilot::NOISE,
                      0};
constexpr Hand CLUMSY{"clumsy", 8, 0.5f, 0.25f, 0.3f, 500000};

struct RunResult {
    bool finished = false;
    int falls = 0;
    float seconds = 0.0f;
    int drags = 0;
};

Vexa::StateGameBase* ActiveRun() {
    Vexa::MainController* entry = Entry();
    return entry != nullptr && entry->GetStateMachine() != nullptr
               ? dynamic_cast<Vexa::StateGameBase*>(entry->GetStateMachine()->CurrentState())
               : nullptr;
}

// A player's data folder after a first launch to the menu (what a later launch finds on disk).
bool PrepareTemplate(const vexatest::TempDir& folder) {
    std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Headless);
    if (game == nullptr || RunToMenu(*game) < 0) {
        return false;
    }
    game->Finish();
    return true;
}

// The template folder copied into the run's, with the stored record's last unlocked level set and full lives.
bool SeedRun(const vexatest::TempDir& from, const vexatest::TempDir& to, int level) {
    namespace fs = std::filesystem;
    fs::copy(from.Path(), to.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto store = engine::PreferencesStore::Open((to.Path() / engine::Preferences::FILE_NAME).string());
    if (store == nullptr || !store->HasKey(Vexa::UserInventory::STORAGE_KEY)) {
        return false;
    }
    std::unique_ptr<Vexa::UserInventory> record =
        Vexa::UserInventory::CreateInstance(store->GetString(Vexa::UserInventory::STORAGE_KEY), true);
    if (record == nullptr) {
        return false;
    }
    record->SetLastUnlockedLevel(level);
    record->lives = Vexa::StateGame::MAX_LIVES;
    store->SetString(Vexa::UserInventory::STORAGE_KEY, record->ToSecuredJson());
    return store->Save();
}

// One run of the level by the pilot with the seed; none when the game did not get to the run.
std::optional<RunResult> PlayRun(const vexatest::TempDir& templateFolder, int level, const Hand& hand, unsigned seed) {
    vexatest::TempDir folder;
    if (!SeedRun(templateFolder, folder, level)) {
        return std::nullopt;
    }
    std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Headless);
    if (game == nullptr || RunToMenu(*game) < 0) {
        return std::nullopt;
    }
    e2e::HumanPilot pilot(seed);
    pilot.dragInterval = hand.dragInterval;
    pilot.reaction = hand.reaction;
    pilot.noise = hand.noise;
    const auto look = [&] {
        Vexa::StateGameBase* run = ActiveRun();
        Vexa::Level* played = run != nullptr ? run->PlayedLevel() : nullptr;
        if (Vexa::Gameplay* ball = Vexa::Gameplay::Instance(); ball != nullptr && played != nullptr) {
            pilot.Frame(*ball, *played);
        }
    };
    // PLAY (pressed again while a menu pop-up takes the press); the pilot's first drag starts the run.
    for (int i = 0; i < FRAME_LIMIT && !CareerRunning(); ++i) {
        if (InState(Vexa::StateId::Menu) && i % 60 == 0) {
            Entry()->GetStateMachine()->GetState<Vexa::StateMenu>(Vexa::StateId::Menu)->OnButtonStart();
        }
        look();
        game->RunFrame();
    }
    if (!CareerRunning() || Career()->currentLevel() == nullptr || Career()->currentLevel()->id != level) {
        game->Finish();
        return std::nullopt;
    }
    Vexa::Economy& economy = *Entry()->GetShared()->economy;
    const int deathsBefore = economy.GetDeathCount();
    RunResult result;
    const int frames = static_cast<int>(RUN_SECONDS * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        look();
        game->RunFrame();
        result.falls = economy.GetDeathCount() - deathsBefore;
        if (Career()->gameState == Vexa::StateGameBase::GameState::runFinished) {
            result.finished = true;
            result.seconds = static_cast<float>(frame) / 60.0f;
            break;
        }
        if (result.falls >= MOST_FALLS) {
            break;
        }
    }
    result.drags = pilot.Drags();
    game->Finish();
    return result;
}

// Falls per run and finished runs of one level.
struct LevelSum {
    int finished = 0;
    int falls = 0;
    int runs = 0;
};

// Prints the pilot's table and returns each level's sums.
std::vector<LevelSum> Table(const Hand& hand, const std::vector<std::vector<RunResult>>& results, int first, int last) {
    std::vector<LevelSum> sums(LEVELS + 1);
    std::printf("%s pilot\nlevel  finished  falls  drags  seconds to the gate\n", hand.name);
    for (int level = first; level <= last; ++level) {
        LevelSum& sum = sums[static_cast<size_t>(level)];
        int drags = 0;
        std::string seconds;
        for (const RunResult& r : results[static_cast<size_t>(level)]) {
            sum.finished += r.finished ? 1 : 0;
            sum.falls += r.falls;
            ++sum.runs;
            drags += r.drags;
            seconds += (seconds.empty() ? "" : " ") + (r.finished ? std::to_string(static_cast<int>(r.seconds)) : "-");
        }
        std::printf("%5d  %6d/%d  %5d  %5d  %s\n", level, sum.finished, sum.runs, sum.falls,
                    drags / std::max(1, sum.runs), seconds.c_str());
    }
    return sums;
}

void BM_HumanLikePilotCareer(benchmark::State& state) {
    vexatest::TempDir templateFolder;
    if (!PrepareTemplate(templateFolder)) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    int first = 1, last = LEVELS;
    if (const char* only = std::getenv("VEXA_PILOT_LEVELS")) {
        std::sscanf(only, "%d-%d", &first, &last);
    }
    first = std::max(1, first);
    last = std::min(LEVELS, last);
    const Hand hands[] = {STEADY, CLUMSY};
    std::vector<std::vector<RunResult>> results[2] = {std::vector<std::vector<RunResult>>(LEVELS + 1),
                                                      std::vector<std::vector<RunResult>>(LEVELS + 1)};
    for (auto _ : state) {
        for (int h = 0; h < 2; ++h) {
            const Hand& hand = hands[h];
            for (int level = first; level <= last; ++level) {
                results[h][static_cast<size_t>(level)].clear();
                for (int run = 0; run < hand.runs; ++run) {
                    const std::optional<RunResult> result = PlayRun(
                        templateFolder, level, hand, hand.seedBase + static_cast<unsigned>(1000 * level + run + 1));
                    if (!result) {
                        state.SkipWithError(("career level " + std::to_string(level) + " did not start").c_str());
                        return;
                    }
                    results[h][static_cast<size_t>(level)].push_back(*result);
                }
            }
        }
    }
    const auto share = [](double part, double whole) { return whole > 0.0 ? part / whole : 0.0; };

    const std::vector<LevelSum> steady = Table(STEADY, results[0], first, last);
    double finishedLow = 0, finishedHigh = 0, fallsLow = 0, runsLow = 0, runsHigh = 0, neverFinished = 0;
    for (int level = first; level <= last; ++level) {
        const LevelSum& sum = steady[static_cast<size_t>(level)];
        (level <= 10 ? finishedLow : finishedHigh) += sum.finished;
        (level <= 10 ? runsLow : runsHigh) += sum.runs;
        neverFinished += sum.finished == 0 ? 1 : 0;
        if (level <= 10) {
            fallsLow += sum.falls;
        }
    }
    state.counters["finished_1_10"] = share(finishedLow, runsLow);
    state.counters["finished_11_20"] = share(finishedHigh, runsHigh);
    state.counters["falls_1_10"] = share(fallsLow, runsLow);
    state.counters["levels_never_finished"] = neverFinished;

    const std::vector<LevelSum> clumsy = Table(CLUMSY, results[1], first, last);
    double finished = 0, runs = 0, worst = 1.0, falls[2] = {0, 0}, halfRuns[2] = {0, 0};
    for (int level = first; level <= last; ++level) {
        const LevelSum& sum = clumsy[static_cast<size_t>(level)];
        finished += sum.finished;
        runs += sum.runs;
        worst = std::min(worst, share(sum.finished, sum.runs));
        falls[level <= 10 ? 0 : 1] += sum.falls;
        halfRuns[level <= 10 ? 0 : 1] += sum.runs;
    }
    state.counters["clumsy_finished_1_20"] = share(finished, runs);
    state.counters["clumsy_worst_level"] = worst;
    state.counters["clumsy_falls_1_10"] = share(falls[0], halfRuns[0]);
    state.counters["clumsy_falls_11_20"] = share(falls[1], halfRuns[1]);
}
BENCHMARK(BM_HumanLikePilotCareer)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
