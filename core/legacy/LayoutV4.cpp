/*
 * Holds the layout-4 player record, the first here to carry a version header and an integrity tag.
 * The constructor fills in the defaults, and Load then lays the stored or given text over them
 * once the tag and the version have been checked. Failures are reported through the flags
 * corrupted and nonconvertible, not through a return value. Save writes what ToSecuredJson
 * produces, and ConvertFromV3 uses the same path to store a converted record.
 */
#include "core/legacy/LayoutV4.h"

#include "core/legacy/LayoutKit.h"
#include "core/legacy/LayoutV3.h"

#include "core/Crypto.h"
#include "core/JsonSettingsManager.h"
#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

#include <algorithm>

namespace VexaV4 {

using namespace Vexa::legacy;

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

// The flags corrupted and nonconvertible are not listed, so they describe the load of this object
// and do not reach the stored text.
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
    // When there is no defaults text the member initialisers stand: version 4, one ball and no
    // levels.
    if (auto defaults = Vexa::JsonSettingsManager::Load("v4/UserInventory")) {
        (void)engine::Serial::FromJson(*defaults, *this);
    }
}

void v4_UserInventory::Load() {
    // Without a stored text the record stays at its defaults and neither flag is raised.
    if (Vexa::UserPrefs::HasKey(KEY)) {
        Load(Vexa::UserPrefs::GetString(KEY), true);
    }
}

void v4_UserInventory::Load(const std::string& json, bool isSecured) {
    std::string text = json;
    // On success text holds the JSON without its tag. On failure nothing is read into the record,
    // so it keeps its previous values with corrupted set.
    if (isSecured && !Vexa::Crypto::ConvertFromSecuredText(json, text)) {
        corrupted = true;
        return;
    }
    // Reads the header fields alone first, so that the version is known before the player's data
    // is touched.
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
        // Text from a newer layout is not damaged, so it gets its own flag and the record keeps
        // its values. A version below 4 also leaves the record as it was, but sets no flag.
        nonconvertible = true;
    }
}

std::string v4_UserInventory::ToSecuredJson() {
    // Stamped before serialising, so that the time is part of the text the tag is made for.
    // Calling this therefore changes the record even when nothing is saved.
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
    // Has to follow old.Load, which reads this key, and precede next.Save, which writes it. No
    // next.Load is needed, as the constructor has already applied the defaults.
    Vexa::UserPrefs::DeleteKey(KEY);
    v4_UserInventory next;
    next.playerName = old.playerName;
    next.lastUsedSphereIndex = old.lastUsedSphereIndex;
    next.spheresCount = old.spheresCount;
    // Removes default levels so that they cannot mix with the converted ones. The race ids of
    // layout 3 are dropped in the loop below.
    next.serializedLevelData.clear();
    for (const auto& level : old.serializedLevelData) {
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
    // Skipping Load for an empty text returns plain defaults with both flags clear.
    if (!json.empty()) {
        record.Load(json, isSecured);
    }
    return record;
}
bool v4_UserInventory::IsEmpty() const {
    // The highest id must be exactly 1: a record without levels yields 0 and does not count as
    // empty.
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
