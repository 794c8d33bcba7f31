#pragma once
// A run over several levels chained one after the other (a portal run, a race course of segments), joined from
// the per-level records: each part's samples are taken as its level's own space and carried into the world by
// that level's transform, and the seams between parts are smoothed so a ghost does not jump at a join.

#include "races/records/GameRecord.h"

#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Vexa {

class Level;

/// A GameRecord joined from part records; refers to its parts and levels without owning the levels.
class CompositeGameRecord : public GameRecord {
public:
    /// Position samples smoothed on each side of a seam.
    static constexpr int SEAM_HALF_WIDTH = 5;

    std::vector<std::shared_ptr<GameRecord>> gameRecords; ///< The parts in run order.
    std::vector<engine::Ref<Level>> levels;               ///< The level of each part, same index.

    CompositeGameRecord() = default;

    /// Appends a part and the level whose transform places it.
    void AddGameRecord(std::shared_ptr<GameRecord> gameRecord, Level* level);
    /// Builds the joined run into the inherited fields; call once, with every level at its final place.
    void Prepare();
};

} // namespace Vexa
