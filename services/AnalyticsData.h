#pragma once
// The engine analytics logger's stored counters under "StoredAnalyticsData". The replay counts live in a map at
// run time and are stored as two parallel lists (keys and values).

#include "engine/serial/FieldListFwd.h"
#include "services/SessionManager.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vexa {

/// Stored analytics counters.
struct AnalyticsData {
    static constexpr const char* STORAGE_KEY = "StoredAnalyticsData";

    int LastUnlockedLevel = 0;
    int UnlockedLevelsCount = 0;
    int totalStars = 0;
    int AppQuitCount = 0;
    int AppStartCount = 0;
    int WatchRecordCount = 0;
    int FeedbackCount = 0;
    int UpgradeOpenCount = 0;
    int WatchRaceCount = 0;
    int RewardedAdTotalCount = 0;
    /// Not stored; 0 at every load.
    int RewardedAdSessionCount = 0;
    int RewardedAdDayCount = 0;
    std::int64_t RewardedAdLastTime = 0;
    Dromel::GameSessionStatus SessionStatusOnQuit = Dromel::GameSessionStatus::Unknown;
    /// Not stored directly: through the two lists below.
    std::map<int, int> levelReplayCount;
    std::vector<int> levelReplayCountKeys;
    std::vector<int> levelReplayCountValues;
    /// Seconds; set from the remote setting, read by nothing.
    int BackgroundTimeForQuitGame = 3000;
    /// Not stored.
    bool changed = false;

    static engine::FieldList<AnalyticsData> Fields();
    /// Reads the stored record over the defaults and rebuilds the replay map; the session count starts at 0.
    void Load();
    /// Stores the record when changed (lists rebuilt from the map first) and clears the flag.
    void Save();
};

} // namespace Vexa
