/*
 * Reads, writes and upgrades the saved player record across five successive storage layouts, one
 * namespace per layout. The layouts share a single storage key: 1 to 3 keep plain indented JSON
 * there, while 4 and 5 wrap compact JSON through Crypto and check it on load. The free functions
 * ConvertFromV1, ConvertFromV2 and ConvertFromV3 each load the old record, delete the key, fill
 * the next layout and save it, so they must run in that order on a record of the matching layout.
 * The step from 4 to 5 instead happens inside the layout 5 Load, in memory, and reaches storage
 * when Save is called. Level bookkeeping for layouts 2 to 5 goes through the shared templates at
 * the top, which rely on the level structs using the same member names.
 */
#include "core/legacy/LegacyLayouts.h"

#include "core/Crypto.h"
#include "core/EconomyConfig.h"
#include "core/EconomySettings.h"
#include "core/JsonSettingsManager.h"
#include "core/LevelCatalogue.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace {

// One key serves every layout here, so its presence says that some record is stored, not which
// layout it has. The converters delete it between reading the old record and building the new one.
const char* const KEY = Vexa::UserInventory::STORAGE_KEY;

// Layouts 1-3: the stored text over the empty record, else the defaults resource, saved at once.
template <typename T> void LoadUntagged(T& record, const char* defaultsName) {
    // Stored text wins outright: the early return keeps the defaults resource from being laid over
    // a player's own values.
    if (Vexa::UserPrefs::HasKey(KEY)) {
        (void)engine::Serial::FromJson(Vexa::UserPrefs::GetString(KEY), record);
        return;
    }
    if (auto defaults = Vexa::JsonSettingsManager::Load(defaultsName)) {
        (void)engine::Serial::FromJson(*defaults, record);
    }
    // Writing the defaults back means the key exists from now on, so the next load takes the
    // stored branch. If the resource is missing too, the record's initial member values are what
    // gets saved.
    record.Save();
}

// Layouts 1 to 3 go to storage as readable JSON with no tag. Layouts 4 and 5 do not use this
// helper, since their text must pass through ConvertToSecuredText first.
template <typename T> void SaveIndented(const T& record) {
    Vexa::UserPrefs::SetString(KEY, engine::Serial::ToJson(record, engine::JsonStyle::Indented));
}

// Used for the modified stamp of layouts 4 and 5. This is the ticks form of the time, not the
// binary form that layout 1 keeps in energyUpdateTime and unlockTime, so the two kinds of value
// must not be mixed.
int64_t NowTicks() {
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

// Adds a record only when the id is absent, which keeps ids unique. For a level already present
// nothing changes, not even its version, so calling it again cannot wipe a best time.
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
    // A result is refused only if the stored one has the same level version, a recorded time (0
    // means none) and is strictly faster. With version 2 at 41000 stored, 42000 on version 2 is
    // refused, but 42000 on version 3 replaces it, because times on different versions are not
    // compared. An equal time is accepted and rewrites the stars.
    if (level->levelVersion == version && level->bestTime != 0 && level->bestTime < time) {
        return false;
    }
    level->levelVersion = version;
    level->bestTime = time;
    level->stars = stars;
    return true;
}

// Clears the result but keeps the record, so the level stays unlocked and still counts towards the
// highest level id. With bestTime back at 0, the next SetBestTimeIn for this level is accepted
// whatever its time.
template <typename L> void ResetLevelIn(std::vector<L>& levels, int id) {
    if (L* level = FindLevel(levels, id)) {
        level->levelVersion = 0;
        level->bestTime = 0;
        level->stars = 0;
    }
}

template <typename L> void MarkStarsInvalidIn(std::vector<L>& levels, int id) {
    L* level = FindLevel(levels, id);
    // The mark shifts the stars by -1000, so 3 becomes -997 and the original can be recovered by
    // adding 1000. The check for 0 or more stops a second mark: -1997 would read back as -997
    // instead of 3.
    if (level && level->stars >= 0) {
        level->stars -= 1000;
    }
}

// Overwrites the raw value, so giving a count of 0 or more also removes an invalid mark. An
// unknown id is ignored.
template <typename L> void UpdateStarsIn(std::vector<L>& levels, int id, int stars) {
    if (L* level = FindLevel(levels, id)) {
        level->stars = stars;
    }
}

// Stars as counted by totals: an invalid mark (stars - 1000) counts at its unmarked value.
inline int CountedStars(int stars) {
    return stars < 0 ? stars + 1000 : stars;
}

// Levels with 2 and -997 stars add up to 5, since the marked one counts as 3. Marking a level
// therefore leaves the total unchanged.
template <typename L> int TotalStars(const std::vector<L>& levels) {
    int total = 0;
    for (const auto& level : levels) {
        total += CountedStars(level.stars);
    }
    return total;
}

// Scans the whole list because nothing here keeps the records sorted by id. An empty list gives 0,
// which callers can read as no level unlocked.
template <typename L> int HighestLevelID(const std::vector<L>& levels) {
    int highest = 0;
    for (const auto& level : levels) {
        highest = std::max(highest, level.levelID);
    }
    return highest;
}

// The flag is an ordinary run-time test, so the level type must have levelVersion and stars even
// when they are not printed. Stars are printed raw, which makes an invalid mark visible as a
// negative number.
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

} // namespace

