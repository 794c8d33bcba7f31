#pragma once
// Layout 3 of the player record: indented JSON without tag, defaults from "Settings/v3/UserInventory", race ids
// per level; ConvertFromV2 turns a stored layout-2 record into this one.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VexaV3 {

struct v3_UserLevelData {
    int levelID = 0;
    int levelVersion = 0;
    int stars = 0;
    int bestTime = 0; ///< Milliseconds.
    int64_t raceId = 0;
    static engine::FieldList<v3_UserLevelData> Fields();
};

struct v3_UserInventory {
    std::string playerName;
    int lastUsedSphereIndex = 0;
    int spheresCount = 0;
    std::vector<v3_UserLevelData> serializedLevelData;
    std::string path;     ///< Not stored.
    std::string filename; ///< Not stored.

    static v3_UserInventory CreateInstance();
    void Load();
    void Save();
    void UnlockLevel(int id, int version);
    /// As layout 2, and the race id goes back to 0.
    bool SetBestTime(int id, int version, int time, int stars);
    /// Zeroes version, best time, stars and race id.
    void ResetLevelVersion(int id);
    /// Valid stars s become s - 1000.
    void MarkStarsAsInvalid(int id);
    void UpdateStars(int id, int stars);
    void SetRaceID(int id, int64_t raceID);
    v3_UserLevelData* Find(int id);
    void DebugLogLevelData() const;
    static engine::FieldList<v3_UserInventory> Fields();
};

/// Layout 2 to 3: name, ball index and count, level records with race id 0.
void ConvertFromV2();

} // namespace VexaV3
