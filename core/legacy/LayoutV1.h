#pragma once
// Layout 1 of the player record (with the level catalogue and economy settings of its time): indented JSON
// without tag, read over an empty record, defaults from "Settings/v1/UserInventory" when nothing is stored.

#include "core/CollectableTypes.h"
#include "core/MissionTypes.h"
#include "core/VexaSphere.h"
#include "core/utils/TimeUtils.h"
#include "engine/serial/FieldList.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VexaV1 {

/// Layout-1 level record: five best times in seconds, one per ball slot.
struct v1_UserLevelData {
    int levelID = 0;
    std::vector<float> bestTime = std::vector<float>(5, 0.0f);
    /// The smallest time above 0.0009 s; 0 when none.
    float GetBestTime() const;
    /// A copy of id and times.
    v1_UserLevelData Clone() const { return *this; }
    static engine::FieldList<v1_UserLevelData> Fields();
};

/// Layout-1 ball slot with its upgrade levels and recharging energy.
struct v1_VexaSphereData {
    int slotIndex = -1;
    Vexa::VexaSphereModels model = Vexa::VexaSphereModels::none;
    int levelTopSpeed = 0;
    int levelHandling = 0;
    int levelEnergy = 0;
    bool charging = false;
    int64_t energyUpdateTime = 0; ///< Time of the last energy update, binary date.
    float energyMaxValue = 0.0f;
    float energyRechargeUnitsPerSecond = 0.0f;
    float currentEnergy = 0.0f;

    /// Sets the slot up charging, stamped now, with full energy.
    void Init(int slotID, Vexa::VexaSphereModels model, int levelSpeed, int levelHandling, int levelEnergy,
              float energyMaxValue, float energyRechargeUnitsPerSecond);
    /// Stores the energy clamped to 0..energyMaxValue and stamps now.
    void SetEnergy(float value);
    /// The stored energy plus what recharged since the stamp, clamped to 0..energyMaxValue.
    float GetCurrentEnergy() const;
    void UpgradeTopSpeed() { ++levelTopSpeed; }
    void UpgradeHandling() { ++levelHandling; }
    void UpgradeEnergy(float maxValue, float rechargeUnitsPerSecond);
    static engine::FieldList<v1_VexaSphereData> Fields();
};

/// Layout-1 mission: a kind and its level.
struct v1_Mission {
    Vexa::MissionTypes type = Vexa::MissionTypes::NoMission;
    int levelID = 0;
    static engine::FieldList<v1_Mission> Fields();
};

/// A mission that unlocks at a time.
struct v1_TimedMission : v1_Mission {
    int64_t unlockTime = 0; ///< Binary date.
    bool helpPresented = false;
    DromelX::DateTime GetUnlockDateTime() const;
    /// Seconds until the unlock time (negative once passed).
    float GetRemainingSeconds() const;
    bool IsUnlocked() const { return GetRemainingSeconds() <= 0.0f; }
    static engine::FieldList<v1_TimedMission> Fields();
};

/// Collect energy of a group.
struct v1_EnergyMission : v1_TimedMission {
    Vexa::CollectableGroups collectableGroup = Vexa::CollectableGroups::Group0;
    int totalCollectableValue = 0; ///< Not stored.
    v1_EnergyMission Copy() const { return *this; }
    static engine::FieldList<v1_EnergyMission> Fields();
};

/// Collect coins of a group.
struct v1_CoinMission : v1_TimedMission {
    Vexa::CollectableGroups collectableGroup = Vexa::CollectableGroups::Group0;
    int totalCollectableValue = 0; ///< Not stored.
    v1_CoinMission Copy() const { return *this; }
    static engine::FieldList<v1_CoinMission> Fields();
};

/// Find the key of a level.
struct v1_KeyMission : v1_Mission {
    int keyLevelID = 0;
    int keyDifficulty = 0;
    v1_KeyMission Copy() const { return *this; }
    static engine::FieldList<v1_KeyMission> Fields();
};

/// The three missions of layout 1.
struct v1_MissionData {
    v1_EnergyMission energyMission;
    v1_CoinMission coinMission;
    v1_KeyMission keyMission;
    static engine::FieldList<v1_MissionData> Fields();
};

/// Layout-1 record.
struct v1_UserInventory {
    static constexpr int SLOT_COUNT = 5;

    std::string playerName;
    int xpPoints = 0;
    int coins = 0;
    int diamonds = 0;
    int tickets = 0;
    int lastUsedSphereIndex = 0;
    int xpLevelCheck = 0;
    v1_MissionData missionData;
    std::vector<v1_UserLevelData> serializedLevelData;
    /// The non-empty slots in slot order (written from and read into spheres).
    std::vector<v1_VexaSphereData> serializedVexaSphereData;
    std::string path;
    std::string filename;
    /// Not stored: the five slots by slot index; empty slots have slotIndex -1.
    std::vector<v1_VexaSphereData> spheres = std::vector<v1_VexaSphereData>(SLOT_COUNT);

