/*
 * Reads and writes the layout-2 player record and moves a stored layout-1 record over to it.
 * Fields names the members that are stored, and Load and Save pass the whole record to shared
 * helpers for untagged JSON. The level methods likewise hand the record's own level list to shared
 * helpers. Both layouts live under one storage key, so the conversion depends on the order of its
 * steps.
 */
#include "core/legacy/LayoutV2.h"

#include "core/legacy/LayoutKit.h"
#include "core/legacy/LayoutV1.h"

#include "core/UserPrefs.h"

namespace VexaV2 {

using namespace Vexa::legacy;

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
    // The old text has to be in memory before the key goes, and the key has to be gone before
    // next.Load, which would otherwise read the layout-1 text as layout 2.
    Vexa::UserPrefs::DeleteKey(KEY);
    v2_UserInventory next;
    next.Load(); // finds nothing stored: reads its defaults and saves them
    next.playerName = old.playerName;
    next.Save();
}

v2_UserInventory v2_UserInventory::CreateInstance(const std::string& filename, const std::string& path) {
    v2_UserInventory record;
    record.filename = filename;
    record.path = path;
    // Load comes last and leaves path and filename as set above, because Fields does not list
    // them.
    record.Load();
    return record;
}
void v2_UserInventory::UnlockLevel(int id, int version) {
    UnlockLevelIn(serializedLevelData, id, version);
}
bool v2_UserInventory::SetBestTime(int id, int version, int time, int stars) {
    return SetBestTimeIn(serializedLevelData, id, version, time, stars);
}
v2_UserLevelData* v2_UserInventory::Find(int id) {
    return FindLevel(serializedLevelData, id);
}
void v2_UserInventory::DebugLogLevelData() const {
    LogLevels(serializedLevelData, false);
}

} // namespace VexaV2
