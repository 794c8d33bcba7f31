#pragma once
// The summary that ships beside a level's built-in records ("GameRecordings/<level>/0Summary", a JSON record):
// for each record file number its run time and score, plus the level's fastest and slowest run times. The three
// lists run in parallel; a stored summary whose lists differ in length is refused when it is loaded.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <vector>

namespace Vexa {

/// Run times and scores of a level's built-in records, index-aligned with their file numbers.
class GameRecordsSummary {
public:
    std::vector<std::int32_t> recordsNumbers; ///< Record file numbers.
    std::vector<float> recordsGameTime;       ///< Run time per record, seconds (same index).
    std::vector<float> recordsScore;          ///< Score per record (same index).
    float gameTimeMin = 0.0f;                 ///< Fastest run time of the level's records, seconds.
    float gameTimeMax = 0.0f;                 ///< Slowest run time of the level's records, seconds.

    /// Number of records listed.
    int Count() const { return static_cast<int>(recordsNumbers.size()); }
    /// True when the three lists have one entry per record.
    bool IsConsistent() const;
    /// The index of the record number, -1 when absent.
    int GetRecordIndex(std::int32_t recordNumber) const;
    /// The score of a listed record; an absent number is a programming error (std::out_of_range).
    float GetScoreForRecordNumber(std::int32_t recordNumber) const;
    /// The run time of a listed record, seconds; an absent number is a programming error (std::out_of_range).
    float GetGameTimeForRecordNumber(std::int32_t recordNumber) const;
    /// Scanning from the last index down, the first whose score is at least the given one; 0 when none.
    int GetIndexForClosestScore(float score) const;
    /// Up to amount indices: index first, then the ones below it downwards, then the ones above it upwards.
    std::vector<int> GetNeighboursHigherFirst(int index, int amount) const;

    static engine::FieldList<GameRecordsSummary> Fields() {
        return engine::FieldList<GameRecordsSummary>("GameRecordsSummary")
            .Add("recordsNumbers", &GameRecordsSummary::recordsNumbers)
            .Add("recordsGameTime", &GameRecordsSummary::recordsGameTime)
            .Add("recordsScore", &GameRecordsSummary::recordsScore)
            .Add("gameTimeMin", &GameRecordsSummary::gameTimeMin)
            .Add("gameTimeMax", &GameRecordsSummary::gameTimeMax);
    }
};

} // namespace Vexa
