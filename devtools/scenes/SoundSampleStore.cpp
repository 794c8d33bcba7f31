/*
 * Keeps acceleration samples as JSON and turns them into graph lines. On Start,
 * VariationHistoryTest loads the record through the saver, BuildGraph computes four series from
 * it, and graphAccelerationData makes a line object for each series that has at least two points.
 * BuildGraph creates no objects and resets its running totals on each call, so the same samples
 * and curve give the same series again.
 */
#include "devtools/scenes/SoundSampleStore.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Vexa {

namespace {

constexpr const char* SAMPLES_KEY = "accelerationSamplesList";
constexpr std::uint64_t MAX_FILE_BYTES = 1u << 20; ///< The stored samples take a few kilobytes.
constexpr int HISTORY_FRAMES = 10;                 ///< Frames the smoothed series averages over.
constexpr float GRAPH_SCALE = 100.0f;

// The division is done in integers before the conversion, so x takes whole values in uneven steps:
// i = 0, 1, 2, 3 give 0, 1, 3, 5.
float X(int i) {
    return static_cast<float>((100 * i) / 60);
}

} // namespace

bool PersistendSoundSampleSaver::SaveSoundTestData(const SoundTestData& data) {
    nlohmann::ordered_json json;
    json[SAMPLES_KEY] = data.accelerationSamples;
    if (!engine::Files::PersistentData().WriteText(fileName, json.dump())) {
        engine::Log::Error("[PersistendSoundSampleSaver] Could not write ", fileName);
        return false;
    }
    return true;
}

std::shared_ptr<SoundTestData> PersistendSoundSampleSaver::LoadSoundTestData() {
    auto record = std::make_shared<SoundTestData>();
    const std::optional<std::string> text = engine::Files::PersistentData().ReadText(fileName, MAX_FILE_BYTES);
    if (!text) {
        return record;
    }
    // The last argument turns parse exceptions off. Broken text then yields a discarded value,
    // which is not an object, and so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    const auto it = json.is_object() ? json.find(SAMPLES_KEY) : json.end();
    // One entry that is not a number rejects the whole list, so no partly read record is returned.
    // An empty array passes and gives an empty record without a warning.
    if (it == json.end() || !it->is_array() ||
        !std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        engine::Log::Warning("[PersistendSoundSampleSaver] ", fileName, " is damaged; starting with no samples");
        return record;
    }
    for (const nlohmann::json& v : *it) {
        record->accelerationSamples.push_back(v.get<float>());
    }
    return record;
}

void VariationHistoryTest::Start() {
    soundTestData = PersistendSoundSampleSaver::LoadSoundTestData();
    graphAccelerationData();
}

std::vector<GraphSeries> VariationHistoryTest::BuildGraph() {
    const std::vector<float> samples = soundTestData ? soundTestData->accelerationSamples : std::vector<float>{};
    const int count = static_cast<int>(samples.size());
    GraphSeries axis{engine::Color(0, 0, 1, 1), {{0, 0, 0}, {static_cast<float>(count), 0, 0}}, 100.0f};
    // Each sample series starts with the origin, so without samples it has that single point and
    // is not drawn.
    GraphSeries raw{engine::Color(1, 0, 0, 1), {{0, 0, 0}}};
    GraphSeries smoothed{engine::Color(0, 1, 0, 1), {{0, 0, 0}}};
    GraphSeries volume{engine::Color(0.7f, 0, 1, 1), {{0, 0, 0}}};
    numberOfFramesInHistory = 0.0f;
    variationHistorySum = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Negative samples count by their size, in all three sample series.
        const float s = std::fabs(samples[i]);
        raw.points.push_back({X(i), s * GRAPH_SCALE, 0});
        // The divisor grows from 1 to HISTORY_FRAMES and stays there, so it is never zero.
        const float n = std::clamp(numberOfFramesInHistory + 1.0f, 0.0f, static_cast<float>(HISTORY_FRAMES));
        numberOfFramesInHistory = n;
        const float t = variationHistorySum + s;
        const float average = t / n;
        // Taking the average out of the sum makes old samples fade without a stored history.
        // Samples 1 and 3: first t = 1, n = 1, average 1, sum 0; then t = 3, n = 2, average 1.5,
        // sum 1.5. At n = 10, a steady input s settles at sum 9s and average s.
        variationHistorySum = t - t / n;
        smoothed.points.push_back({X(i), average * GRAPH_SCALE, 0});
        // The volume curve is evaluated on the raw size of the sample, not on the smoothed
        // average.
        volume.points.push_back({X(i), accelerationToVolume.Evaluate(s) * GRAPH_SCALE, 0});
    }
    return {axis, raw, smoothed, volume};
}

void VariationHistoryTest::graphAccelerationData() {
    for (const GraphSeries& series : BuildGraph()) {
        if (series.points.size() < 2) {
            continue;
        }
        // Each call adds new line objects under this one, and those of an earlier call stay.
        engine::GameObject* go = engine::GameObject::Create("GraphLine", GetTransform());
        auto* line = go->AddComponent<engine::LineRenderer>();
        // The points are world positions, so the parent's own placement must not shift the lines.
        line->SetUseWorldSpace(true);
        line->SetPositions(series.points);
        line->SetWidth(1.5f);
        line->SetStartColor(series.color);
        line->SetEndColor(series.color);
    }
}

} // namespace Vexa