namespace VexaV1 {

float v1_UserLevelData::GetBestTime() const {
    float best = 0.0f;
    for (float t : bestTime) {
        // Values of 0.0009 or less count as no time, so unused entries cannot win as the fastest.
        // With 0, 41.5 and 39.2 the result is 39.2; with no usable entry it stays 0.
        if (t > 0.0009f && (best == 0.0f || t < best)) {
            best = t;
        }
    }
    return best;
}

engine::FieldList<v1_UserLevelData> v1_UserLevelData::Fields() {
    return engine::FieldList<v1_UserLevelData>("v1_UserLevelData")
        .Add("levelID", &v1_UserLevelData::levelID)
        .Add("bestTime", &v1_UserLevelData::bestTime);
}

void v1_VexaSphereData::Init(int slotID, Vexa::VexaSphereModels sphereModel, int levelSpeed, int handlingLevel,
                             int energyLevel, float maxValue, float rechargeUnitsPerSecond) {
    slotIndex = slotID;
    model = sphereModel;
    levelTopSpeed = levelSpeed;
    levelHandling = handlingLevel;
    levelEnergy = energyLevel;
    energyMaxValue = maxValue;
    energyRechargeUnitsPerSecond = rechargeUnitsPerSecond;
    charging = true;
    // Must come after energyMaxValue is set, because SetEnergy clamps against that member. With
    // the old maximum still in place, a new ball could start below full.
    SetEnergy(maxValue);
}

void v1_VexaSphereData::SetEnergy(float value) {
    // The inner max keeps the upper bound from dropping under 0, since std::clamp is undefined
    // when its bounds are reversed.
    currentEnergy = std::clamp(value, 0.0f, std::max(energyMaxValue, 0.0f));
    // The charge and this timestamp belong together: GetCurrentEnergy adds the recharge gained
    // since this moment. Writing currentEnergy without renewing the stamp would count earlier
    // waiting time again.
    energyUpdateTime = DromelX::TimeUtils::ToBinary(DromelX::TimeUtils::CurrentTime());
}

float v1_VexaSphereData::GetCurrentEnergy() const {
    const float passed = DromelX::TimeUtils::GetPassedTimeInSeconds(energyUpdateTime);
    return std::clamp(currentEnergy + energyRechargeUnitsPerSecond * passed, 0.0f, std::max(energyMaxValue, 0.0f));
}

// Raises the limit and the rate and counts one more energy level, but does not refill the ball:
// currentEnergy keeps its value.
void v1_VexaSphereData::UpgradeEnergy(float maxValue, float rechargeUnitsPerSecond) {
    energyMaxValue = maxValue;
    energyRechargeUnitsPerSecond = rechargeUnitsPerSecond;
    ++levelEnergy;
}

engine::FieldList<v1_VexaSphereData> v1_VexaSphereData::Fields() {
    using S = v1_VexaSphereData;
    // The charge, its timestamp, the rate and the maximum are stored together, which lets
    // GetCurrentEnergy credit recharge for time spent with the game closed.
    return engine::FieldList<S>("v1_VexaSphereData")
        .Add("slotIndex", &S::slotIndex)
        .Add("model", &S::model)
        .Add("levelTopSpeed", &S::levelTopSpeed)
        .Add("levelHandling", &S::levelHandling)
        .Add("levelEnergy", &S::levelEnergy)
        .Add("charging", &S::charging)
        .Add("energyUpdateTime", &S::energyUpdateTime)
        .Add("energyMaxValue", &S::energyMaxValue)
        .Add("energyRechargeUnitsPerSecond", &S::energyRechargeUnitsPerSecond)
        .Add("currentEnergy", &S::currentEnergy);
}

engine::FieldList<v1_Mission> v1_Mission::Fields() {
    return engine::FieldList<v1_Mission>("v1_Mission")
        .Add("type", &v1_Mission::type)
        .Add("levelID", &v1_Mission::levelID);
}

DromelX::DateTime v1_TimedMission::GetUnlockDateTime() const {
    return DromelX::TimeUtils::FromBinary(unlockTime);
}

// Works from the stored unlockTime on each call, so the countdown needs no update of the record
// and carries on across a restart.
float v1_TimedMission::GetRemainingSeconds() const {
    return DromelX::TimeUtils::GetRemainingTimeInSeconds(unlockTime);
}

// Base brings in the mission type and level id from v1_Mission. The energy and coin missions build
// on this list in turn, so a field added here also becomes part of both of them.
engine::FieldList<v1_TimedMission> v1_TimedMission::Fields() {
    return engine::FieldList<v1_TimedMission>("v1_TimedMission")
        .Base<v1_Mission>()
        .Add("unlockTime", &v1_TimedMission::unlockTime)
        .Add("helpPresented", &v1_TimedMission::helpPresented);
}

engine::FieldList<v1_EnergyMission> v1_EnergyMission::Fields() {
    return engine::FieldList<v1_EnergyMission>("v1_EnergyMission")
        .Base<v1_TimedMission>()
        .Add("collectableGroup", &v1_EnergyMission::collectableGroup);
}

engine::FieldList<v1_CoinMission> v1_CoinMission::Fields() {
    return engine::FieldList<v1_CoinMission>("v1_CoinMission")
        .Base<v1_TimedMission>()
        .Add("collectableGroup", &v1_CoinMission::collectableGroup);
}

engine::FieldList<v1_KeyMission> v1_KeyMission::Fields() {
    return engine::FieldList<v1_KeyMission>("v1_KeyMission")
        .Base<v1_Mission>()
        .Add("keyLevelID", &v1_KeyMission::keyLevelID)
        .Add("keyDifficulty", &v1_KeyMission::keyDifficulty);
}

engine::FieldList<v1_MissionData> v1_MissionData::Fields() {
    return engine::FieldList<v1_MissionData>("v1_MissionData")
        .Add("energyMission", &v1_MissionData::energyMission)
        .Add("coinMission", &v1_MissionData::coinMission)
        .Add("keyMission", &v1_MissionData::keyMission);
}

engine::FieldList<v1_UserInventory> v1_UserInventory::Fields() {
    using U = v1_UserInventory;
    // The five-slot spheres list is deliberately absent from the fields. The two hooks at the end
    // copy it to serializedVexaSphereData before a write and rebuild it after a read, so code
    // should change spheres, not the serialized copy.
    return engine::FieldList<U>("v1_UserInventory")
        .Add("playerName", &U::playerName)
        .Add("xpPoints", &U::xpPoints)
        .Add("coins", &U::coins)
        .Add("diamonds", &U::diamonds)
        .Add("tickets", &U::tickets)
        .Add("lastUsedSphereIndex", &U::lastUsedSphereIndex)
        .Add("xpLevelCheck", &U::xpLevelCheck)
        .Add("missionData", &U::missionData)
        .Add("serializedLevelData", &U::serializedLevelData)
        .Add("serializedVexaSphereData", &U::serializedVexaSphereData)
        .Add("path", &U::path)
        .Add("filename", &U::filename)
        .BeforeWrite(&U::OnBeforeSerialize)
        .AfterRead(&U::OnAfterDeserialize);
}

void v1_UserInventory::OnBeforeSerialize() {
    // Rebuilt from nothing before a write; without the clear, repeated saves would append the same
    // balls again.
    serializedVexaSphereData.clear();
    for (const v1_VexaSphereData& slot : spheres) {
        // A negative slotIndex marks an empty slot. Skipping it keeps the stored list to the
        // occupied slots, and no position is lost because each entry carries its own index.
        if (slot.slotIndex >= 0) {
            serializedVexaSphereData.push_back(slot);
        }
    }
}

void v1_UserInventory::OnAfterDeserialize() {
    // Starts from a full set of default slots so that spheres has SLOT_COUNT entries however few
    // were stored, and nothing from before the read survives.
    spheres.assign(SLOT_COUNT, v1_VexaSphereData{});
    for (const v1_VexaSphereData& slot : serializedVexaSphereData) {
        // A slot index outside the five slots has nowhere to go: it is dropped with a line, not stored out of
        // bounds.
        if (slot.slotIndex < 0 || slot.slotIndex >= SLOT_COUNT) {
            engine::Log::Warning("[v1_UserInventory] Ball slot ", slot.slotIndex, " is outside 0..4; dropped");
            continue;
        }
        // Placed by its own index, not by its position in the list: a stored list holding just
        // slot 3 fills spheres[3] and leaves the others at their defaults. If two entries name the
        // same slot, the later one stays.
        spheres[slot.slotIndex] = slot;
    }
}

// The two names are put on the record before loading, but Load uses neither: it reads the shared
// key or the fixed defaults resource. Both are stored fields, so values in the loaded text replace
// the ones given here.
v1_UserInventory v1_UserInventory::CreateInstance(const std::string& filename, const std::string& path) {
    v1_UserInventory record;
    record.filename = filename;
    record.path = path;
    record.Load();
    return record;
}

void v1_UserInventory::Load() {
    LoadUntagged(*this, "v1/UserInventory");
}
void v1_UserInventory::Save() {
    SaveIndented(*this);
}

v1_UserLevelData v1_UserInventory::CreateUserLevelData(int id) {
    v1_UserLevelData level;
    level.levelID = id;
    return level;
}

v1_UserLevelData* v1_UserInventory::Find(int id) {
    for (auto& level : serializedLevelData) {
        if (level.levelID == id) {
            return &level;
        }
    }
    return nullptr;
}

// Does nothing for a level that already has a record, so its times survive a repeated unlock.
void v1_UserInventory::UnlockLevel(int id) {
    if (!Find(id)) {
        serializedLevelData.push_back(CreateUserLevelData(id));
    }
}

// Replaces balls and levels and sets the listed amounts, leaving the other members, such as
// playerName and tickets, as they are. It does not save.
void v1_UserInventory::TemporarySetDefault() {
    diamonds = 500;
    xpPoints = 1400;
    coins = 2000;
    lastUsedSphereIndex = -1;
    spheres.assign(SLOT_COUNT, v1_VexaSphereData{});
    serializedLevelData = {GetDummyUserLevelData()};
}

// Overwrites this record with the default values before writing the resource, so call it on a
// throwaway instance and not on the player's live record.
void v1_UserInventory::CreateDefaultJson() {
    TemporarySetDefault();
    (void)Vexa::JsonSettingsManager::Save(engine::Serial::ToJson(*this, engine::JsonStyle::Indented),
                                          "v1/UserInventory", "");
}

// Layout 1 has its own logger because it keeps a list of times per level, where the shared
// LogLevels expects a single value and a version.
void v1_UserInventory::DebugLogLevelData() const {
    std::string text;
    for (const auto& level : serializedLevelData) {
        text += "\n\tLevelID: " + std::to_string(level.levelID);
        for (float t : level.bestTime) {
            text += "\n\t\tBest: " + std::to_string(t);
        }
    }
    engine::Log::Info(text);
}

int v1_LevelDefinition::GetStarsCountForTime(float t) const {
    // A time of 0 or less means the level was not finished, and without this check it would pass
    // the first limit and earn full stars.
    if (t <= 0.0f) {
        return 0;
    }
    const int length = static_cast<int>(starTime.size());
    for (int i = 0; i < length; ++i) {
        if (t <= starTime[i]) {
            // The limits are expected in rising order, strictest first. With 30, 45 and 60, a time
            // of 40 misses the first and meets the second at i = 1, giving 3 - 1 = 2 stars; 70
            // meets none and gives 0.
            return length - i;
        }
    }
    return 0;
}

int v1_LevelDefinition::GetRewardForTime(float t) const {
    // Rewards are ordered from best to worst: three stars use entry 0 and no stars use entry 3. A
    // level with more than three time limits can yield four stars and so index -1, which the range
    // check below turns into 0.
    const int index = 3 - GetStarsCountForTime(t);
    if (index < 0 || index >= static_cast<int>(starCoinReward.size())) {
        return 0; // a catalogue entry with fewer than four rewards pays nothing rather than reading past its end
    }
    return starCoinReward[index];
}

float v1_LevelDefinition::GetTimeForStars(int n) const {
    // Needed before the clamp: with no limits its upper bound would be -1, below the lower bound,
    // and there would be no entry to return.
    if (starTime.empty()) {
        return 0.0f;
    }
    // The inverse of GetStarsCountForTime. With three limits, 3 stars give index 0 and 1 star
    // gives index 2. Requests outside the range settle on the nearest limit, so 0 stars give the
    // loosest and 5 the strictest.
    const int index = std::clamp(static_cast<int>(starTime.size()) - n, 0, static_cast<int>(starTime.size()) - 1);
    return starTime[index];
}

engine::FieldList<v1_LevelDefinition> v1_LevelDefinition::Fields() {
    using L = v1_LevelDefinition;
    // levelNumber is not stored; CreateInstance sets it from levelID after reading.
    return engine::FieldList<L>("v1_LevelDefinition")
        .Add("levelID", &L::levelID)
        .Add("environment", &L::environment)
        .Add("starTime", &L::starTime)
        .Add("starCoinReward", &L::starCoinReward)
        .Add("xpReward", &L::xpReward);
}

int v1_LevelSettingsData::GetEnvironmentForLevel(int id) {
    int total = 0;
    const std::vector<int>& arenas = Vexa::EconomyConfig::levelsPerArena();
    for (size_t i = 0; i < arenas.size(); ++i) {
        total += arenas[i];
        // The running total is the last level id of the current arena. With sizes 10, 10 and 15,
        // level 12 fails against 10 and passes against 20, so it belongs to arena 2. Arena numbers
        // start at 1.
        if (total >= id) {
            return static_cast<int>(i) + 1;
        }
    }
    // An id past the sum of all arenas is logged and falls back to arena 1, so callers still
    // receive a usable number.
    engine::Log::Error("Arena not found for level: ", id);
    return 1;
}

v1_LevelSettingsData v1_LevelSettingsData::CreateInstance(const std::string& filename, const std::string& path) {
    v1_LevelSettingsData data;
    if (auto text = Vexa::JsonSettingsManager::Load(filename, path)) {
        (void)engine::Serial::FromJson(*text, data);
    }
    // Set after parsing because both names are stored fields too. The caller's values must win, or
    // a later Save would write to whatever location the text mentioned.
    data.filename = filename;
    data.path = path;
    for (v1_LevelDefinition& level : data.levels) {
        level.levelNumber = level.levelID;
        level.environment = GetEnvironmentForLevel(level.levelID);
        // The map receives a copy, so the number and environment have to be filled in first, and
        // later edits to levels do not show up in levelData. The stored environment is ignored in
        // favour of the one computed from the arena sizes.
        data.levelData[level.levelID] = level;
    }
    return data;
}

bool v1_LevelSettingsData::Save() const {
    return Vexa::JsonSettingsManager::Save(engine::Serial::ToJson(*this, engine::JsonStyle::Indented), filename, path);
}

engine::FieldList<v1_LevelSettingsData> v1_LevelSettingsData::Fields() {
    using D = v1_LevelSettingsData;
    return engine::FieldList<D>("v1_LevelSettingsData")
        .Add("path", &D::path)
        .Add("filename", &D::filename)
        .Add("levels", &D::levels);
}

engine::FieldList<v1_UpgradeData> v1_UpgradeData::Fields() {
    return engine::FieldList<v1_UpgradeData>("v1_UpgradeData")
        .Add("value", &v1_UpgradeData::value)
        .Add("cost", &v1_UpgradeData::cost)
        .Add("displayValue", &v1_UpgradeData::displayValue);
}

engine::FieldList<v1_PVPCostAndReward> v1_PVPCostAndReward::Fields() {
    return engine::FieldList<v1_PVPCostAndReward>("v1_PVPCostAndReward")
        .Add("entryCost", &v1_PVPCostAndReward::entryCost)
        .Add("rewardWin", &v1_PVPCostAndReward::rewardWin)
        .Add("rewardLose", &v1_PVPCostAndReward::rewardLose);
}

engine::FieldList<v1_TierInterval> v1_TierInterval::Fields() {
    return engine::FieldList<v1_TierInterval>("v1_TierInterval")
        .Add("start", &v1_TierInterval::start)
        .Add("length", &v1_TierInterval::length);
}

v1_EconomySettingsData v1_EconomySettingsData::CreateInstance(const std::string& filename, const std::string& path) {
    v1_EconomySettingsData data;
    if (auto text = Vexa::JsonSettingsManager::Load(filename, path)) {
        (void)engine::Serial::FromJson(*text, data);
    }
    // As with the level settings, the caller's location replaces the one read from the text, so
    // Save writes back to where this data was requested from.
    data.filename = filename;
    data.path = path;
    return data;
}

bool v1_EconomySettingsData::Save() const {
    return Vexa::JsonSettingsManager::Save(engine::Serial::ToJson(*this, engine::JsonStyle::Indented), filename, path);
}

engine::FieldList<v1_EconomySettingsData> v1_EconomySettingsData::Fields() {
    using E = v1_EconomySettingsData;
    return engine::FieldList<E>("v1_EconomySettingsData")
        .Add("path", &E::path)
        .Add("filename", &E::filename)
        .Add("energyUnitsChargingPerSecond", &E::energyUnitsChargingPerSecond)
        .Add("diamondCostPerEnergyUnit", &E::diamondCostPerEnergyUnit)
        .Add("diamondValueInCoins", &E::diamondValueInCoins)
        .Add("ticketCost", &E::ticketCost)
        .Add("xpLevelForSlot", &E::xpLevelForSlot)
        .Add("coinCostForSlot", &E::coinCostForSlot)
        .Add("xpPointsForLevel", &E::xpPointsForLevel)
        .Add("collectableCoinValueForLevel", &E::collectableCoinValueForLevel)
        .Add("collectableEnergyValueForLevel", &E::collectableEnergyValueForLevel)
        .Add("topSpeedUpgrades", &E::topSpeedUpgrades)
        .Add("handlingUpgrades", &E::handlingUpgrades)
        .Add("energyCapacityUpgrades", &E::energyCapacityUpgrades)
        .Add("unlockTimeForCollectCoinsMissions", &E::unlockTimeForCollectCoinsMissions)
        .Add("unlockTimeForCollectEnergyMissions", &E::unlockTimeForCollectEnergyMissions)
        .Add("pvpCostAndReward", &E::pvpCostAndReward)
        .Add("energyDrainPerTier", &E::energyDrainPerTier)
        .Add("tierInterval", &E::tierInterval)
        .Add("pvpOpenSpan", &E::pvpOpenSpan)
        .Add("triesPerTicket", &E::triesPerTicket);
}

} // namespace VexaV1

