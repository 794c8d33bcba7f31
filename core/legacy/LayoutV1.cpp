/*
 * Implements the first layout of the player record together with its level catalogue and economy
 * settings. Each stored type describes its members in Fields, which the serializer uses to read
 * and write JSON. The player record lives in the preferences store through LoadUntagged and
 * SaveIndented, while level and economy data go through JsonSettingsManager. Ball slots are held
 * in memory by position and stored as a list of occupied slots, with two serialization hooks
 * converting between the forms. Ball energy is not ticked: it is worked out from the last stored
 * amount and its time stamp.
 */
#include "core/legacy/LayoutV1.h"

#include "core/legacy/LayoutKit.h"

#include "core/EconomyConfig.h"
#include "core/JsonSettingsManager.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

#include <algorithm>

namespace VexaV1 {

using namespace Vexa::legacy;

float v1_UserLevelData::GetBestTime() const {
    float best = 0.0f;
    for (float t : bestTime) {
        // Times up to 0.0009 count as not set, and a best of 0 means none found yet. For 0, 12.5
        // and 11.2 the result is 11.2; with no usable time it stays 0.
        if (t > 0.0009f && (best == 0.0f || t < best)) {
            best = t;
        }
    }
    return best;
}

// The strings are the names in the stored JSON, so changing one would cut the member off from
// records already saved.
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
    // Must follow the assignment of energyMaxValue, because SetEnergy clamps to it; called
    // earlier, it would fill the slot only up to the previous maximum.
    SetEnergy(maxValue);
}

void v1_VexaSphereData::SetEnergy(float value) {
    // The inner max keeps the upper bound from dropping below 0, since std::clamp is undefined
    // when its bounds are reversed. A negative maximum therefore gives 0 energy.
    currentEnergy = std::clamp(value, 0.0f, std::max(energyMaxValue, 0.0f));
    // The stamp belongs to the amount just stored: GetCurrentEnergy counts the recharge from this
    // moment, so the two must be updated together.
    energyUpdateTime = DromelX::TimeUtils::ToBinary(DromelX::TimeUtils::CurrentTime());
}

// Adds the recharge since the last SetEnergy without storing it. With 20 stored, 0.5 units per
// second, 30 seconds passed and a maximum of 30, the sum of 35 is cut to 30.
float v1_VexaSphereData::GetCurrentEnergy() const {
    const float passed = DromelX::TimeUtils::GetPassedTimeInSeconds(energyUpdateTime);
    return std::clamp(currentEnergy + energyRechargeUnitsPerSecond * passed, 0.0f, std::max(energyMaxValue, 0.0f));
}

// Raises the limits and the level counter only; currentEnergy and its time stamp change through
// SetEnergy.
void v1_VexaSphereData::UpgradeEnergy(float maxValue, float rechargeUnitsPerSecond) {
    energyMaxValue = maxValue;
    energyRechargeUnitsPerSecond = rechargeUnitsPerSecond;
    ++levelEnergy;
}

