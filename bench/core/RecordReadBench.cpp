// Cost of reading the player record as a start-up does (tag check, parse, field reads, level records by id), for
// records of many levels and race levels (a tenth as many): the time per record stays flat as the count grows, since
// each level record is placed through an index rather than a search of those before it.

#include "core/Crypto.h"
#include "core/UserInventory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A record of `levels` career levels and a tenth as many race levels (at most what a record may hold).
std::string ForgedRecord(int levels) {
    std::string careers;
    std::string races;
    for (int id = 1; id <= levels; ++id) {
        const std::string separator = id > 1 ? "," : "";
        careers += separator + "{\"levelID\":" + std::to_string(id) + ",\"stars\":2,\"bestTime\":41250}";
        if (id <= levels / 10) {
            races += separator + "{\"levelID\":" + std::to_string(id) + ",\"lastResults\":[12.5,13.25]}";
        }
    }
    return Vexa::Crypto::ConvertToSecuredText("{\"version\":666,\"coins\":10,\"serializedLevelData\":[" + careers +
                                              "],\"serializedRacesLevelData\":[" + races + "]}");
}

void BM_ReadRecordOfManyLevels(benchmark::State& state) {
    if (!Vexa::Crypto::LoadSettings()) {
        state.SkipWithError("no crypto settings");
        return;
    }
    const int levels = static_cast<int>(state.range(0));
    const std::string stored = ForgedRecord(levels);
    for (auto _ : state) {
        auto record = Vexa::UserInventory::CreateInstance(stored, true);
        if (record->corrupted || record->levelData.Count() != levels) {
            state.SkipWithError("the forged record did not read");
            return;
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations() * levels);
}

BENCHMARK(BM_ReadRecordOfManyLevels)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(static_cast<int>(Vexa::UserInventory::MAX_RACE_LEVEL_RECORDS) * 10)
    ->Unit(benchmark::kMillisecond);

} // namespace
