#pragma once
// Layout 5 of the player record: compact JSON with the integrity tag over its defaults
// ("Settings/v5/UserInventory"); it converts a layout-4 text when it meets one.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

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

    int defaultCoins = 0;        ///< Not stored: coins of the defaults.
    int defaultStars = 0;        ///< Not stored: total stars of the defaults.
    int defaultLevelsCount = 0;  ///< Not stored: level records of the defaults.
    int defaultSpheresCount = 0; ///< Not stored: owned tiers of the defaults.

    static v5_UserInventory CreateInstance();
    static v5_UserInventory CreateInstance(const std::string& json, bool isSecured);
    std::string ToSecuredJson();
    /// The total stars equal those of the defaults.
    bool IsEmpty() const;
    int GetTotalNumberOfStars() const;
    const std::string& PlayerName() const { return playerName; }
    int GetCoins() const { return coins; }
    void AddCoins(int amount) { coins += amount; }
    /// Spends the coins; false (no change) for an amount of 0 or less or above the coins held.
    bool SpendCoins(int amount);
    int GetSpheresCount() const { return static_cast<int>(spheres.size()); }
    int GetHighestSphereTier() const;
    bool HasSphere(int tier) const;
    bool AddSphere(int tier);
    bool SelectSphere(int tier);
    int GetSelectedSphere() const { return selectedSphere; }
    /// Replaces the list's content with the owned tiers.
    void ExportSpheres(std::vector<int>& list) const { list = spheres; }
    void AddLevel(int id, int version);
    int GetLevelsCount() const { return static_cast<int>(serializedLevelData.size()); }
    int GetHighestUnlockedLevelID() const;
    int GetLastUnlockedLevelID() const { return GetHighestUnlockedLevelID(); }
    bool SetBestTime(int id, int version, int time, int stars);
    void ResetLevelVersion(int id);
    void MarkStarsAsInvalid(int id);
    void UpdateStars(int id, int stars);
    static int GetSphereCost(int tier);
    static int GetLevelCost(int id);
    static int GetLevelVersion(int id);
    static int GetSphereTierNeededForLevel(int id);
    void DebugLogLevelData() const;
    void DebugLogJson() const;
    static engine::FieldList<v5_UserInventory> Fields();
};

} // namespace VexaV5
