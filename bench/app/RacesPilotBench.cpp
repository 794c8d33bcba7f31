// The races as a person who plays well has them: the human-like pilot (tests/e2e/HumanPilot.h: drags only, 0.3 s
// apart, 0.15 s reaction, 10% chance on every drag) races the player's ball in the races mode, started as main()
// starts the game and entered through the home screen and the lobby (tests/e2e/PilotedRace.h), on the scored
// three-segment races. RACES races per condition with fixed seeds (the windows of segments in turn), at the three
// handicaps the mode derives from the player's last race: a new player (0.5), after a win (0), after a last place
// (1). Counters (shares of the races, places 1-9): top3_new, mean_place_new, wins_new, top3_after_win,
// top3_after_last, first_after_last, and opponents_finished (share of the opponents that reached the finish, in
// every race); a table gives the places per condition, the opponents' and the pilot's mean speeds.
// One iteration (a few minutes); VEXA_RACES_PILOT_RACES=N races N per condition instead, and
// VEXA_RACES_PILOT_SPEEDS=STRAIGHT,BEND sets the pilot's cruising speeds (m/s).
#include "tests/e2e/PilotedRace.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int RACES = 20;

struct Condition {
    const char* name;
    const char* key;
    std::vector<float> lastRaceScores;
};

struct Tally {
    std::array<int, 10> places{};
    std::string byRace; ///< The place of each race in turn ("-": unfinished).
    int races = 0;
    int unfinished = 0;
    int opponents = 0;
    int opponentsFinished = 0;
    double opponentSpeed = 0.0;
    double playerSpeed = 0.0;
    float handicap = 0.0f;
    double Share(int from, int to) const {
        int n = 0;
        for (int p = from; p <= to; ++p) {
            n += places[static_cast<size_t>(p)];
        }
        return races > 0 ? static_cast<double>(n) / races : 0.0;
    }
    double MeanPlace() const {
        double sum = 0.0;
        int n = 0;
        for (int p = 1; p <= 9; ++p) {
            sum += p * places[static_cast<size_t>(p)];
            n += places[static_cast<size_t>(p)];
        }
        return n > 0 ? sum / n : 0.0;
    }
};

void BM_HumanLikePilotRaces(benchmark::State& state) {
    const e2e::PilotedRaceFolder folder;
    if (!folder.Ready()) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    int races = RACES;
    if (const char* n = std::getenv("VEXA_RACES_PILOT_RACES")) {
        races = std::max(1, std::atoi(n));
    }
    float straight = e2e::PilotedRaceSetup{}.straightSpeed, bend = e2e::PilotedRaceSetup{}.bendSpeed;
    if (const char* speeds = std::getenv("VEXA_RACES_PILOT_SPEEDS")) {
        std::sscanf(speeds, "%f,%f", &straight, &bend);
    }
    const std::array<Condition, 3> conditions{{
        {"new player", "new", {}},
        {"after a win", "after_win", {1.0f}},
        {"after a last place", "after_last", {0.0f}},
    }};
    std::array<Tally, 3> tallies;
    for (auto _ : state) {
        for (size_t c = 0; c < conditions.size(); ++c) {
            tallies[c] = {};
            for (int race = 0; race < races; ++race) {
                e2e::PilotedRaceSetup setup;
                setup.lastRaceScores = conditions[c].lastRaceScores;
                setup.racesPlayed = race;
                setup.seed = 4001u + static_cast<unsigned>(race) * 7u;
                setup.straightSpeed = straight;
                setup.bendSpeed = bend;
                const e2e::PilotedRaceResult r = e2e::RunPilotedRace(folder, setup);
                if (!r.started) {
                    state.SkipWithError(("race " + std::to_string(race) + " did not start").c_str());
                    return;
                }
                Tally& t = tallies[c];
                ++t.races;
                // An unfinished race counts as the last place.
                ++t.places[static_cast<size_t>(r.finished ? std::clamp(r.place, 1, 9) : 9)];
                t.unfinished += r.finished ? 0 : 1;
                t.byRace += (t.byRace.empty() ? "" : " ") + (r.finished ? std::to_string(r.place) : std::string("-"));
                t.opponents += r.opponents;
                t.opponentsFinished += r.opponentsFinished;
                t.opponentSpeed += r.opponentsMeanSpeed;
                t.playerSpeed += r.playerMeanSpeed;
                t.handicap = r.handicap;
            }
        }
    }
    std::printf("| condition | handicap | races | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | mean place | top 3 | pilot "
                "unfinished | opponents finished | opponents' mean speed (m/s) | pilot's mean speed (m/s) |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    int opponents = 0, opponentsFinished = 0;
    for (size_t c = 0; c < conditions.size(); ++c) {
        const Tally& t = tallies[c];
        std::printf("| %s | %.2f | %d |", conditions[c].name, t.handicap, t.races);
        for (int p = 1; p <= 9; ++p) {
            std::printf(" %d |", t.places[static_cast<size_t>(p)]);
        }
        std::printf(" %.2f | %.2f | %d | %.1f%% | %.1f | %.1f |\n", t.MeanPlace(), t.Share(1, 3), t.unfinished,
                    t.opponents > 0 ? 100.0 * t.opponentsFinished / t.opponents : 0.0,
                    t.races > 0 ? t.opponentSpeed / t.races : 0.0, t.races > 0 ? t.playerSpeed / t.races : 0.0);
        opponents += t.opponents;
        opponentsFinished += t.opponentsFinished;
    }
    for (size_t c = 0; c < conditions.size(); ++c) {
        std::printf("places race by race, %s: %s\n", conditions[c].name, tallies[c].byRace.c_str());
    }
    state.counters["top3_new"] = tallies[0].Share(1, 3);
    state.counters["mean_place_new"] = tallies[0].MeanPlace();
    state.counters["wins_new"] = tallies[0].Share(1, 1);
    state.counters["top3_after_win"] = tallies[1].Share(1, 3);
    state.counters["top3_after_last"] = tallies[2].Share(1, 3);
    state.counters["first_after_last"] = tallies[2].Share(1, 1);
    state.counters["opponents_finished"] = opponents > 0 ? static_cast<double>(opponentsFinished) / opponents : 0.0;
}
BENCHMARK(BM_HumanLikePilotRaces)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
