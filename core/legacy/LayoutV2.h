#pragma once
// Layout 2 of the player record: indented JSON without tag, defaults from "Settings/v2/UserInventory";
// ConvertFromV1 turns a stored layout-1 record into this one.

#include "engine/serial/FieldList.h"

#include <string>
#include <vector>

namespace VexaV2 {

struct v2_UserLevelData {
    int levelID = 0;
    int levelVersion = 0;
    int stars = 0;
    int bestTime = 0; ///< Milliseconds.
    static engine::FieldList<v2_UserLevelData> Fields();
};

struct v2_UserInventory {
    std::string playerName;
    int lastUsedSphereIndex = 0;
    int spheresCount = 0;
    std::vector<v2_UserLevelData> serializedLevelData;
    std::string path;     ///< Not stored.
    std::string filename; ///< Not stored.

    static v2_UserInventory CreateInstance(const std::string& filename = "UserInventory", const std::string& path = "");
    void Load();
    void Save();
    /// Adds a record of that version (no stars, no time) when missing.
    void UnlockLevel(int id, int version);
    /// Stores time and stars unless the version is the same and the old non-zero time is better.
    bool SetBestTime(int id, int version, int time, int stars);
    v2_UserLevelData* Find(int id);
    void DebugLogLevelData() const;
    static engine::FieldList<v2_UserInventory> Fields();
};

/// Layout 1 to 2: the player name carries over.
void ConvertFromV1();

} // namespace VexaV2
