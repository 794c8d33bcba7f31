/*
 * Joins the records of consecutive levels into one run. Parts are first collected together with
 * their levels, and Prepare then rebuilds the inherited sample lists in world space and smooths
 * the positions around each join. The parts themselves are only read, so they keep their
 * level-space samples.
 */
#include "races/records/CompositeGameRecord.h"

#include "engine/scene/Transform.h"
#include "level/Level.h"

#include <algorithm>
#include <stdexcept>

namespace Vexa {

void CompositeGameRecord::AddGameRecord(std::shared_ptr<GameRecord> gameRecord, Level* level) {
    // The check comes before both appends, so a refused record leaves gameRecords and levels at
    // equal length, which Prepare relies on when it indexes them together.
    if (!gameRecord) {
        throw std::logic_error("[CompositeGameRecord] AddGameRecord needs a record");
    }
    gameRecords.push_back(std::move(gameRecord));
    levels.emplace_back(level);
}

void CompositeGameRecord::Prepare() {
    if (gameRecords.empty()) {
        return;
    }
    const GameRecord& first = *gameRecords.front();
    // The descriptive fields come from the first part alone; later parts add only samples and
    // time.
    formatVersion = first.formatVersion;
    sphereModel = first.sphereModel;
    sphereHandling = first.sphereHandling;
    sphereTopSpeed = first.sphereTopSpeed;
    positionRezolution = first.positionRezolution;
    positionPrecision = first.positionPrecision;
    angularVelocityRezolution = first.angularVelocityRezolution;
    angularVelocityPrecision = first.angularVelocityPrecision;
    groundNormalRezolution = first.groundNormalRezolution;
    groundNormalPrecision = first.groundNormalPrecision;
    gameTimeInSeconds = 0.0f;
    // Old samples must go first, because the loop below appends.
    Clear();

    std::vector<size_t> seams;
    for (size_t i = 0; i < gameRecords.size(); ++i) {
        const GameRecord& part = *gameRecords[i];
        // A level that is gone places its part as it stands.
        const engine::Transform* space = levels[i] ? levels[i]->GetTransform() : nullptr;
        const size_t start = positions.size();
        for (const engine::Vector3& p : part.positions) {
            positions.push_back(space ? space->TransformPoint(p) : p);
        }
        const bool last = i + 1 == gameRecords.size();
        // A seam is stored as the index of the first sample to smooth, five before the join. Parts
        // of 100 and 80 samples give seam 95, so samples 95 to 104 are smoothed. The last part has
        // no join after it, and a part with fewer than five samples gets no seam.
        if (!last && part.positions.size() >= static_cast<size_t>(SEAM_HALF_WIDTH)) {
            seams.push_back(start + part.positions.size() - SEAM_HALF_WIDTH);
        }
        for (const engine::Vector3& w : part.angularVelocities) {
            angularVelocities.push_back(space ? space->TransformVector(w) : w);
        }
        for (const engine::Vector3& n : part.groundNormals) {
            groundNormals.push_back(space ? space->TransformDirection(n) : n);
        }
        gameTimeInSeconds += part.gameTimeInSeconds;
    }

    // Each mean takes the samples before it as already smoothed: replacement is in place, in increasing index.
    const long count = static_cast<long>(positions.size());
    for (size_t seam : seams) {
        for (long j = 0; j < 2 * SEAM_HALF_WIDTH; ++j) {
            const long index = static_cast<long>(seam) + j;
            if (index >= count) {
                break;
            }
            // The window spans up to six samples, from three before to two after: sample 95
            // becomes the mean of 92 to 97. At the ends of the run it shrinks, and the divisor
            // below shrinks with it.
            const long from = std::max(0L, index - 3);
            const long to = std::min(count - 1, index + 2);
            engine::Vector3 sum = engine::Vector3::Zero();
            for (long k = from; k <= to; ++k) {
                sum += positions[static_cast<size_t>(k)];
            }
            positions[static_cast<size_t>(index)] = sum / static_cast<float>(to - from + 1);
        }
    }
}

} // namespace Vexa
