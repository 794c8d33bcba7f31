#pragma once
// The player's saved state, stored under the preferences key "UserInventory" as compact JSON followed by a
// 32-character integrity tag. Defaults come from the text resource "Settings/UserInventory".
//
// Layout history (the header's `version`): 1-3 indented JSON without tag, 4-5 tagged JSON of the older
// economy (see core/legacy/), 666 this layout. A stored record that fails its tag, comes from a newer layout,
// from an older one, does not parse or has a field that does not read is copied under a key of its own
// (KeptAsideKey) before anything can replace it, so no load path destroys progress. Values of a stored record
// outside the ranges of the balance rules (negative coins, more than 5 balls) are brought into range on load.

#include "engine/serial/FieldListFwd.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vexa {

/// One level's record inside the player record.
struct UserLevelData {
    int levelID = -1;
    int levelVersion = 0;
    int stars = 0;                        ///< 0..3; stars - 1000 marks stars found inconsistent.
    int bestTime = 0;                     ///< Best finish time, milliseconds; 0 means none.
    float lastLeaderboardPercent = -1.0f; ///< -1 means none.
    int score = -1;                       ///< -1 means none.
    int maximumScore = -1;                ///< -1 means none.

    UserLevelData() = default;
    UserLevelData(int levelID, int levelVersion) : levelID(levelID), levelVersion(levelVersion) {}

    UserLevelData Clone() const { return *this; }
    int GetBestTime() const { return bestTime; }
    bool IsValidStars() const { return stars >= 0; }
    /// Stars without the invalid mark.
    int GetStars() const { return stars < 0 ? stars + 1000 : stars; }
    /// (5 - stars) cubed.
    int GetWeight() const {
        int s = 5 - GetStars();
        return s * s * s;
    }

    static engine::FieldList<UserLevelData> Fields();
};

/// One race level's record: the last finish times, oldest first.
struct UserRacesLevelData {
    static constexpr int lastResultsMaxCount = 10;

    int levelID = 0;
    int levelVersion = 0;
    std::vector<float> lastResults; ///< Seconds.

    UserRacesLevelData() = default;
    UserRacesLevelData(int levelID, int levelVersion) : levelID(levelID), levelVersion(levelVersion) {}
    /// Appends and drops the oldest beyond ten.
    void AddResult(float time);
    /// Refuses a stored record with more results than AddResult keeps (the record is damaged).
    std::string CheckStoredLengths();

    static engine::FieldList<UserRacesLevelData> Fields();
};

/// The version header every stored record layout from 4 on begins with.
struct UserInventoryBase {
    int version = 666;
    std::string appVersion;
    int64_t modified = 0; ///< UTC ticks (100 ns since 0001-01-01) of the last serialisation.

    static engine::FieldList<UserInventoryBase> Fields();
};

/// Records keyed by level id in order of first insertion; finding and putting take constant time, so a record
/// of many levels reads in time linear in their count. A found record's levelID must not be changed.
template <typename Record> class LevelRecordMap {
public:
    Record* Find(int id) {
        auto found = positions.find(id);
        return found == positions.end() ? nullptr : &records[found->second];
    }
    const Record* Find(int id) const { return const_cast<LevelRecordMap*>(this)->Find(id); }
    /// Inserts or replaces (keeping the first position).
    void Put(const Record& record) {
        auto [found, added] = positions.try_emplace(record.levelID, records.size());
        if (added) {
            records.push_back(record);
        } else {
            records[found->second] = record;
        }
    }
    int Count() const { return static_cast<int>(records.size()); }
    const std::vector<Record>& All() const { return records; }
    void Clear() {
        records.clear();
        positions.clear();
    }

private:
    std::vector<Record> records;
    std::unordered_map<int, std::size_t> positions; // levelID -> index in records
};

