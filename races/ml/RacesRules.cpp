/*
 * Holds the arithmetic of a race as stateless functions. Before a race, the course numbers feed
 * the candidate window, which is then shuffled into the order of play. During it, the balls are
 * sorted into places, and afterwards a place is turned into rewards and a score. Apart from the
 * random draw and the economy tables, results depend on the arguments alone.
 */
#include "races/ml/RacesRules.h"

#include "ball/VexaTarget.h"
#include "core/EconomySettings.h"
#include "engine/core/Random.h"
#include "level/ResourceHandler.h"

#include <algorithm>

namespace Vexa {

using RacesVersions = GameAnalyticsController::RacesVersions;

RacesCourse RacesRules::CourseFor(RacesVersions version) {
    RacesCourse course;
    if (version == RacesVersions::v19 || version == RacesVersions::v20) {
        course.segments = 3;
        course.cycle = 15;
        course.segmentVersion = 3;
        course.scoredHandicap = version == RacesVersions::v20;
    }
    return course;
}

std::vector<int> RacesRules::SegmentCandidates(int racesPlayed, int segments, int cycle) {
    std::vector<int> candidates;
    if (segments <= 0 || cycle <= 0) {
        return candidates;
    }
    // Widened so that races times segments cannot overflow an int for a large race count; a
    // negative count is read as 0.
    const long long r = std::max(0, racesPlayed);
    const int e = static_cast<int>((r * segments) % cycle);
    const int c = static_cast<int>((r * segments + segments) % cycle);
    // With 5 of 35, race 1 has e = 5 and c = 10 and gives 6 to 10. Race 6 has e = 30 and c = 0, so
    // the other branch gives 31 to 35 and its second loop adds nothing.
    if (e < c) {
        for (int n = e + 1; n <= c; ++n) {
            candidates.push_back(n);
        }
    } else {
        for (int n = e + 1; n <= cycle; ++n) {
            candidates.push_back(n);
        }
        for (int n = 1; n <= c; ++n) {
            candidates.push_back(n);
        }
    }
    return candidates;
}

std::vector<int> RacesRules::DrawSegments(std::vector<int> candidates) {
    std::vector<int> chosen;
    chosen.reserve(candidates.size());
    while (!candidates.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(candidates.size()));
        chosen.push_back(candidates[static_cast<size_t>(i)]);
        candidates.erase(candidates.begin() + i);
    }
    return chosen;
}

float RacesRules::OpponentHandicap(const RacesCourse& course, float lastRaceScore) {
    return course.scoredHandicap ? std::clamp(1.0f - lastRaceScore, 0.0f, 1.0f) : 1.0f;
}

std::vector<int> RacesRules::OpponentSlots(int playerSlot) {
    std::vector<int> slots;
    for (int k = 0; k < SLOTS; ++k) {
        if (k != playerSlot) {
            slots.push_back(k);
        }
    }
    return slots;
}

void RacesRules::RankByProgress(std::vector<VexaTarget*>& targets) {
    // A stable sort keeps tied balls in their incoming order, so the later of two equals gets the
    // better place.
    std::stable_sort(targets.begin(), targets.end(), [](const VexaTarget* x, const VexaTarget* y) {
        return VexaTarget::CompareStartToFinishProgress(x, y) < 0;
    });
    const int n = static_cast<int>(targets.size());
    for (int j = 0; j < n; ++j) {
        VexaTarget* t = targets[static_cast<size_t>(j)];
        // Missing or destroyed balls get no place but still count in n, so the others' places do
        // not close up.
        if (t != nullptr && !t->IsDestroyed()) {
            t->inRacePosition = n - j;
        }
    }
}

int RacesRules::RewardBand(int place) {
    if (place < 4) {
        return 0;
    }
    return place < 7 ? 1 : 2;
}

namespace {
int FromTable(const std::vector<int>& table, int band) {
    // A band past the end takes the last entry: with two entries, band 2 pays what band 1 pays. An
    // empty table pays 0.
    return table.empty() ? 0 : table[static_cast<size_t>(std::min(band, static_cast<int>(table.size()) - 1))];
}
} // namespace

int RacesRules::RewardCoins(int place) {
    return FromTable(EconomySettings::racesRewardsCoins, RewardBand(place));
}

int RacesRules::RewardTickets(int place) {
    return FromTable(EconomySettings::racesRewardsTickets, RewardBand(place));
}

float RacesRules::RaceScore(int place, engine::Vector2 scoreMinMax) {
    // Place 1 gives 1, place 5 gives 0.5 and place 9 gives 0, so nine balls span the whole range.
    const float a = std::clamp(1.0f - SCORE_STEP * static_cast<float>(place - 1), 0.0f, 1.0f);
    return scoreMinMax.x + a * (scoreMinMax.y - scoreMinMax.x);
}

std::string RacesRules::SegmentName(int id, int version, const std::string& prefix) {
    return ResourceHandler::GetLevelResourceName(id, version, prefix);
}

} // namespace Vexa