namespace VexaV2 {

engine::FieldList<v2_UserLevelData> v2_UserLevelData::Fields() {
    return engine::FieldList<v2_UserLevelData>("v2_UserLevelData")
        .Add("levelID", &v2_UserLevelData::levelID)
        .Add("levelVersion", &v2_UserLevelData::levelVersion)
        .Add("stars", &v2_UserLevelData::stars)
        .Add("bestTime", &v2_UserLevelData::bestTime);
}

engine::FieldList<v2_UserInventory> v2_UserInventory::Fields() {
    using U = v2_UserInventory;
    return engine::FieldList<U>("v2_UserInventory")
        .Add("playerName", &U::playerName)
        .Add("lastUsedSphereIndex", &U::lastUsedSphereIndex)
        .Add("spheresCount", &U::spheresCount)
        .Add("serializedLevelData", &U::serializedLevelData);
}

void v2_UserInventory::Load() {
    LoadUntagged(*this, "v2/UserInventory");
}
void v2_UserInventory::Save() {
    SaveIndented(*this);
}

void ConvertFromV1() {
    VexaV1::v1_UserInventory old;
    old.Load();
    // The old record is already in memory. The key has to go before next.Load, which would
    // otherwise find the layout 1 text and read it as layout 2 instead of taking the defaults.
    Vexa::UserPrefs::DeleteKey(KEY);
    v2_UserInventory next;
    next.Load(); // finds nothing stored: reads its defaults and saves them
    // The name is the one value carried over from layout 1; levels, coins and balls start from the
    // layout 2 defaults.
    next.playerName = old.playerName;
    next.Save();
}

v2_UserInventory v2_UserInventory::CreateInstance(const std::string& filename, const std::string& path) {
    v2_UserInventory record;
    record.filename = filename;
    record.path = path;
    record.Load();
    return record;
}
void v2_UserInventory::UnlockLevel(int id, int version) {
    UnlockLevelIn(serializedLevelData, id, version);
}
bool v2_UserInventory::SetBestTime(int id, int version, int time, int stars) {
    // Returns false both for a level without a record and for a time that does not replace the
    // stored one. UnlockLevel has to come first for a new level.
    return SetBestTimeIn(serializedLevelData, id, version, time, stars);
}
v2_UserLevelData* v2_UserInventory::Find(int id) {
    return FindLevel(serializedLevelData, id);
}
void v2_UserInventory::DebugLogLevelData() const {
    LogLevels(serializedLevelData, false);
}

} // namespace VexaV2