/// The persisted player record (layout 666).
class UserInventory : public UserInventoryBase {
public:
    static constexpr int classVersion = 666;
    static constexpr int lastRacesMaxCount = 10;
    /// Preferences key of the stored record.
    static constexpr const char* STORAGE_KEY = "UserInventory";
    /// Highest arena difficulty.
    static constexpr int MAX_PVP_DIFFICULTY = 4;
    /// Highest last unlocked level a stored record keeps. Career ids have no end, but no career comes near a
    /// million levels, and the bound keeps every later unlock far from the integer limit.
    static constexpr int MAX_UNLOCKED_LEVEL = 1000000;
    /// Longest stored lists a record may hold; a longer one marks the record as damaged. One level record per
    /// level id (career ids end at MAX_UNLOCKED_LEVEL); race levels are the few race courses; balls and worlds
    /// are the game's few models and worlds, with room for ones a later version adds.
    static constexpr std::size_t MAX_LEVEL_RECORDS = MAX_UNLOCKED_LEVEL;
    static constexpr std::size_t MAX_RACE_LEVEL_RECORDS = 10000;
    static constexpr std::size_t MAX_OWNED_MODELS = 1000;

    // Stored fields, in the JSON order after the header.
    std::string playerName;
    int coins = 0;
    int lives = 0;
    int keys = 0;
    int tickets = 0;
    int rvTickets = 0;
    int lastXmassYear = 0;
    int pvpPlayCount = 0;
    int pvpDifficulty = 0;
    int giftProgressPercent = 0;
    int giftOpenCount = 0;
    int wofSpins = 0;
    int wofSpinsCompleted = 0;
    int wofPlayLevelID = 1;
    std::vector<int> spheres;
    int selectedSphere = 0;
    std::vector<int> environments;
    int selectedEnvironment = 0;
    int lastUnlockedLevel = 0;
    int lastSuperBonusLevel = 0;
    int lastChallegeLevel = 0;
    int lastRaceLevel = 0;
    int lastPortalRunLevel = 0;
    int lastBananaLevel = 0;
    int lastBonusPortalLevel = 0;
    int lastBonusPortalLevelSource = 0;
    std::vector<float> lastRacesResults;
    int totalRacesPlayed = 0;
    std::vector<UserLevelData> serializedLevelData;
    std::vector<UserRacesLevelData> serializedRacesLevelData;

    // Not stored.
    bool corrupted = false;      ///< The last Load met a text that failed its tag or did not parse.
    bool nonconvertible = false; ///< The last Load met a newer layout.
    LevelRecordMap<UserLevelData> levelData;
    LevelRecordMap<UserRacesLevelData> racesLevelData;
    int defaultCoins = 0;
    int defaultLevelsCount = 0;
    int defaultSpheresCount = 0;

    /// A record with the defaults of "Settings/UserInventory" (see the constructor).
    UserInventory();
    virtual ~UserInventory() = default;

    /// Defaults, then the stored value.
    static std::unique_ptr<UserInventory> CreateInstance();
    /// Defaults, then the given text.
    static std::unique_ptr<UserInventory> CreateInstance(const std::string& json, bool isSecured);

    /// Stores ToSecuredJson() under "UserInventory" (not flushed).
    virtual void Save();
    /// Reads the stored value when there is one.
    virtual void Load();
    /// Reads a text over the defaults by the load rules; a text that is not this layout leaves the defaults.
    void Load(const std::string& json, bool isSecured);
    /// True when the stored text is a tagged record of this layout whose every field reads into this record.
    bool IsReadableRecord(const std::string& stored) const;
    /// Brings balances and counters of a stored record into the ranges of the balance rules (logged).
    void BringIntoRange();
    /// Refuses a stored record whose lists are longer than the game ever writes (the record is damaged).
    std::string CheckStoredLengths();
    /// Sets `modified` to now and returns compact JSON followed by its tag.
    std::string ToSecuredJson();
    /// Compact JSON of the record as it stands.
    std::string ToJson() const;
    void ConvertFromPreviousVersion(const std::string& json) {}

    /// Copies the stored "UserInventory" text under a key of its own unless that text is kept already;
    /// returns the key (empty when nothing is stored).
    static std::string KeepStoredValueAside(const std::string& reason);
    /// Key under which a kept-aside text is stored: "UserInventory.keptAside.<reason>.<n>".
    static std::string KeptAsideKey(const std::string& reason, int n);

    bool IsEmpty() const;
    int GetTotalStarsOnLevels() const;

    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(const std::string& name) { playerName = name; }