engine::FieldList<v1_VexaSphereData> v1_VexaSphereData::Fields() {
    using S = v1_VexaSphereData;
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

// unlockTime is kept in the binary form of TimeUtils, so it needs FromBinary here, while
// GetRemainingSeconds hands it over as it is.
DromelX::DateTime v1_TimedMission::GetUnlockDateTime() const {
    return DromelX::TimeUtils::FromBinary(unlockTime);
}

float v1_TimedMission::GetRemainingSeconds() const {
    return DromelX::TimeUtils::GetRemainingTimeInSeconds(unlockTime);
}

// Base pulls in the fields of v1_Mission, so type and levelID are stored with the timed ones; the
// energy and coin missions build on this list in the same way.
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

// spheres is not listed: it reaches the JSON only through serializedVexaSphereData, which
// OnBeforeSerialize fills before writing and OnAfterDeserialize unpacks after reading. A new
// member of the record needs an entry here to be saved.
engine::FieldList<v1_UserInventory> v1_UserInventory::Fields() {
    using U = v1_UserInventory;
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
    // Without the clear, each save would append the slots to those of the previous save or load.
    serializedVexaSphereData.clear();
    for (const v1_VexaSphereData& slot : spheres) {
        // A negative slotIndex marks an empty slot, which is left out of the stored list.
        if (slot.slotIndex >= 0) {
            serializedVexaSphereData.push_back(slot);
        }
    }
}

void v1_UserInventory::OnAfterDeserialize() {
    // Starts from a full set of default slots so that position and slotIndex agree afterwards. A
    // stored list with slots 0 and 3 fills spheres[0] and spheres[3] and leaves the others at
    // their defaults; if an index occurs twice, the later entry wins.
    spheres.assign(SLOT_COUNT, v1_VexaSphereData{});
    for (const v1_VexaSphereData& slot : serializedVexaSphereData) {
        // A slot index outside the five slots has nowhere to go: it is dropped with a line, not stored out of
        // bounds.
        if (slot.slotIndex < 0 || slot.slotIndex >= SLOT_COUNT) {
            engine::Log::Warning("[v1_UserInventory] Ball slot ", slot.slotIndex, " is outside 0..4; dropped");
            continue;
        }
        spheres[slot.slotIndex] = slot;
    }
}

v1_UserInventory v1_UserInventory::CreateInstance(const std::string& filename, const std::string& path) {
    v1_UserInventory record;
    record.filename = filename;
    record.path = path;
    // The names are set first because Load may save the record at once, and both are among the
    // stored fields.
    record.Load();
    return record;
}

// With no record under the key, this fills the record from the defaults resource and writes it to
// the preferences, so even a first load changes the store.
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

// Linear search by levelID. The pointer goes into serializedLevelData, so a later UnlockLevel that
// adds a level can invalidate it.
v1_UserLevelData* v1_UserInventory::Find(int id) {
    for (auto& level : serializedLevelData) {
        if (level.levelID == id) {
            return &level;
        }
    }
    return nullptr;
}

// Unlocking a level twice has no further effect: an existing record keeps its times.
void v1_UserInventory::UnlockLevel(int id) {
    if (!Find(id)) {
        serializedLevelData.push_back(CreateUserLevelData(id));
    }
}

// Replaces currencies, slots and levels in memory only. Members not named here, such as
// playerName, tickets and missionData, keep their current values.
void v1_UserInventory::TemporarySetDefault() {
    diamonds = 500;
    xpPoints = 1400;
    coins = 2000;
    lastUsedSphereIndex = -1;
    spheres.assign(SLOT_COUNT, v1_VexaSphereData{});
    serializedLevelData = {GetDummyUserLevelData()};
}

// Overwrites this record with the defaults before writing them under the name Load falls back to,
// so calling it on a player's loaded record discards that progress in memory.
void v1_UserInventory::CreateDefaultJson() {
    TemporarySetDefault();
    (void)Vexa::JsonSettingsManager::Save(engine::Serial::ToJson(*this, engine::JsonStyle::Indented),
                                          "v1/UserInventory", "");
}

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

// Expects starTime in ascending order, the hardest limit first, because the first limit that is
// met decides. With limits 30, 45 and 60, a time of 40 meets the one at index 1 and earns 3 - 1 =
// 2 stars; exactly 60 still earns one, and 61 none.
int v1_LevelDefinition::GetStarsCountForTime(float t) const {
    if (t <= 0.0f) {
        return 0;
    }
    const int length = static_cast<int>(starTime.size());
    for (int i = 0; i < length; ++i) {
        if (t <= starTime[i]) {
            return length - i;
        }
    }
    return 0;
}

int v1_LevelDefinition::GetRewardForTime(float t) const {
    // Rewards run from three stars at index 0 to no stars at index 3, so two stars read index 1.
    // More than three star limits could make the index negative, which the test below catches.
    const int index = 3 - GetStarsCountForTime(t);
    if (index < 0 || index >= static_cast<int>(starCoinReward.size())) {
        return 0; // a catalogue entry with fewer than four rewards pays nothing rather than reading past its end
    }
    return starCoinReward[index];
}

float v1_LevelDefinition::GetTimeForStars(int n) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (starTime.empty()) {
        return 0.0f;
    }
    // Reverse of GetStarsCountForTime: with three limits, 3 stars give index 0 and 1 star gives
    // index 2. The clamp maps 0 stars to the last limit and counts above three to the first.
    const int index = std::clamp(static_cast<int>(starTime.size()) - n, 0, static_cast<int>(starTime.size()) - 1);
    return starTime[index];
}

engine::FieldList<v1_LevelDefinition> v1_LevelDefinition::Fields() {
    using L = v1_LevelDefinition;
    return engine::FieldList<L>("v1_LevelDefinition")
        .Add("levelID", &L::levelID)
        .Add("environment", &L::environment)
        .Add("starTime", &L::starTime)
        .Add("starCoinReward", &L::starCoinReward)
        .Add("xpReward", &L::xpReward);
}

// Adds up the arena sizes until the total reaches the level, and returns the arena number counted
// from 1. With sizes 10 and 15, level 10 is in arena 1 and level 11 in arena 2. A level beyond the
// last arena is logged and gets arena 1.
int v1_LevelSettingsData::GetEnvironmentForLevel(int id) {
    int total = 0;
    const std::vector<int>& arenas = Vexa::EconomyConfig::levelsPerArena();
    for (size_t i = 0; i < arenas.size(); ++i) {
        total += arenas[i];
        if (total >= id) {
            return static_cast<int>(i) + 1;
        }
    }
    engine::Log::Error("Arena not found for level: ", id);
    return 1;
}

v1_LevelSettingsData v1_LevelSettingsData::CreateInstance(const std::string& filename, const std::string& path) {
    v1_LevelSettingsData data;
    if (auto text = Vexa::JsonSettingsManager::Load(filename, path)) {
        (void)engine::Serial::FromJson(*text, data);
    }
    // Set after parsing, because the text carries both fields too and Save must write back to the
    // place this was loaded from.
    data.filename = filename;
    data.path = path;
    for (v1_LevelDefinition& level : data.levels) {
        // levelNumber is not a stored field, and the stored environment is replaced by one
        // computed from the arena sizes. Both are set before the entry goes into levelData, so
        // lookups by ID see them.
        level.levelNumber = level.levelID;
        level.environment = GetEnvironmentForLevel(level.levelID);
        data.levelData[level.levelID] = level;
    }
    return data;
}

// Writes the levels list; levelData is not among the fields and is rebuilt by CreateInstance.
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

// If nothing can be loaded, the result keeps its default values but still carries the names, so
// Save can create the settings.
v1_EconomySettingsData v1_EconomySettingsData::CreateInstance(const std::string& filename, const std::string& path) {
    v1_EconomySettingsData data;
    if (auto text = Vexa::JsonSettingsManager::Load(filename, path)) {
        (void)engine::Serial::FromJson(*text, data);
    }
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
