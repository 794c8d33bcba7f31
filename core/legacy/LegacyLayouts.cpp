#include "core/legacy/LegacyLayouts.h"

#include "core/Crypto.h"
#include "core/EconomyConfig.h"
#include "core/EconomySettings.h"
#include "core/JsonSettingsManager.h"
#include "core/LevelCatalogue.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/serial/Serial.h"

#include <algorithm>

namespace {

const char* const KEY = Vexa::UserInventory::STORAGE_KEY;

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

int64_t NowTicks() {
    return DromelX::TimeUtils::ToTicks(DromelX::TimeUtils::CurrentTime());
}

} // namespace

namespace VexaV1 {

float v1_UserLevelData::GetBestTime() const {
    float best = 0.0f;
    for (float t : bestTime) {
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
        .Add("serializedLevelData", &U::serializedLevelData)
        .Add("path", &U::path)
        .Add("filename", &U::filename);
}

void v1_UserInventory::Load() {
    LoadUntagged(*this, "v1/UserInventory");
}
void v1_UserInventory::Save() {
    SaveIndented(*this);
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
    Vexa::UserPrefs::DeleteKey(KEY);
    v2_UserInventory next;
    next.Load(); // finds nothing stored: reads its defaults and saves them
    next.playerName = old.playerName;
    next.Save();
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
    Vexa::UserPrefs::DeleteKey(KEY);
    v3_UserInventory next;
    next.Load();
    next.playerName = old.playerName;
    next.lastUsedSphereIndex = old.lastUsedSphereIndex;
    next.spheresCount = old.spheresCount;
    next.serializedLevelData.clear();
    for (const auto& level : old.serializedLevelData) {
        next.serializedLevelData.push_back({level.levelID, level.levelVersion, level.stars, level.bestTime, 0});
    }
    next.Save();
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

v4_UserInventory::v4_UserInventory() {
    if (auto defaults = Vexa::JsonSettingsManager::Load("v4/UserInventory")) {
        (void)engine::Serial::FromJson(*defaults, *this);
    }
}

void v4_UserInventory::Load() {
    if (Vexa::UserPrefs::HasKey(KEY)) {
        Load(Vexa::UserPrefs::GetString(KEY), true);
    }
}

void v4_UserInventory::Load(const std::string& json, bool isSecured) {
    std::string text = json;
    if (isSecured && !Vexa::Crypto::ConvertFromSecuredText(json, text)) {
        corrupted = true;
        return;
    }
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
        nonconvertible = true;
    }
}

std::string v4_UserInventory::ToSecuredJson() {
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
    v4_UserInventory next;
    next.playerName = old.playerName;
    next.lastUsedSphereIndex = old.lastUsedSphereIndex;
    next.spheresCount = old.spheresCount;
    next.serializedLevelData.clear();
    for (const auto& level : old.serializedLevelData) {
        next.serializedLevelData.push_back({level.levelID, level.levelVersion, level.stars, level.bestTime});
    }
    next.Save();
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
        ConvertFromPreviousVersion(text);
    } else {
        nonconvertible = true;
    }
}

void v5_UserInventory::Save() {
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
    int l = old.GetLastUnlockedLevelID();
    auto oldLevel = [&](int id) -> const VexaV4::v4_UserLevelData* {
        for (const auto& level : old.serializedLevelData) {
            if (level.levelID == id) {
                return &level;
            }
        }
        return nullptr;
    };
    serializedLevelData.clear();
    int spent = 0;
    int earned = 0;
    for (const auto& level : old.serializedLevelData) {
        serializedLevelData.push_back({level.levelID, level.levelVersion, level.stars, level.bestTime});
        spent += EconomySettings::GetLevelCost(level.levelID);
        earned += 75 + 250 * serializedLevelData.back().GetStars();
    }
    if (l < count && (l == 0 || (oldLevel(l) && oldLevel(l)->bestTime > 0))) {
        l += 1;
        serializedLevelData.push_back({l, catalogue.GetLevelVersion(l), 0, 0});
        spent += EconomySettings::GetLevelCost(l);
        earned += 75;
    }
    playerName = old.playerName;
    int d = Vexa::EconomyConfig::GetSphereTierNeededForLevel(std::min(std::max(l + 3, 1), count));
    spheres.clear();
    int spentOnBalls = 0;
    for (int tier = 1; tier <= d; ++tier) {
        spheres.push_back(tier);
        spentOnBalls += EconomySettings::GetSphereCost(tier);
    }
    selectedSphere = d;
    int floor = 0;
    for (int i = 1; i <= 3; ++i) {
        if (l + i <= count) {
            floor += EconomySettings::GetLevelCost(l + i);
        }
    }
    coins = std::max(earned - spent - spentOnBalls, floor);
    version = 5;
}

} // namespace VexaV5
