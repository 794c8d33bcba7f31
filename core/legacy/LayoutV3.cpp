/*
 * Keeps the layout-3 player record, which adds a race id to each level, and builds it from a
 * stored layout-2 record. Loading, saving and the level rules come from the helpers shared with
 * the other layouts. Those helpers also serve level records without a race id, so the methods here
 * look after that field themselves.
 */
#include "core/legacy/LayoutV3.h"

#include "core/legacy/LayoutKit.h"
#include "core/legacy/LayoutV2.h"

#include "core/UserPrefs.h"

namespace VexaV3 {

using namespace Vexa::legacy;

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
    // Deleted after old.Load and before next.Load: both layouts use this key, and next must start
    // from its own defaults instead of the layout-2 text.
    Vexa::UserPrefs::DeleteKey(KEY);
    v3_UserInventory next;
    next.Load();
    next.playerName = old.playerName;
    next.lastUsedSphereIndex = old.lastUsedSphereIndex;
    next.spheresCount = old.spheresCount;
    // Drops any levels the defaults brought in, so that the list holds just the player's converted
    // records.
    next.serializedLevelData.clear();
    for (const auto& level : old.serializedLevelData) {
        // The values are matched by position to the fields of v3_UserLevelData. The first four are
        // all int, so reordering them there would still compile but mix them up here.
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
    // A stored new time no longer belongs to the earlier race, so its id is cleared. The unchecked
    // dereference relies on a true result meaning that a record with this id exists.
    Find(id)->raceId = 0;
    return true;
}
void v3_UserInventory::ResetLevelVersion(int id) {
    ResetLevelIn(serializedLevelData, id);
    // An unknown id has no race id to clear, hence the null check.
    if (v3_UserLevelData* level = Find(id)) {
        level->raceId = 0;
    }
}
void v3_UserInventory::MarkStarsAsInvalid(int id) {
    // The stars stay recoverable: 3 becomes -997, and adding 1000 gives 3 again.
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
