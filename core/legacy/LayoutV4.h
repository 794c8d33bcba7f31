#pragma once
// Layout 4 of the player record: compact JSON with the integrity tag over its defaults
// ("Settings/v4/UserInventory"); ConvertFromV3 turns a stored layout-3 record into this one.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VexaV4 {

struct v4_UserLevelData {
    int levelID = 0;
    int levelVersion = 0;
    int stars = 0;
    int bestTime = 0; ///< Milliseconds.
    static engine::FieldList<v4_UserLevelData> Fields();
};

struct v4_UserInventoryBase {
    int version = 4;
    std::string appVersion;
    int64_t modified = 0;
    static engine::FieldList<v4_UserInventoryBase> Fields();
};

struct v4_UserInventory : v4_UserInventoryBase {
    std::string playerName;
    int lastUsedSphereIndex = 0;
    int spheresCount = 1;
    std::vector<v4_UserLevelData> serializedLevelData;
    bool corrupted = false;
    bool nonconvertible = false;

    /// Defaults of layout 4.
    v4_UserInventory();
    /// Defaults, then the stored text by the layout-4 rules.
    void Load();
    /// Defaults, then the text; isSecured checks and strips the tag first.
    void Load(const std::string& json, bool isSecured);
    void Save();
    std::string ToSecuredJson();
    /// Highest level id among the records; 0 when none.
    int GetLastUnlockedLevelID() const;

    static v4_UserInventory CreateInstance();
    /// Defaults, then the text (tag checked and stripped when isSecured); an empty text gives the defaults.
    static v4_UserInventory CreateInstance(const std::string& json, bool isSecured);
    /// No stars anywhere, the highest level is 1 and one ball.
    bool IsEmpty() const;
    /// Sum of the stars, invalid ones counted at their value.
    int GetTotalNumberOfStars() const;
    void UnlockLevel(int id, int version);
    bool SetBestTime(int id, int version, int time, int stars);
    void ResetLevelVersion(int id);
    void MarkStarsAsInvalid(int id);
    void UpdateStars(int id, int stars);
    /// Layout 4 reads no older text.
    void ConvertFromPreviousVersion() {}
    v4_UserLevelData* Find(int id);
    void DebugLogLevelData() const;
    void DebugLogJson() const;
    static engine::FieldList<v4_UserInventory> Fields();
};

/// Layout 3 to 4: name, ball index and count, level records; saved tagged.
void ConvertFromV3();

} // namespace VexaV4