    /// A record read from the stored text (or the defaults, saved at once).
    static v1_UserInventory CreateInstance(const std::string& filename = "UserInventory", const std::string& path = "");
    /// Reads the stored text over an empty record; without one reads the defaults and saves them.
    void Load();
    void Save();
    /// Adds a fresh level record (all five times 0) when missing.
    void UnlockLevel(int id);
    static v1_UserLevelData CreateUserLevelData(int id);
    static v1_UserLevelData GetDummyUserLevelData() { return CreateUserLevelData(1); }
    /// Diamonds 500, xp 1400, coins 2000, no ball selected, empty slots and the record of level 1.
    void TemporarySetDefault();
    /// The defaults of TemporarySetDefault written as the defaults file through the settings writer.
    void CreateDefaultJson();
    int xpLevel() const { return 0; }
    v1_UserLevelData* Find(int id);
    void DebugLogLevelData() const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();
    static engine::FieldList<v1_UserInventory> Fields();
};

/// Layout-1 catalogue entry.
struct v1_LevelDefinition {
    int levelID = 0;
    int environment = 0;
    std::vector<float> starTime;     ///< Seconds, fastest first.
    std::vector<int> starCoinReward; ///< Coins per star count, most stars first.
    int xpReward = 0;
    int levelNumber = 0;  ///< Not stored.
    int levelVersion = 1; ///< Not stored.

    std::string levelName() const { return "Level " + std::to_string(levelNumber); }
    /// 0 for t <= 0; else the entries of starTime minus the position of the first entry t does not exceed.
    int GetStarsCountForTime(float t) const;
    int GetRewardForTime(float t) const;
    int GetBaseReward() const { return starCoinReward.empty() ? 0 : starCoinReward.back(); }
    /// starTime[length - n] with the position clamped to the array; 0 without times.
    float GetTimeForStars(int n) const;
    static engine::FieldList<v1_LevelDefinition> Fields();
};

/// Layout-1 level catalogue.
struct v1_LevelSettingsData {
    std::string path;
    std::string filename;
    std::vector<v1_LevelDefinition> levels;
    std::map<int, v1_LevelDefinition> levelData; ///< Not stored: by level id.

    /// Reads the resource, then indexes the levels with their numbers and arenas; empty when it is missing.
    static v1_LevelSettingsData CreateInstance(const std::string& filename = "LevelSettingsData",
                                               const std::string& path = "");
    /// The 1-based arena whose running level total reaches the id; 1 with an error line when none does.
    static int GetEnvironmentForLevel(int id);
    virtual ~v1_LevelSettingsData() = default;
    virtual bool Save() const;
    static engine::FieldList<v1_LevelSettingsData> Fields();
};

struct v1_UpgradeData {
    float value = 0.0f;
    int cost = 0;
    int displayValue = 0;
    static engine::FieldList<v1_UpgradeData> Fields();
};

struct v1_PVPCostAndReward {
    int entryCost = 0;
    int rewardWin = 0;
    int rewardLose = 0;
    static engine::FieldList<v1_PVPCostAndReward> Fields();
};

struct v1_TierInterval {
    int start = 0;
    int length = 0;
    static engine::FieldList<v1_TierInterval> Fields();
};

struct v1_CoinPack {
    int amount = 0;
    float price = 0.0f;
    v1_CoinPack() = default;
    v1_CoinPack(int amount, float price) : amount(amount), price(price) {}
};

/// Layout-1 economy settings.
struct v1_EconomySettingsData {
    std::string path;
    std::string filename;
    float energyUnitsChargingPerSecond = 0.0f;
    float diamondCostPerEnergyUnit = 0.0f;
    float diamondValueInCoins = 0.0f;
    int ticketCost = 0;
    std::vector<int> xpLevelForSlot;
    std::vector<int> coinCostForSlot;
    std::vector<int> xpPointsForLevel;
    std::vector<int> collectableCoinValueForLevel;
    std::vector<int> collectableEnergyValueForLevel;
    std::vector<v1_UpgradeData> topSpeedUpgrades;
    std::vector<v1_UpgradeData> handlingUpgrades;
    std::vector<v1_UpgradeData> energyCapacityUpgrades;
    std::vector<int> unlockTimeForCollectCoinsMissions;
    std::vector<int> unlockTimeForCollectEnergyMissions;
    std::vector<v1_PVPCostAndReward> pvpCostAndReward;
    std::vector<int> energyDrainPerTier;
    std::vector<v1_TierInterval> tierInterval;
    int pvpOpenSpan = 0;
    int triesPerTicket = 0;

    /// Reads the resource; defaults when it is missing.
    static v1_EconomySettingsData CreateInstance(const std::string& filename = "EconomySettingsData",
                                                 const std::string& path = "");
    virtual ~v1_EconomySettingsData() = default;
    virtual bool Save() const;
    static engine::FieldList<v1_EconomySettingsData> Fields();
};

} // namespace VexaV1