namespace VexaV3 {

engine::FieldList<v3_UserLevelData> v3_UserLevelData::Fields() {
    return engine::FieldList<v3_UserLevelData>("v3_UserLevelData")
        .Add("levelID", &v3_UserLevelData::levelID)
        .Add("levelVersion", &v3_UserLevelData::levelVersion)
        .Add("stars", &v3_UserLevelData::stars)
        .Add("bestTime", &v3_UserLevelData::bestTime)
        .Add("raceId", &v3_UserLevelData::raceId);
}

engine::FieldList<v3_UserInventory> v3_UserInventory::Fields() {
    using U = v3_UserInventory;
    return engine::FieldList<U>("v3_UserInventory")
        .Add("playerName", &U::playerName)
        .Add("lastUsedSphereIndex", &U::lastUsedSphereIndex)
        .Add("spheresCount", &U::spheresCount)
        .Add("serializedLevelData", &U::serializedLevelData);
}

void v3_UserInventory::Load() {
    LoadUntagged(*this, "v3/UserInventory");
}
void v3_UserInventory::Save() {
    SaveIndented(*this);
}

void ConvertFromV2() {
    VexaV2::v2_UserInventory old;
    old.Load();
    // Deleted after reading and before next.Load, so that Load takes the layout 3 defaults rather
    // than the layout 2 text under the same key.
    Vexa::UserPrefs::DeleteKey(KEY);
    v3_UserInventory next;
    next.Load();
    next.playerName = old.playerName;
    next.lastUsedSphereIndex = old.lastUsedSphereIndex;
    next.spheresCount = old.spheresCount;
    // Drops the levels that came with the defaults; otherwise they would sit beside the player's
    // records and ids could appear twice.
    next.serializedLevelData.clear();
    for (const auto& level : old.serializedLevelData) {
        // The braces fill the struct by position, so the values must follow the order in which its
        // members are declared. The closing 0 is the raceId, which layout 2 does not have.
        next.serializedLevelData.push_back({level.levelID, level.levelVersion, level.stars, level.bestTime, 0});
    }
    next.Save();
}

v3_UserInventory v3_UserInventory::CreateInstance() {
    v3_UserInventory record;
    record.Load();
    return record;
}
void v3_UserInventory::UnlockLevel(int id, int version) {
    UnlockLevelIn(serializedLevelData, id, version);
}
bool v3_UserInventory::SetBestTime(int id, int version, int time, int stars) {
    if (!SetBestTimeIn(serializedLevelData, id, version, time, stars)) {
        return false;
    }
    // A new best no longer belongs to the earlier race, so its id is cleared. Find cannot return
    // null here, because SetBestTimeIn succeeds only for an existing record. SetRaceID must be
    // called after this method, or its value is lost.
    Find(id)->raceId = 0;
    return true;
}
void v3_UserInventory::ResetLevelVersion(int id) {
    ResetLevelIn(serializedLevelData, id);
    // The shared reset does not know about raceId, which exists in layout 3 alone, so it is
    // cleared separately.
    if (v3_UserLevelData* level = Find(id)) {
        level->raceId = 0;
    }
}
void v3_UserInventory::MarkStarsAsInvalid(int id) {
    MarkStarsInvalidIn(serializedLevelData, id);
}
void v3_UserInventory::UpdateStars(int id, int stars) {
    UpdateStarsIn(serializedLevelData, id, stars);
}
void v3_UserInventory::SetRaceID(int id, int64_t raceID) {
    if (v3_UserLevelData* level = Find(id)) {
        level->raceId = raceID;
    }
}
v3_UserLevelData* v3_UserInventory::Find(int id) {
    return FindLevel(serializedLevelData, id);
}
void v3_UserInventory::DebugLogLevelData() const {
    LogLevels(serializedLevelData, true);
}

} // namespace VexaV3

