/*
 * Keeps the layout-5 player record, with coins, owned balls and levels, and rebuilds one from
 * older text. The constructor applies the defaults and remembers their totals as a baseline before
 * any player data is read. Load checks the tag, reads the version and then either reads the text,
 * converts it or flags it. Conversion goes through the layout-4 record and works out coins and
 * balls from level progress, using the current economy settings and level catalogue. It changes
 * the object in memory only, so Save must follow for the result to be stored.
 */
#include "core/legacy/LayoutV5.h"

#include "core/legacy/LayoutKit.h"
#include "core/legacy/LayoutV4.h"

#include "core/Crypto.h"
#include "core/EconomyConfig.h"
#include "core/EconomySettings.h"
#include "core/LevelCatalogue.h"
#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

#include <algorithm>

namespace VexaV5 {

using namespace Vexa::legacy;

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

// The default totals and the two load flags are not listed, so loading a text leaves the baseline
// alone and saving does not write it.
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
    // Taken here because a later Load overwrites the members they are computed from. IsEmpty
    // compares against this baseline.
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
    auto header = engine::Serial::Parse<UserInventoryBase>(text);
    if (!header) {
        corrupted = true;
        return;
    }
    // Version 5 is read directly over the defaults, lower versions are converted, and higher ones
    // leave the values as they are and set nonconvertible.
    if (header->version == 5) {
        if (!engine::Serial::FromJson(text, *this)) {
            corrupted = true;
        }
    } else if (header->version < 5) {
        // Passes the text with its tag already stripped, which is why the conversion loads it as
        // unsecured.
        ConvertFromPreviousVersion(text);
    } else {
        nonconvertible = true;
    }
}

void v5_UserInventory::Save() {
    // Stamped first so that the saved and tagged text carries the time of this save.
    modified = NowTicks();
    Vexa::UserPrefs::SetString(KEY, Vexa::Crypto::ConvertToSecuredText(engine::Serial::ToJson(*this)));
}

// The pointer refers into serializedLevelData, so adding a level can invalidate it. Gives null for
// an unknown id.
v5_UserLevelData* v5_UserInventory::Find(int id) {
    for (auto& level : serializedLevelData) {
        if (level.levelID == id) {
            return &level;
        }
    }
    return nullptr;
}

// Replays the old progress under the layout-5 economy: each level costs its price and earns coins,
// balls are granted up to the tier the player will need, and the balance is what remains, with a
// lower limit.
void v5_UserInventory::ConvertFromPreviousVersion(const std::string& json) {
    using Vexa::EconomySettings;
    const Vexa::ILevelCatalogue& catalogue = EconomySettings::GetLevelCatalogue();
    const int count = catalogue.GetLevelsCount();
    VexaV4::v4_UserInventory old;
    // A text with a version below 4 is not read by layout 4, so old then keeps its layout-4
    // defaults and those are what gets converted.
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
        // Each level earns 75 plus 250 per star, so a GetStars of 3 gives 75 + 750 = 825. The
        // record must be pushed first, because its own GetStars is asked.
        earned += 75 + 250 * serializedLevelData.back().GetStars();
    }
    // Opens the next level if the highest one has a best time, or level 1 if there were no records
    // (l is 0). Nothing is added at the end of the catalogue. The raised l also feeds the ball
    // tier and the coin minimum below.
    if (l < count && (l == 0 || (oldLevel(l) && oldLevel(l)->bestTime > 0))) {
        l += 1;
        serializedLevelData.push_back({l, catalogue.GetLevelVersion(l), 0, 0});
        spent += EconomySettings::GetLevelCost(l);
        earned += 75;
    }
    playerName = old.playerName;
    // Looks three levels ahead but not past the catalogue: with 12 levels and l = 10 the tier is
    // the one needed for level 12, not 13.
    int d = Vexa::EconomyConfig::GetSphereTierNeededForLevel(std::min(std::max(l + 3, 1), count));
    spheres.clear();
    int spentOnBalls = 0;
    // Grants each tier from 1 to d and charges for it, so the balls reduce the coins just as
    // levels do.
    for (int tier = 1; tier <= d; ++tier) {
        spheres.push_back(tier);
        spentOnBalls += EconomySettings::GetSphereCost(tier);
    }
    selectedSphere = d;
    // Sums the prices of the next three levels that exist. With l = 10 and 12 levels these are 11
    // and 12; at the last level the sum is 0.
    int floor = 0;
    for (int i = 1; i <= 3; ++i) {
        if (l + i <= count) {
            floor += EconomySettings::GetLevelCost(l + i);
        }
    }
    // With 2000 earned, 1500 spent on levels and 800 on balls the balance is -300; if the next
    // levels cost 300, the player gets 300.
    coins = std::max(earned - spent - spentOnBalls, floor);
    // Marks the record as layout 5, so that a later Load of the saved text reads it directly
    // instead of converting again.
    version = 5;
}

v5_UserInventory v5_UserInventory::CreateInstance() {
    v5_UserInventory record;
    record.Load();
    return record;
}
v5_UserInventory v5_UserInventory::CreateInstance(const std::string& json, bool isSecured) {
    v5_UserInventory record;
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
    // Only stars count: coins, balls or levels gained without a change in the star total still
    // leave the record empty.
    return GetTotalNumberOfStars() == defaultStars;
}
int v5_UserInventory::GetTotalNumberOfStars() const {
    return TotalStars(serializedLevelData);
}
bool v5_UserInventory::SpendCoins(int amount) {
    // Refusing zero and negative amounts keeps a call from adding coins. Spending the exact
    // balance is allowed and leaves 0.
    if (amount <= 0 || amount > coins) {
        return false;
    }
    coins -= amount;
    return true;
}
int v5_UserInventory::GetHighestSphereTier() const {
    // Searches the whole list, since AddSphere appends in call order and the last entry need not
    // be the highest.
    return spheres.empty() ? 0 : *std::max_element(spheres.begin(), spheres.end());
}
bool v5_UserInventory::HasSphere(int tier) const {
    return std::find(spheres.begin(), spheres.end(), tier) != spheres.end();
}
bool v5_UserInventory::AddSphere(int tier) {
    // Keeps each tier in the list once. Adding a ball neither charges coins nor selects it.
    if (HasSphere(tier)) {
        return false;
    }
    spheres.push_back(tier);
    return true;
}
bool v5_UserInventory::SelectSphere(int tier) {
    // The selection changes only to an owned tier; otherwise the previous one stays.
    if (!HasSphere(tier)) {
        return false;
    }
    selectedSphere = tier;
    return true;
}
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
    engine::Log::Info(engine::Serial::ToJson(*this, engine::JsonStyle::Indented));
}

} // namespace VexaV5
