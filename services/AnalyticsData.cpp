/*
 * Moves the stored counters between a StoredRecord and memory. The field table lists what is
 * serialised, Load turns the two parallel lists into the run-time map, and Save turns the map back
 * into lists. Code that alters a counter or the map must set changed, or Save writes nothing.
 */
#include "services/AnalyticsData.h"

#include "engine/core/Log.h"
#include "engine/serial/FieldList.h"
#include "services/StoredRecord.h"

#include <algorithm>

namespace Vexa {

// The replay map, the session count and the changed flag are absent from the table, so Load and
// Save have to handle them by hand.
engine::FieldList<AnalyticsData> AnalyticsData::Fields() {
    using D = AnalyticsData;
    return engine::FieldList<D>("AnalyticsData")
        .Add("LastUnlockedLevel", &D::LastUnlockedLevel)
        .Add("UnlockedLevelsCount", &D::UnlockedLevelsCount)
        .Add("totalStars", &D::totalStars)
        .Add("AppQuitCount", &D::AppQuitCount)
        .Add("AppStartCount", &D::AppStartCount)
        .Add("WatchRecordCount", &D::WatchRecordCount)
        .Add("FeedbackCount", &D::FeedbackCount)
        .Add("UpgradeOpenCount", &D::UpgradeOpenCount)
        .Add("WatchRaceCount", &D::WatchRaceCount)
        .Add("RewardedAdTotalCount", &D::RewardedAdTotalCount)
        .Add("RewardedAdDayCount", &D::RewardedAdDayCount)
        .Add("RewardedAdLastTime", &D::RewardedAdLastTime)
        .Add("SessionStatusOnQuit", &D::SessionStatusOnQuit)
        .Add("levelReplayCountKeys", &D::levelReplayCountKeys)
        .Add("levelReplayCountValues", &D::levelReplayCountValues)
        .Add("BackgroundTimeForQuitGame", &D::BackgroundTimeForQuitGame);
}

void AnalyticsData::Load() {
    // Emptied before the read, so loading twice doesn't merge old entries, and a failed read
    // leaves no replay counts behind.
    levelReplayCount.clear();
    if (StoredRecord::Load(STORAGE_KEY, *this)) {
        if (levelReplayCountKeys.size() != levelReplayCountValues.size()) {
            // Only complete pairs are kept; a count without its level (or the reverse) means nothing.
            engine::Log::Warning("[AnalyticsData] replay lists of different lengths; extra entries are dropped");
        }
        const std::size_t pairs = std::min(levelReplayCountKeys.size(), levelReplayCountValues.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            // If a level occurs twice in the stored keys, the later count wins.
            levelReplayCount[levelReplayCountKeys[i]] = levelReplayCountValues[i];
        }
        changed = false;
    }
    RewardedAdSessionCount = 0;
}

void AnalyticsData::Save() {
    if (!changed) {
        return;
    }
    changed = false;
    // Load leaves these lists filled; without the clearing, each save would append the whole map
    // to them again.
    levelReplayCountKeys.clear();
    levelReplayCountValues.clear();
    for (const auto& [level, count] : levelReplayCount) {
        levelReplayCountKeys.push_back(level);
        levelReplayCountValues.push_back(count);
    }
    StoredRecord::Store(STORAGE_KEY, *this);
}

} // namespace Vexa