namespace VexaV4 {

engine::FieldList<v4_UserLevelData> v4_UserLevelData::Fields() {
    return engine::FieldList<v4_UserLevelData>("v4_UserLevelData")
        .Add("levelID", &v4_UserLevelData::levelID)
        .Add("levelVersion", &v4_UserLevelData::levelVersion)
        .Add("stars", &v4_UserLevelData::stars)
        .Add("bestTime", &v4_UserLevelData::bestTime);
}

engine::FieldList<v4_UserInventoryBase> v4_UserInventoryBase::Fields() {
    return engine::FieldList<v4_UserInventoryBase>("v4_UserInventoryBase")
        .Add("version", &v4_UserInventoryBase::version)
        .Add("appVersion", &v4_UserInventoryBase::appVersion)
        .Add("modified", &v4_UserInventoryBase::modified);
}

engine::FieldList<v4_UserInventory> v4_UserInventory::Fields() {
    using U = v4_UserInventory;
    return engine::FieldList<U>("v4_UserInventory")
        .Base<v4_UserInventoryBase>()
        .Add("playerName", &U::playerName)
        .Add("lastUsedSphereIndex", &U::lastUsedSphereIndex)
        .Add("spheresCount", &U::spheresCount)
        .Add("serializedLevelData", &U::serializedLevelData);
}

// Every new record starts from the defaults resource, and Load then lays stored values over it.
// Constructing one therefore costs a resource read.
v4_UserInventory::v4_UserInventory() {
    if (auto defaults = Vexa::JsonSettingsManager::Load("v4/UserInventory")) {
        (void)engine::Serial::FromJson(*defaults, *this);
    }
}

void v4_UserInventory::Load() {
    // With nothing stored the record keeps the defaults from its constructor, and unlike layouts 1
    // to 3 nothing is written back.
    if (Vexa::UserPrefs::HasKey(KEY)) {
        Load(Vexa::UserPrefs::GetString(KEY), true);
    }
}

void v4_UserInventory::Load(const std::string& json, bool isSecured) {
    std::string text = json;
    // If the text does not pass the check, the record is flagged and left with the values it had.
    // Callers need to look at corrupted, since Load itself returns nothing.
    if (isSecured && !Vexa::Crypto::ConvertFromSecuredText(json, text)) {
        corrupted = true;
        return;
    }
    // Only the small base is parsed first, to learn the version before touching this record.
    // Parsing the full type would also run its constructor and read the defaults again.
    auto header = engine::Serial::Parse<v4_UserInventoryBase>(text);
    if (!header) {
        corrupted = true;
        return;
    }
    if (header->version == 4) {
        if (!engine::Serial::FromJson(text, *this)) {
            corrupted = true;
        }
    } else if (header->version >= 5) {
        // Text from a newer layout is not corrupt, just beyond what this one can read, so it gets
        // its own flag and no field is changed.
        nonconvertible = true;
    }
}

std::string v4_UserInventory::ToSecuredJson() {
    // Stamped before serializing so that the time is part of the protected text. This is why
    // producing the text changes the record.
    modified = NowTicks();
    return Vexa::Crypto::ConvertToSecuredText(engine::Serial::ToJson(*this));
}

void v4_UserInventory::Save() {
    Vexa::UserPrefs::SetString(KEY, ToSecuredJson());
}

int v4_UserInventory::GetLastUnlockedLevelID() const {
    int highest = 0;
    for (const auto& level : serializedLevelData) {
        highest = std::max(highest, level.levelID);
    }
    return highest;
}

void ConvertFromV3() {
    VexaV3::v3_UserInventory old;
    old.Load();
    Vexa::UserPrefs::DeleteKey(KEY);
    // No Load is needed after deleting the key, because the constructor has already supplied the
    // layout 4 defaults.
    v4_UserInventory next;
    next.playerName = old.playerName;
    next.lastUsedSphereIndex = old.lastUsedSphereIndex;
    next.spheresCount = old.spheresCount;
    next.serializedLevelData.clear();
    for (const auto& level : old.serializedLevelData) {
        // Stars are copied raw, so an invalid mark survives the conversion. The raceId is dropped,
        // as layout 4 has no member for it.
        next.serializedLevelData.push_back({level.levelID, level.levelVersion, level.stars, level.bestTime});
    }
    next.Save();
}

v4_UserInventory v4_UserInventory::CreateInstance() {
    v4_UserInventory record;
    record.Load();
    return record;
}
v4_UserInventory v4_UserInventory::CreateInstance(const std::string& json, bool isSecured) {
    v4_UserInventory record;
    // Empty text means there is no record to read: the result is the defaults, with corrupted left
    // unset.
    if (!json.empty()) {
        record.Load(json, isSecured);
    }
    return record;
}
bool v4_UserInventory::IsEmpty() const {
    // Recognises a player without progress by fixed values: no stars, 1 as the highest level and a
    // spheresCount of 1.
    return GetTotalNumberOfStars() == 0 && GetLastUnlockedLevelID() == 1 && spheresCount == 1;
}
int v4_UserInventory::GetTotalNumberOfStars() const {
    return TotalStars(serializedLevelData);
}
void v4_UserInventory::UnlockLevel(int id, int version) {
    UnlockLevelIn(serializedLevelData, id, version);
}
bool v4_UserInventory::SetBestTime(int id, int version, int time, int stars) {
    return SetBestTimeIn(serializedLevelData, id, version, time, stars);
}
void v4_UserInventory::ResetLevelVersion(int id) {
    ResetLevelIn(serializedLevelData, id);
}
void v4_UserInventory::MarkStarsAsInvalid(int id) {
    MarkStarsInvalidIn(serializedLevelData, id);
}
void v4_UserInventory::UpdateStars(int id, int stars) {
    UpdateStarsIn(serializedLevelData, id, stars);
}
v4_UserLevelData* v4_UserInventory::Find(int id) {
    return FindLevel(serializedLevelData, id);
}
void v4_UserInventory::DebugLogLevelData() const {
    LogLevels(serializedLevelData, true);
}
void v4_UserInventory::DebugLogJson() const {
    engine::Log::Info(engine::Serial::ToJson(*this, engine::JsonStyle::Indented));
}

} // namespace VexaV4