    int GetCoins() const { return coins; }
    int GetLives() const { return lives; }
    int GetKeys() const { return keys; }
    int GetTickets() const { return tickets; }
    int GetRVTickets() const { return rvTickets; }
    void AddCoins(int n);
    void AddLives(int n);
    void AddKeys(int n);
    void AddTickets(int n);
    void AddRVTickets(int n);
    /// n = 0 succeeds and changes nothing.
    bool SpendCoins(int n);
    bool ConsumeLives(int n);
    bool ConsumeKeys(int n);
    bool ConsumeTickets(int n);
    bool ConsumeRVTickets(int n);

    int GetLastXmassYear() const { return lastXmassYear; }
    void SetLastXmassYear(int year) { lastXmassYear = year; }
    void SetGiftProgressPercent(int p);
    int GetGiftProgressPercent() const { return giftProgressPercent; }
    int GetGiftOpenCount() const { return giftOpenCount; }
    void SetGiftOpenCount(int v) { giftOpenCount = v; }
    int GetWOFSpins() const { return wofSpins; }
    int GetWOFSpinsCompleted() const { return wofSpinsCompleted; }
    void AddWOFSpin() { ++wofSpins; }
    void CompleteWOFSpin() { wofSpinsCompleted = wofSpins; }
    int GetWOFPlayLevel() const { return wofPlayLevelID; }
    void SetWOFPlayLevel(int id) { wofPlayLevelID = id; }

    void ResetSpheresToDefault();
    void ResetCoinsToDefault() { coins = 10; }
    int GetSpheresCount() const { return static_cast<int>(spheres.size()); }
    int GetHighestSphere() const;
    bool HasSphere(int model) const;
    void AddSphere(int model);
    bool SelectSphere(int model);
    int GetSelectedSphere() const { return selectedSphere; }
    int GetEnvironmentsCount() const { return static_cast<int>(environments.size()); }
    bool HasEnvironment(int id) const;
    void AddEnvironment(int id);
    bool SelectEnvironment(int id, bool forced);
    int GetSelectedEnvironment() const { return selectedEnvironment; }

    void SetLastUnlockedLevel(int id) { lastUnlockedLevel = id; }
    int GetLastUnlockedLevel() const { return lastUnlockedLevel; }
    void UnlockNextLevel() { ++lastUnlockedLevel; }
    int GetLastSuperBonusLevel() const { return lastSuperBonusLevel; }
    void AddSuperBonusLevel() { ++lastSuperBonusLevel; }
    int GetLastChallengeLevel() const { return lastChallegeLevel; }
    void AddChallengeLevel() { ++lastChallegeLevel; }
    int GetLastRaceLevel() const { return lastRaceLevel; }
    void AddRaceLevel() { ++lastRaceLevel; }
    int GetLastPortalRunLevel() const { return lastPortalRunLevel; }
    void AddPortalRunLevel() { ++lastPortalRunLevel; }
    int GetLastBananaLevel() const { return lastBananaLevel; }
    void AddBananaLevel() { ++lastBananaLevel; }
    int GetLastBonusPortalLevel() const { return lastBonusPortalLevel; }
    void AddBonusPortalLevel() { ++lastBonusPortalLevel; }
    int GetLastBonusPortalLevelSource() const { return lastBonusPortalLevelSource; }
    void SetLastBonusPortalLevelSource(int source) { lastBonusPortalLevelSource = source; }

    void AddRacesScore(float score);
    /// Mean of the most recent min(lastCount, kept) scores; 0.5 when none.
    float GetRacesAverageScore(int lastCount) const;
    int GetTotalRacesPlayed() const { return totalRacesPlayed; }

    bool AddLevel(int id, int version);
    bool SetBestTime(int id, int version, int time, int stars);
    bool SetBestScore(int id, int version, int score, int maximumScore);
    int GetLevelsCount() const { return levelData.Count(); }
    int GetHighestUnlockedLevelID() const;
    void ResetLevelVersion(int id);
    void MarkStarsAsInvalid(int id);
    void UpdateStars(int id, int stars);
    void UpdateLeaderboardPercent(int id, float percent);
    UserLevelData* GetLevel(int id) { return levelData.Find(id); }

    static int GetSphereCost(int tier);
    static int GetLevelCost(int id);
    static int GetLevelVersion(int id);
    static int GetSphereTierNeededForLevel(int id);

    void DebugLogLevelData() const;
    void DebugLogJson() const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static engine::FieldList<UserInventory> Fields();

private:
    /// Reads a JSON text over this record; false when it does not fit.
    bool ReadJson(const std::string& json);
};

} // namespace Vexa
