#pragma once
// What the older layouts of the player record share: their storage key, the untagged load and save of layouts 1-3,
// the clock in ticks, and the level-record operations of layouts 2-5 (records held in a plain vector). Included
// by the layout sources only.

#include "core/JsonSettingsManager.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexa::legacy {

/// The key every layout of the player record is stored under.
inline constexpr const char* KEY = Vexa::UserInventory::STORAGE_KEY;

// Layouts 1-3: the stored text over the empty record, else the defaults resource, saved at once.
template <typename T> void LoadUntagged(T& record, const char* defaultsName) {
    if (Vexa::UserPrefs::HasKey(KEY)) {
        (void)engine::Serial::FromJson(Vexa::UserPrefs::GetString(KEY), record);
        return;
    }
    if (auto defaults = Vexa::JsonSettingsManager::Load(defaultsName)) {
        (void)engine::Serial::FromJson(*defaults, record);
    }
    record.Save();
}

template <typename T> void SaveIndented(const T& record) {
    Vexa::UserPrefs::SetString(KEY, engine::Serial::ToJson(record, engine::JsonStyle::Indented));
}

inline int64_t NowTicks() {
    return DromelX::TimeUtils::ToTicks(DromelX::TimeUtils::CurrentTime());
}

// Level-record operations shared by layouts 2-5 (records held in a plain vector).
template <typename L> L* FindLevel(std::vector<L>& levels, int id) {
    for (auto& level : levels) {
        if (level.levelID == id) {
            return &level;
        }
    }
    return nullptr;
}

template <typename L> const L* FindLevel(const std::vector<L>& levels, int id) {
    return FindLevel(const_cast<std::vector<L>&>(levels), id);
}

template <typename L> void UnlockLevelIn(std::vector<L>& levels, int id, int version) {
    if (!FindLevel(levels, id)) {
        L level{};
        level.levelID = id;
        level.levelVersion = version;
        levels.push_back(level);
    }
}

template <typename L> bool SetBestTimeIn(std::vector<L>& levels, int id, int version, int time, int stars) {
    L* level = FindLevel(levels, id);
    if (!level) {
        return false;
    }
    if (level->levelVersion == version && level->bestTime != 0 && level->bestTime < time) {
        return false;
    }
    level->levelVersion = version;
    level->bestTime = time;
    level->stars = stars;
    return true;
}

template <typename L> void ResetLevelIn(std::vector<L>& levels, int id) {
    if (L* level = FindLevel(levels, id)) {
        level->levelVersion = 0;
        level->bestTime = 0;
        level->stars = 0;
    }
}

template <typename L> void MarkStarsInvalidIn(std::vector<L>& levels, int id) {
    L* level = FindLevel(levels, id);
    if (level && level->stars >= 0) {
        level->stars -= 1000;
    }
}

template <typename L> void UpdateStarsIn(std::vector<L>& levels, int id, int stars) {
    if (L* level = FindLevel(levels, id)) {
        level->stars = stars;
    }
}

// Stars as counted by totals: an invalid mark (stars - 1000) counts at its unmarked value.
inline int CountedStars(int stars) {
    return stars < 0 ? stars + 1000 : stars;
}

template <typename L> int TotalStars(const std::vector<L>& levels) {
    int total = 0;
    for (const auto& level : levels) {
        total += CountedStars(level.stars);
    }
    return total;
}

template <typename L> int HighestLevelID(const std::vector<L>& levels) {
    int highest = 0;
    for (const auto& level : levels) {
        highest = std::max(highest, level.levelID);
    }
    return highest;
}

template <typename L> void LogLevels(const std::vector<L>& levels, bool withVersionAndStars) {
    std::string text;
    for (const auto& level : levels) {
        text += "\n\tLevelID: " + std::to_string(level.levelID);
        if (withVersionAndStars) {
            text += "\n\t\tVersion: " + std::to_string(level.levelVersion);
        }
        text += "\n\t\tBest: " + std::to_string(level.bestTime);
        if (withVersionAndStars) {
            text += "\n\t\tStars: " + std::to_string(level.stars);
        }
    }
    engine::Log::Info(text);
}

} // namespace Vexa::legacy
