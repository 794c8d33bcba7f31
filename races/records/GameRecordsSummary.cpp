/*
 * Answers lookups on three parallel lists by finding a position in recordsNumbers and reading the
 * same position in the times or scores, which is why IsConsistent has to hold first.
 */
#include "races/records/GameRecordsSummary.h"

#include <stdexcept>

namespace Vexa {

bool GameRecordsSummary::IsConsistent() const {
    return recordsGameTime.size() == recordsNumbers.size() && recordsScore.size() == recordsNumbers.size();
}

int GameRecordsSummary::GetRecordIndex(std::int32_t recordNumber) const {
    for (int i = 0; i < Count(); ++i) {
        if (recordsNumbers[static_cast<size_t>(i)] == recordNumber) {
            return i;
        }
    }
    return -1;
}

float GameRecordsSummary::GetScoreForRecordNumber(std::int32_t recordNumber) const {
    const int index = GetRecordIndex(recordNumber);
    if (index < 0) {
        throw std::out_of_range("GameRecordsSummary: record number not listed");
    }
    // at() also throws std::out_of_range if the score list is shorter than the number list.
    return recordsScore.at(static_cast<size_t>(index));
}

float GameRecordsSummary::GetGameTimeForRecordNumber(std::int32_t recordNumber) const {
    const int index = GetRecordIndex(recordNumber);
    if (index < 0) {
        throw std::out_of_range("GameRecordsSummary: record number not listed");
    }
    return recordsGameTime.at(static_cast<size_t>(index));
}

// For scores 900, 700, 500 and a wanted 600, 500 fails and 700 matches, giving 1. A wanted 1000
// falls through to 0, as does an empty list, so check that there are scores before using the
// index.
int GameRecordsSummary::GetIndexForClosestScore(float score) const {
    for (int i = static_cast<int>(recordsScore.size()) - 1; i >= 0; --i) {
        if (recordsScore[static_cast<size_t>(i)] >= score) {
            return i;
        }
    }
    return 0;
}

// With six records, index 2 and amount 4 give 2, 1, 0, 3. An index outside the list or an amount
// below 1 gives an empty result.
std::vector<int> GameRecordsSummary::GetNeighboursHigherFirst(int index, int amount) const {
    std::vector<int> result;
    if (index < 0 || index >= Count() || amount <= 0) {
        return result;
    }
    const auto wanted = static_cast<size_t>(amount);
    result.push_back(index);
    for (int i = index - 1; i >= 0 && result.size() < wanted; --i) {
        result.push_back(i);
    }
    // The upward run starts directly above index.
    for (int i = index + 1; i < Count() && result.size() < wanted; ++i) {
        result.push_back(i);
    }
    return result;
}

} // namespace Vexa
