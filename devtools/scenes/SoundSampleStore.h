#pragma once
// The sound tests' stored record of acceleration samples, in the persistent data folder as "soundTestValues.dat",
// and the grapher that draws it. The file holds JSON: {"accelerationSamplesList":[float, ...]}. Only these tools
// read and write it; a damaged file loads as an empty record (with a warning) and is left as it is.

#include "ball/SphereSoundController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexa {

/// Saves and loads one SoundTestData.
class PersistendSoundSampleSaver : public engine::Behaviour {
public:
    static constexpr const char* fileName = "soundTestValues.dat";

    /// Replaces the file's content by the record; false (with a log line) when it cannot be written.
    static bool SaveSoundTestData(const SoundTestData& data);
    /// The stored record; an empty one when the file is missing or damaged.
    static std::shared_ptr<SoundTestData> LoadSoundTestData();
};

/// One polyline of the sample graph.
struct GraphSeries {
    engine::Color color;
    std::vector<engine::Vector3> points; ///< In the world's z = 0 plane, from the origin.
    float duration = 1000.0f;            ///< Seconds the line is meant to stay.
};

/// Draws the stored samples once when it starts: the axis, the raw, smoothed and volume series.
class VariationHistoryTest : public engine::Behaviour {
public:
    std::shared_ptr<SoundTestData> soundTestData;
    engine::AnimationCurve accelerationToVolume = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float numberOfFramesInHistory = 0.0f;
    float variationHistorySum = 0.0f;

    void Start() override;
    /// Draws the graph of the loaded record (line renderers on children of this object).
    void graphAccelerationData();
    /// The graph's lines: axis (blue), raw (red), smoothed (green), volume (violet).
    std::vector<GraphSeries> BuildGraph();
};

} // namespace Vexa
