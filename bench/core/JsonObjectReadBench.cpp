// Cost of reading one JSON object of very many names, as a settings file or a stored record may hold them, into a
// record that knows one of the names (the rest are ignored, but parsed and placed in the document). Reading is
// linear in the text, so ten times the names take about ten times as long (at most 15 times, with the caches).

#include "core/UserInventory.h"

#include "engine/serial/Serial.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// An object of `count` distinct names ("k0", "k1" ...) holding small integers, with the record's "levelID" last.
std::string ObjectOfManyNames(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i % 100) + ",";
    }
    return text + "\"levelID\":7}";
}

void BM_ReadObjectOfManyNamesIntoARecord(benchmark::State& state) {
    const std::string text = ObjectOfManyNames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Vexa::UserLevelData record;
        if (!engine::Serial::FromJson(text, record) || record.levelID != 7) {
            state.SkipWithError("the object did not read");
            return;
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(BM_ReadObjectOfManyNamesIntoARecord)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
