#pragma once
// Earlier layouts of the player record, stored under the same key "UserInventory". Kept so that a record of
// any layout converts step by step to the next one; none is used during normal play.
//
// Layout history: 1-3 indented JSON without tag (read over an empty record, defaults from
// "Settings/v1/UserInventory" .. "v3/UserInventory" when nothing is stored); 4 and 5 compact JSON with the
// integrity tag over their defaults ("Settings/v4/UserInventory", "Settings/v5/UserInventory"); 5 converts a
// layout-4 text when it meets one. The current layout (666) does not convert older texts.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VexaV1 {

/// Layout-1 level record: five best times in seconds, one per ball slot.
struct v1_UserLevelData {
    int levelID = 0;
    std::vector<float> bestTime = std::vector<float>(5, 0.0f);
    /// The smallest time above 0.0009 s; 0 when none.
    float GetBestTime() const;
    static engine::FieldList<v1_UserLevelData> Fields();
};

/// Layout-1 record (only what later layouts carry on is kept beside the level records).
struct v1_UserInventory {
    std::string playerName;
    int xpPoints = 0;
    int coins = 0;
    int diamonds = 0;
    int tickets = 0;
    int lastUsedSphereIndex = 0;
    int xpLevelCheck = 0;
    std::vector<v1_UserLevelData> serializedLevelData;
    std::string path;
    std::string filename;

    /// Reads the stored text over an empty record; without one reads the defaults and saves them.
    void Load();
    void Save();
    static engine::FieldList<v1_UserInventory> Fields();
};

} // namespace VexaV1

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
    void Load();
    void Save();
    static engine::FieldList<v2_UserInventory> Fields();
};

/// Layout 1 to 2: the player name carries over.
void ConvertFromV1();

} // namespace VexaV2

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
    void Load();
    void Save();
    static engine::FieldList<v3_UserInventory> Fields();
};

/// Layout 2 to 3: name, ball index and count, level records with race id 0.
void ConvertFromV2();

} // namespace VexaV3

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
    static engine::FieldList<v4_UserInventory> Fields();
};

/// Layout 3 to 4: name, ball index and count, level records; saved tagged.
void ConvertFromV3();

} // namespace VexaV4

namespace VexaV5 {

struct v5_UserLevelData {
    int levelID = 0;
    int levelVersion = 0;
    int stars = 0;
    int bestTime = 0; ///< Milliseconds.
    int GetStars() const { return stars < 0 ? stars + 1000 : stars; }
    static engine::FieldList<v5_UserLevelData> Fields();
};

struct UserInventoryBase {
    int version = 5;
    std::string appVersion;
    int64_t modified = 0;
    static engine::FieldList<UserInventoryBase> Fields();
};

struct v5_UserInventory : UserInventoryBase {
    std::string playerName;
    int coins = 0;
    std::vector<int> spheres; ///< Owned ball tiers 1..5.
    int selectedSphere = 1;   ///< A tier.
    std::vector<v5_UserLevelData> serializedLevelData;
    bool corrupted = false;
    bool nonconvertible = false;

    v5_UserInventory();
    void Load();
    void Load(const std::string& json, bool isSecured);
    void Save();
    /// Builds this record from a layout-4 text (untagged): levels, coins earned less spent, owned tiers.
    void ConvertFromPreviousVersion(const std::string& json);
    v5_UserLevelData* Find(int id);
    static engine::FieldList<v5_UserInventory> Fields();
};

} // namespace VexaV5
