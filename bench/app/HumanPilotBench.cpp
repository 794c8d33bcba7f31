// Career levels 1-20 played by the human-like pilot (tests/e2e/HumanPilot.h), which sees only the screen and steers
// only with drags through the input script: for each level, three runs with fixed seeds, each on a fresh copy of a
// player's data folder whose record has just unlocked the level, started as main() starts the game, through the
// menu's PLAY. A run ends at the finish gate, or unfinished after RUN_SECONDS of play or MOST_FALLS falls.
// Counters: finished_1_10 and finished_11_20, the share of runs that reached the gate; falls_1_10, falls per run on
// levels 1-10; levels_never_finished, the levels no run finished; every level's runs finished, falls and drags per
// run are printed as a table. One iteration (about twenty seconds on a 15-core machine);
// VEXA_PILOT_LEVELS=FIRST-LAST plays only those levels (to share the levels among processes while tuning).
#include "bench/app/GameBench.h"
#include "tests/e2e/HumanPilot.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"
#include "flow/StateGameBase.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vexabench;

constexpr int LEVELS = 20;
constexpr int RUNS = 3;
constexpr float RUN_SECONDS = 150.0f;
constexpr int MOST_FALLS = 12;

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
std::optional<RunResult> PlayRun(const vexatest::TempDir& templateFolder, int level, unsigned seed) {
    vexatest::TempDir folder;
    if (!SeedRun(templateFolder, folder, level)) {
        return std::nullopt;
    }
    std::unique_ptr<Vexa::GameLaunch> game = StartGame(folder, Display::Headless);
    if (game == nullptr || RunToMenu(*game) < 0) {
        return std::nullopt;
    }
    e2e::HumanPilot pilot(seed);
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
    std::vector<std::vector<RunResult>> results(LEVELS + 1);
    for (auto _ : state) {
        for (int level = std::max(1, first); level <= std::min(LEVELS, last); ++level) {
            results[static_cast<size_t>(level)].clear();
            for (int run = 0; run < RUNS; ++run) {
                const std::optional<RunResult> result =
                    PlayRun(templateFolder, level, static_cast<unsigned>(1000 * level + run + 1));
                if (!result) {
                    state.SkipWithError(("career level " + std::to_string(level) + " did not start").c_str());
                    return;
                }
                results[static_cast<size_t>(level)].push_back(*result);
            }
        }
    }
    double finishedLow = 0, finishedHigh = 0, fallsLow = 0, neverFinished = 0;
    std::printf("level  finished  falls  drags  seconds to the gate\n");
    for (int level = std::max(1, first); level <= std::min(LEVELS, last); ++level) {
        int finished = 0, falls = 0, drags = 0;
        std::string seconds;
        for (const RunResult& r : results[static_cast<size_t>(level)]) {
            finished += r.finished ? 1 : 0;
            falls += r.falls;
            drags += r.drags;
            seconds += (seconds.empty() ? "" : " ") + (r.finished ? std::to_string(static_cast<int>(r.seconds)) : "-");
        }
        std::printf("%5d  %6d/%d  %5d  %5d  %s\n", level, finished, RUNS, falls, drags / RUNS, seconds.c_str());
        (level <= 10 ? finishedLow : finishedHigh) += finished;
        neverFinished += finished == 0 ? 1 : 0;
        if (level <= 10) {
            fallsLow += falls;
        }
    }
    state.counters["finished_1_10"] = finishedLow / (10.0 * RUNS);
    state.counters["finished_11_20"] = finishedHigh / (10.0 * RUNS);
    state.counters["falls_1_10"] = fallsLow / (10.0 * RUNS);
    state.counters["levels_never_finished"] = neverFinished;
}
BENCHMARK(BM_HumanLikePilotCareer)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