namespace VexaV5 {

engine::FieldList<v5_UserLevelData> v5_UserLevelData::Fields() {
    return engine::FieldList<v5_UserLevelData>("v5_UserLevelData")
        .Add("levelID", &v5_UserLevelData::levelID)
        .Add("levelVersion", &v5_UserLevelData::levelVersion)
        .Add("stars", &v5_UserLevelData::stars)
        .Add("bestTime", &v5_UserLevelData::bestTime);
}

engine::FieldList<UserInventoryBase> UserInventoryBase::Fields() {
    return engine::FieldList<UserInventoryBase>("v5_UserInventoryBase")
        .Add("version", &UserInventoryBase::version)
        .Add("appVersion", &UserInventoryBase::appVersion)
        .Add("modified", &UserInventoryBase::modified);
}

engine::FieldList<v5_UserInventory> v5_UserInventory::Fields() {
    using U = v5_UserInventory;
    // The default counts and the two status flags are not listed, so reading a record cannot
    // change them and saving does not write them.
    return engine::FieldList<U>("v5_UserInventory")
        .Base<UserInventoryBase>()
        .Add("playerName", &U::playerName)
        .Add("coins", &U::coins)
        .Add("spheres", &U::spheres)
        .Add("selectedSphere", &U::selectedSphere)
        .Add("serializedLevelData", &U::serializedLevelData);
}

v5_UserInventory::v5_UserInventory() {
    if (auto defaults = Vexa::JsonSettingsManager::Load("v5/UserInventory")) {
        (void)engine::Serial::FromJson(*defaults, *this);
    }
    // The snapshot has to be taken here, after the defaults are read and before any Load replaces
    // them. IsEmpty compares against defaultStars later.
    defaultCoins = coins;
    defaultStars = GetTotalNumberOfStars();
    defaultLevelsCount = GetLevelsCount();
    defaultSpheresCount = GetSpheresCount();
}

void v5_UserInventory::Load() {
    if (Vexa::UserPrefs::HasKey(KEY)) {
        Load(Vexa::UserPrefs::GetString(KEY), true);
    }
}

void v5_UserInventory::Load(const std::string& json, bool isSecured) {
    std::string text = json;
    if (isSecured && !Vexa::Crypto::ConvertFromSecuredText(json, text)) {
        corrupted = true;
        return;
    }
    // The version decides what happens next, so just the base is read at this point. That also
    // works for older text, whose other fields may differ.
    auto header = engine::Serial::Parse<UserInventoryBase>(text);
    if (!header) {
        corrupted = true;
        return;
    }
    if (header->version == 5) {
        if (!engine::Serial::FromJson(text, *this)) {
            corrupted = true;
        }
    } else if (header->version < 5) {
        // The text passed on has already been checked and unwrapped, which is why the converter
        // loads it as unsecured. The result stays in memory until Save is called.
        ConvertFromPreviousVersion(text);
    } else {
        nonconvertible = true;
    }
}

void v5_UserInventory::Save() {
    // Must precede ToJson, or the saved text would carry the time of the previous save.
    modified = NowTicks();
    Vexa::UserPrefs::SetString(KEY, Vexa::Crypto::ConvertToSecuredText(engine::Serial::ToJson(*this)));
}

v5_UserLevelData* v5_UserInventory::Find(int id) {
    for (auto& level : serializedLevelData) {
        if (level.levelID == id) {
            return &level;
        }
    }
    return nullptr;
}

void v5_UserInventory::ConvertFromPreviousVersion(const std::string& json) {
    using Vexa::EconomySettings;
    const Vexa::ILevelCatalogue& catalogue = EconomySettings::GetLevelCatalogue();
    const int count = catalogue.GetLevelsCount();
    VexaV4::v4_UserInventory old;
    old.Load(json, false);
    // The highest level the player had unlocked. It moves up by one below if that level was
    // finished, and the balls and minimum coins are then based on the moved value.
    int l = old.GetLastUnlockedLevelID();
    auto oldLevel = [&](int id) -> const VexaV4::v4_UserLevelData* {
        for (const auto& level : old.serializedLevelData) {
            if (level.levelID == id) {
                return &level;
            }
        }
        return nullptr;
    };
    // Removes the levels supplied by the constructor's defaults, so the list holds just the
    // converted ones.
    serializedLevelData.clear();
    int spent = 0;
    int earned = 0;
    for (const auto& level : old.serializedLevelData) {
        serializedLevelData.push_back({level.levelID, level.levelVersion, level.stars, level.bestTime});
        spent += EconomySettings::GetLevelCost(level.levelID);
        // Rebuilds a coin balance, which is not taken from the old record: 75 for each level plus
        // 250 for each star. GetStars undoes an invalid mark, so a stored -998 counts as 2 stars
        // and earns 75 + 500 = 575.
        earned += 75 + 250 * serializedLevelData.back().GetStars();
    }
    // Opens the next level if the highest one has a time, or level 1 if there were no levels at
    // all. The comparison with count stops at the end of the catalogue, where there is no further
    // level to open.
    if (l < count && (l == 0 || (oldLevel(l) && oldLevel(l)->bestTime > 0))) {
        l += 1;
        serializedLevelData.push_back({l, catalogue.GetLevelVersion(l), 0, 0});
        spent += EconomySettings::GetLevelCost(l);
        earned += 75;
    }
    playerName = old.playerName;
    // Balls are granted for three levels ahead, so the player is not held up straight after
    // converting. The clamp keeps the lookup inside the catalogue: with 50 levels and l at 49, 52
    // becomes 50.
    int d = Vexa::EconomyConfig::GetSphereTierNeededForLevel(std::min(std::max(l + 3, 1), count));
    spheres.clear();
    int spentOnBalls = 0;
    // Every tier up to the needed one is granted, and its price is counted as spent, so the balls
    // are paid for out of the earned coins.
    for (int tier = 1; tier <= d; ++tier) {
        spheres.push_back(tier);
        spentOnBalls += EconomySettings::GetSphereCost(tier);
    }
    selectedSphere = d;
    int floor = 0;
    for (int i = 1; i <= 3; ++i) {
        // Adds up the cost of the next three levels, leaving out those past the end of the
        // catalogue; at the last level the sum is 0.
        if (l + i <= count) {
            floor += EconomySettings::GetLevelCost(l + i);
        }
    }
    // The player keeps what is left over, but at least enough for the next levels. Earning 1475
    // against costs of 1600 would leave -125; with a minimum of 400 the balance becomes 400, so it
    // cannot turn negative through the conversion.
    coins = std::max(earned - spent - spentOnBalls, floor);
    // Load chooses its branch by this number. Once saved with 5, the record is read directly and
    // not converted a second time.
    version = 5;
}

v5_UserInventory v5_UserInventory::CreateInstance() {
    v5_UserInventory record;
    record.Load();
    return record;
}
v5_UserInventory v5_UserInventory::CreateInstance(const std::string& json, bool isSecured) {
    v5_UserInventory record;
    // Without text the record stays at the defaults and is not marked corrupted.
    if (!json.empty()) {
        record.Load(json, isSecured);
    }
    return record;
}
std::string v5_UserInventory::ToSecuredJson() {
    modified = NowTicks();
    return Vexa::Crypto::ConvertToSecuredText(engine::Serial::ToJson(*this));
}
bool v5_UserInventory::IsEmpty() const {
    // Compares with the defaults instead of 0 because the default levels may already hold stars.
    // Coins, balls and unlocked levels play no part, so a player who has changed only those still
    // counts as empty.
    return GetTotalNumberOfStars() == defaultStars;
}
int v5_UserInventory::GetTotalNumberOfStars() const {
    return TotalStars(serializedLevelData);
}
bool v5_UserInventory::SpendCoins(int amount) {
    // Refusing 0 and below matters as much as the balance check: subtracting a negative amount
    // would add coins.
    if (amount <= 0 || amount > coins) {
        return false;
    }
    coins -= amount;
    return true;
}
int v5_UserInventory::GetHighestSphereTier() const {
    // max_element returns end() for an empty list, which must not be dereferenced, so owning no
    // ball is answered with 0.
    return spheres.empty() ? 0 : *std::max_element(spheres.begin(), spheres.end());
}
bool v5_UserInventory::HasSphere(int tier) const {
    return std::find(spheres.begin(), spheres.end(), tier) != spheres.end();
}
// Refuses a tier already owned, so the list gains no duplicate and GetSpheresCount stays a count
// of tiers. It neither takes coins nor selects the ball; the caller does both through SpendCoins
// and SelectSphere.
bool v5_UserInventory::AddSphere(int tier) {
    if (HasSphere(tier)) {
        return false;
    }
    spheres.push_back(tier);
    return true;
}
bool v5_UserInventory::SelectSphere(int tier) {
    // Selecting a ball that is not owned fails and keeps the current choice, so AddSphere has to
    // come first.
    if (!HasSphere(tier)) {
        return false;
    }
    selectedSphere = tier;
    return true;
}
// Takes no coins; the price comes from GetLevelCost and is paid separately. Adding a level that is
// already there leaves its record as it was.
void v5_UserInventory::AddLevel(int id, int version) {
    UnlockLevelIn(serializedLevelData, id, version);
}
int v5_UserInventory::GetHighestUnlockedLevelID() const {
    return HighestLevelID(serializedLevelData);
}
bool v5_UserInventory::SetBestTime(int id, int version, int time, int stars) {
    return SetBestTimeIn(serializedLevelData, id, version, time, stars);
}
void v5_UserInventory::ResetLevelVersion(int id) {
    ResetLevelIn(serializedLevelData, id);
}
void v5_UserInventory::MarkStarsAsInvalid(int id) {
    MarkStarsInvalidIn(serializedLevelData, id);
}
void v5_UserInventory::UpdateStars(int id, int stars) {
    UpdateStarsIn(serializedLevelData, id, stars);
}
int v5_UserInventory::GetSphereCost(int tier) {
    // Prices are looked up on each call and not kept in the record, so a changed economy applies
    // to existing players without a conversion.
    return Vexa::EconomySettings::GetSphereCost(tier);
}
int v5_UserInventory::GetLevelCost(int id) {
    return Vexa::EconomySettings::GetLevelCost(id);
}
int v5_UserInventory::GetLevelVersion(int id) {
    return Vexa::EconomySettings::GetLevelCatalogue().GetLevelVersion(id);
}
int v5_UserInventory::GetSphereTierNeededForLevel(int id) {
    return Vexa::EconomyConfig::GetSphereTierNeededForLevel(id);
}
void v5_UserInventory::DebugLogLevelData() const {
    LogLevels(serializedLevelData, true);
}
void v5_UserInventory::DebugLogJson() const {
    // Logs the bare JSON without the tag. The modified time shown is that of the last save or
    // export, since logging does not renew it.
    engine::Log::Info(engine::Serial::ToJson(*this, engine::JsonStyle::Indented));
}

} // namespace VexaV5
