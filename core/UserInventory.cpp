/*
 * Holds the player's progress in memory, reads it from the preferences and writes it back as JSON
 * with an integrity tag. Construction loads the defaults and takes a snapshot of them. Load then
 * reads the stored text over them: OnAfterDeserialize rebuilds the level maps from the stored
 * lists, and BringIntoRange corrects the numbers afterwards. The add, spend and set methods change
 * only the fields and maps in memory, so nothing reaches the preferences until Save, where
 * OnBeforeSerialize turns the maps back into lists. Adding, writing and reading share the same
 * length constants, so a record written here passes its own length check at the next start.
 */
#include "core/UserInventory.h"

#include "core/Crypto.h"
#include "core/EconomyConfig.h"
#include "core/EconomySettings.h"
#include "core/JsonSettingsManager.h"
#include "core/LevelCatalogue.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <sstream>
#include <tuple>
#include <unordered_set>

namespace Vexa {

engine::FieldList<UserLevelData> UserLevelData::Fields() {
    return engine::FieldList<UserLevelData>("UserLevelData")
        .Add("levelID", &UserLevelData::levelID)
        .Add("levelVersion", &UserLevelData::levelVersion)
        .Add("stars", &UserLevelData::stars)
        .Add("bestTime", &UserLevelData::bestTime)
        .Add("lastLeaderboardPercent", &UserLevelData::lastLeaderboardPercent)
        .Add("score", &UserLevelData::score)
        .Add("maximumScore", &UserLevelData::maximumScore);
}

// The check hook makes an overlong result list fail the read of the record, so a change to the
// limit in AddResult also changes which stored texts are accepted.
engine::FieldList<UserRacesLevelData> UserRacesLevelData::Fields() {
    return engine::FieldList<UserRacesLevelData>("UserRacesLevelData")
        .Add("levelID", &UserRacesLevelData::levelID)
        .Add("levelVersion", &UserRacesLevelData::levelVersion)
        .Add("lastResults", &UserRacesLevelData::lastResults)
        .Check(&UserRacesLevelData::CheckStoredLengths);
}

namespace {

/// Empty when the stored list is within its bound, else the reason the record is refused.
template <typename List> std::string LengthFault(const char* field, const List& list, std::size_t bound) {
    // The bound itself is still allowed. With a bound of 10, a lastResults list of 11 gives
    // "lastResults holds 11 entries, more than the 10 the game writes".
    if (list.size() <= bound) {
        return {};
    }
    return std::string(field) + " holds " + std::to_string(list.size()) + " entries, more than the " +
           std::to_string(bound) + " the game writes";
}

/// Drops the later copies of entries that stand in the list more than once (the first place is kept); how many went.
std::size_t DropRepeats(std::vector<int>& list) {
    std::unordered_set<int> seen;
    seen.reserve(list.size());
    // The set is captured by reference because the algorithm may copy its predicate, and all
    // copies have to share what was seen. For 4, 7, 4, 2 the second 4 fails to insert and is
    // removed, which leaves 4, 7, 2 and a result of 1.
    const auto kept =
        std::remove_if(list.begin(), list.end(), [&seen](int entry) { return !seen.insert(entry).second; });
    // Counted before the erase, which invalidates the iterator the count is taken from.
    const auto dropped = static_cast<std::size_t>(list.end() - kept);
    list.erase(kept, list.end());
    return dropped;
}

/// Keeps the first `bound` entries of a list that is longer (the later ones are the additions that went past it);
/// true when it cut.
template <typename List> bool CutToBound(List& list, std::size_t bound) {
    if (list.size() <= bound) {
        return false;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(bound), list.end());
    return true;
}

/// Keeps the newest `count` entries of a list that grows at its end.
template <typename List> void KeepNewest(List& list, std::size_t count) {
    // The opposite end from CutToBound: entries go from the front, where the oldest stand. With a
    // count of 10, a list of 11 loses only its first entry.
    if (list.size() > count) {
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
    }
}

} // namespace

// Trimming straight after the push keeps the list within the limit that CheckStoredLengths
// enforces on reading.
void UserRacesLevelData::AddResult(float time) {
    lastResults.push_back(time);
    KeepNewest(lastResults, static_cast<std::size_t>(lastResultsMaxCount));
}

std::string UserRacesLevelData::CheckStoredLengths() {
    return LengthFault("lastResults", lastResults, static_cast<std::size_t>(lastResultsMaxCount));
}

engine::FieldList<UserInventoryBase> UserInventoryBase::Fields() {
    return engine::FieldList<UserInventoryBase>("UserInventoryBase")
        .Add("version", &UserInventoryBase::version)
        .Add("appVersion", &UserInventoryBase::appVersion)
        .Add("modified", &UserInventoryBase::modified);
}

// One list serves both reading and writing. The strings are the JSON names, so correcting a
// spelling such as lastChallegeLevel here would no longer match the records already stored. The
// level maps are not listed: they travel through the two serialized lists, which the write and
// read hooks fill and unpack.
engine::FieldList<UserInventory> UserInventory::Fields() {
    using U = UserInventory;
    return engine::FieldList<U>("UserInventory")
        .Base<UserInventoryBase>()
        .Add("playerName", &U::playerName)
        .Add("coins", &U::coins)
        .Add("lives", &U::lives)
        .Add("keys", &U::keys)
        .Add("tickets", &U::tickets)
        .Add("rvTickets", &U::rvTickets)
        .Add("lastXmassYear", &U::lastXmassYear)
        .Add("pvpPlayCount", &U::pvpPlayCount)
        .Add("pvpDifficulty", &U::pvpDifficulty)
        .Add("giftProgressPercent", &U::giftProgressPercent)
        .Add("giftOpenCount", &U::giftOpenCount)
        .Add("wofSpins", &U::wofSpins)
        .Add("wofSpinsCompleted", &U::wofSpinsCompleted)
        .Add("wofPlayLevelID", &U::wofPlayLevelID)
        .Add("spheres", &U::spheres)
        .Add("selectedSphere", &U::selectedSphere)
        .Add("environments", &U::environments)
        .Add("selectedEnvironment", &U::selectedEnvironment)
        .Add("lastUnlockedLevel", &U::lastUnlockedLevel)
        .Add("lastSuperBonusLevel", &U::lastSuperBonusLevel)
        .Add("lastChallegeLevel", &U::lastChallegeLevel)
        .Add("lastRaceLevel", &U::lastRaceLevel)
        .Add("lastPortalRunLevel", &U::lastPortalRunLevel)
        .Add("lastBananaLevel", &U::lastBananaLevel)
        .Add("lastBonusPortalLevel", &U::lastBonusPortalLevel)
        .Add("lastBonusPortalLevelSource", &U::lastBonusPortalLevelSource)
        .Add("lastRacesResults", &U::lastRacesResults)
        .Add("totalRacesPlayed", &U::totalRacesPlayed)
        .Add("serializedLevelData", &U::serializedLevelData)
        .Add("serializedRacesLevelData", &U::serializedRacesLevelData)
        .BeforeWrite(&U::OnBeforeSerialize)
        .AfterRead(&U::OnAfterDeserialize)
        .Check(&U::CheckStoredLengths);
}

// A default text that is absent or does not fit does not stop construction; the second case is
// logged.
UserInventory::UserInventory() {
    version = classVersion;
    wofPlayLevelID = 1;
    if (auto defaults = JsonSettingsManager::Load(STORAGE_KEY)) {
        if (!ReadJson(*defaults)) {
            engine::Log::Error("[UserInventory] The default record Settings/UserInventory does not fit the record");
        }
    }
    // The snapshot IsEmpty compares with. It has to be taken here, before any Load puts the
    // player's own values over the defaults.
    defaultCoins = coins;
    defaultLevelsCount = levelData.Count();
    defaultSpheresCount = GetSpheresCount();
    modified = DromelX::TimeUtils::ToTicks(DromelX::TimeUtils::CurrentTime());
}

std::unique_ptr<UserInventory> UserInventory::CreateInstance() {
    auto record = std::make_unique<UserInventory>();
    record->Load();
    return record;
}

std::unique_ptr<UserInventory> UserInventory::CreateInstance(const std::string& json, bool isSecured) {
    auto record = std::make_unique<UserInventory>();
    record->Load(json, isSecured);
    return record;
}

// Reading into this object also runs OnAfterDeserialize, so the level maps follow the text without
// a further call.
bool UserInventory::ReadJson(const std::string& json) {
    return engine::Serial::FromJson(json, *this);
}

std::string UserInventory::KeptAsideKey(const std::string& reason, int n) {
    return std::string(STORAGE_KEY) + ".keptAside." + reason + "." + std::to_string(n);
}

// Tries the numbers 0, 1, 2 and so on until a key is free or already holds the same text, so an
// earlier copy is not overwritten. If 0 and 1 hold other texts, the copy goes under 2. The
// comparison stays within one reason: the same text kept under another reason is stored again.
std::string UserInventory::KeepStoredValueAside(const std::string& reason) {
    if (!UserPrefs::HasKey(STORAGE_KEY)) {
        return {};
    }
    const std::string stored = UserPrefs::GetString(STORAGE_KEY);
    for (int n = 0;; ++n) {
        const std::string key = KeptAsideKey(reason, n);
        if (!UserPrefs::HasKey(key)) {
            UserPrefs::SetString(key, stored);
            engine::Log::Warning("[UserInventory] Stored record (", reason, ") kept aside under ", key);
            return key;
        }
        if (UserPrefs::GetString(key) == stored) {
            return key; // this very text is kept already
        }
    }
}

// With nothing stored, the defaults and both load flags stay as they were.
void UserInventory::Load() {
    if (UserPrefs::HasKey(STORAGE_KEY)) {
        Load(UserPrefs::GetString(STORAGE_KEY), true);
    }
}

// Ends in one of four ways: the record is read, corrupted is set, nonconvertible is set, or
// neither flag is set and the defaults stay because the layout is older. Version 5 takes the last
// way and version 667 sets nonconvertible. Callers therefore cannot take two clear flags as proof
// that the stored values were read.
void UserInventory::Load(const std::string& json, bool isSecured) {
    // Cleared first because the flags describe the latest load only, and the same object may load
    // again.
    corrupted = false;
    nonconvertible = false;
    std::string text = json;
    if (isSecured && !Crypto::ConvertFromSecuredText(json, text)) {
        corrupted = true;
        return;
    }
    // Only the header is read at first, so that a record of another layout is recognised by its
    // version instead of being judged corrupt for fields that differ.
    auto header = engine::Serial::Parse<UserInventoryBase>(text);
    if (!header) {
        corrupted = true; // a tagged text that is not a record: judged corrupt, defaults kept
        return;
    }
    if (header->version == classVersion) {
        if (!ReadJson(text)) {
            corrupted = true; // the defaults stay; Save keeps the stored text aside before replacing it
        } else {
            BringIntoRange();
        }
    } else if (header->version > classVersion) {
        nonconvertible = true;
    }
    // Older layouts keep the defaults; the record checks convert them.
}

// Writing runs OnBeforeSerialize, which refills and may shorten lists, so this const method
// serialises a copy. Unlike ToSecuredJson it leaves the modified time alone.
std::string UserInventory::ToJson() const {
    UserInventory copy(*this);
    return engine::Serial::ToJson(copy);
}

// The time is set before serialising so that it is part of the text the tag is made for.
std::string UserInventory::ToSecuredJson() {
    modified = DromelX::TimeUtils::ToTicks(DromelX::TimeUtils::CurrentTime());
    return Crypto::ConvertToSecuredText(engine::Serial::ToJson(*this));
}

// Repeats the decisions of Load without touching this record: tag, header version, then a full
// read with its hooks and length checks. Save calls it whenever a value is stored, so each such
// save costs a complete parse of the old text.
bool UserInventory::IsReadableRecord(const std::string& stored) const {
    std::string text;
    if (!Crypto::ConvertFromSecuredText(stored, text)) {
        return false;
    }
    auto header = engine::Serial::Parse<UserInventoryBase>(text);
    if (!header || header->version != classVersion) {
        return false;
    }
    // A tagged text of this layout with one field that does not fit (a text where a number belongs, a number
    // beyond its type) was not taken over either.
    UserInventory scratch(*this);
    // Read into the scratch copy because a read replaces fields and rebuilds the maps, which would
    // overwrite the very progress about to be saved.
    return engine::Serial::FromJson(text, scratch);
}

// The stored text is judged afresh at each save; the load flags only choose the reason in the key.
// An older layout sets neither flag and is kept as "replaced". After a successful save the stored
// text is readable, so later saves make no further copies.
void UserInventory::Save() {
    // A stored text that this record could not take over (bad tag, other layout, unreadable field) is kept
    // aside before it is replaced.
    if (UserPrefs::HasKey(STORAGE_KEY)) {
        const std::string stored = UserPrefs::GetString(STORAGE_KEY);
        if (!IsReadableRecord(stored)) {
            KeepStoredValueAside(corrupted ? "corrupted" : nonconvertible ? "newer" : "replaced");
        }
    }
    UserPrefs::SetString(STORAGE_KEY, ToSecuredJson());
}

void UserInventory::BringIntoRange() {
    // Ranges of the balance rules; a hand-edited or damaged value outside them would otherwise be kept and
    // written back, and arithmetic on values at the integer limits overflows.
    const UserInventory before(*this);
    coins = std::max(coins, 0);
    lives = std::clamp(lives, 0, EconomySettings::maxLives);
    keys = std::clamp(keys, 0, EconomySettings::maxKeys);
    tickets = std::max(tickets, 0);
    rvTickets = std::max(rvTickets, 0);
    pvpPlayCount = std::max(pvpPlayCount, 0);
    pvpDifficulty = std::clamp(pvpDifficulty, 0, MAX_PVP_DIFFICULTY);
    giftProgressPercent = std::clamp(giftProgressPercent, 0, 100);
    giftOpenCount = std::max(giftOpenCount, 0);
    wofSpins = std::max(wofSpins, 0);
    // Has to follow the line for wofSpins, whose corrected value is the upper limit here. Stored
    // spins of -3 with 2 completed become 0 and 0; in the other order the clamp would get an upper
    // limit below its lower one, which is undefined behaviour.
    wofSpinsCompleted = std::clamp(wofSpinsCompleted, 0, wofSpins);
    wofPlayLevelID = std::clamp(wofPlayLevelID, 1, EconomySettings::actualLevelsCount);
    // The lower limit is 1, so a stored 0 becomes 1. The upper one leaves room for the plain
    // increment in UnlockNextLevel.
    lastUnlockedLevel = std::clamp(lastUnlockedLevel, 1, MAX_UNLOCKED_LEVEL);
    for (int* counter : {&lastSuperBonusLevel, &lastChallegeLevel, &lastRaceLevel, &lastPortalRunLevel,
                         &lastBananaLevel, &lastBonusPortalLevel, &totalRacesPlayed}) {
        *counter = std::max(*counter, 0);
    }
    std::string changed;
    // Compares the copy taken at the top with the corrected values and names only what changed,
    // for example "coins -5 -> 0, giftProgressPercent 130 -> 100". A new range rule needs its own
    // entry here to appear in the log.
    for (const auto& [name, was, now] :
         {std::tuple{"coins", before.coins, coins}, std::tuple{"lives", before.lives, lives},
          std::tuple{"keys", before.keys, keys}, std::tuple{"tickets", before.tickets, tickets},
          std::tuple{"rvTickets", before.rvTickets, rvTickets},
          std::tuple{"pvpPlayCount", before.pvpPlayCount, pvpPlayCount},
          std::tuple{"pvpDifficulty", before.pvpDifficulty, pvpDifficulty},
          std::tuple{"giftProgressPercent", before.giftProgressPercent, giftProgressPercent},
          std::tuple{"giftOpenCount", before.giftOpenCount, giftOpenCount},
          std::tuple{"wofSpins", before.wofSpins, wofSpins},
          std::tuple{"wofSpinsCompleted", before.wofSpinsCompleted, wofSpinsCompleted},
          std::tuple{"wofPlayLevelID", before.wofPlayLevelID, wofPlayLevelID},
          std::tuple{"lastUnlockedLevel", before.lastUnlockedLevel, lastUnlockedLevel}}) {
        if (was != now) {
            changed += std::string(changed.empty() ? "" : ", ") + name + " " + std::to_string(was) + " -> " +
                       std::to_string(now);
        }
    }
    if (!changed.empty()) {
        engine::Log::Warning("[UserInventory] Stored values out of range were brought into range: ", changed);
    }
}

// Returns the first fault found, in the order of the list, and an empty text when every list is
// within its bound. A non-empty result makes the read fail, which Load turns into corrupted.
std::string UserInventory::CheckStoredLengths() {
    for (const std::string& fault :
         {LengthFault("spheres", spheres, MAX_OWNED_MODELS),
          LengthFault("environments", environments, MAX_OWNED_MODELS),
          LengthFault("lastRacesResults", lastRacesResults, static_cast<std::size_t>(lastRacesMaxCount)),
          LengthFault("serializedLevelData", serializedLevelData, MAX_LEVEL_RECORDS),
          LengthFault("serializedRacesLevelData", serializedRacesLevelData, MAX_RACE_LEVEL_RECORDS)}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

void UserInventory::OnBeforeSerialize() {
    // The maps are the live data and the lists only their stored form. Whatever was put straight
    // into these lists is overwritten here.
    serializedLevelData = levelData.All();
    serializedRacesLevelData = racesLevelData.All();
    // What is written is what the next start reads: a list past its bound there would make the whole record damaged
    // and the player start over. The adds stop at the bounds; this is the last guard for any other way in.
    std::string cut;
    // The cuts happen while this list is being built, so all five are done before the loop body
    // first runs; the loop only collects names for the log.
    for (const auto& [name, didCut] :
         {std::pair{"spheres", CutToBound(spheres, MAX_OWNED_MODELS)},
          std::pair{"environments", CutToBound(environments, MAX_OWNED_MODELS)},
          std::pair{"lastRacesResults", CutToBound(lastRacesResults, static_cast<std::size_t>(lastRacesMaxCount))},
          std::pair{"serializedLevelData", CutToBound(serializedLevelData, MAX_LEVEL_RECORDS)},
          std::pair{"serializedRacesLevelData", CutToBound(serializedRacesLevelData, MAX_RACE_LEVEL_RECORDS)}}) {
        if (didCut) {
            cut += std::string(cut.empty() ? "" : ", ") + name;
        }
    }
    for (UserRacesLevelData& record : serializedRacesLevelData) {
        // The cut stands first in the condition so that it runs for every race record, even after
        // the name has been noted. The second half only keeps "lastResults" from being listed more
        // than once.
        if (CutToBound(record.lastResults, static_cast<std::size_t>(UserRacesLevelData::lastResultsMaxCount)) &&
            cut.find("lastResults") == std::string::npos) {
            cut += std::string(cut.empty() ? "" : ", ") + "lastResults";
        }
    }
    if (!cut.empty()) {
        engine::Log::Warning("[UserInventory] the record is written with ", cut,
                             " cut to the length the game reads back");
    }
}

void UserInventory::OnAfterDeserialize() {
    // A model is owned once: repeats (a forged or foreign record) would fill the list towards its bound. Nothing
    // is lost by dropping them, so it is no warning (and a start reads the record more than once).
    for (const auto& [name, list] : {std::pair{"spheres", &spheres}, std::pair{"environments", &environments}}) {
        // The pair carries a pointer to each list, so the repeats go from the record itself and
        // not from a copy.
        if (const std::size_t dropped = DropRepeats(*list); dropped > 0) {
            engine::Log::Debug("[UserInventory] dropped ", dropped, " repeated entries of ", name,
                               " from the stored record");
        }
    }
    // The constructor has already filled the maps from the defaults. Without clearing, default
    // levels missing from the stored text would survive the load and be written back.
    levelData.Clear();
    for (const auto& record : serializedLevelData) {
        levelData.Put(record); // a repeated id keeps its first position and the later record's values
    }
    racesLevelData.Clear();
    for (const auto& record : serializedRacesLevelData) {
        racesLevelData.Put(record);
    }
}

// All four values must equal the constructor's snapshot, so a single star or one additional level
// is enough to make the record count as used.
bool UserInventory::IsEmpty() const {
    return coins == defaultCoins && GetTotalStarsOnLevels() == 0 && levelData.Count() == defaultLevelsCount &&
           GetSpheresCount() == defaultSpheresCount;
}

int UserInventory::GetTotalStarsOnLevels() const {
    int total = 0;
    for (const auto& record : levelData.All()) {
        // GetStars takes the invalid mark off, so a level stored as -997 still adds 3 to the
        // total.
        total += record.GetStars();
    }
    return total;
}

// Like the other adders it ignores zero and negative amounts, so adding cannot take anything away.
// The upper limits for lives and keys are not applied in the adders but by BringIntoRange on load.
void UserInventory::AddCoins(int n) {
    if (n > 0) {
        coins += n;
    }
}
void UserInventory::AddLives(int n) {
    if (n > 0) {
        lives += n;
    }
}
void UserInventory::AddKeys(int n) {
    if (n > 0) {
        keys += n;
    }
}
void UserInventory::AddTickets(int n) {
    if (n > 0) {
        tickets += n;
    }
}
void UserInventory::AddRVTickets(int n) {
    if (n > 0) {
        rvTickets += n;
    }
}

// A refused amount leaves the balance as it was, so callers have to look at the result before
// granting what was paid for.
bool UserInventory::SpendCoins(int n) {
    if (n < 0 || coins < n) {
        return false;
    }
    coins -= n;
    return true;
}

namespace {
// Differs from SpendCoins in refusing zero: consuming nothing counts as a failure here. With a
// balance of 3, asking for 5 returns false and leaves 3.
bool Consume(int& balance, int n) {
    if (n <= 0 || balance < n) {
        return false;
    }
    balance -= n;
    return true;
}
} // namespace

bool UserInventory::ConsumeLives(int n) {
    return Consume(lives, n);
}
bool UserInventory::ConsumeKeys(int n) {
    return Consume(keys, n);
}
bool UserInventory::ConsumeTickets(int n) {
    return Consume(tickets, n);
}
bool UserInventory::ConsumeRVTickets(int n) {
    return Consume(rvTickets, n);
}

void UserInventory::SetGiftProgressPercent(int p) {
    giftProgressPercent = std::clamp(p, 0, 100);
}

// List and selection are replaced together so that the selected ball is always one the player owns
// after the reset.
void UserInventory::ResetSpheresToDefault() {
    int first = static_cast<int>(EconomySettings::spheresProgressionAsc[0]);
    spheres = {first};
    selectedSphere = first;
}

int UserInventory::GetHighestSphere() const {
    // The empty case is handled apart because max_element would return the end iterator, which
    // must not be dereferenced.
    return spheres.empty() ? 0 : *std::max_element(spheres.begin(), spheres.end());
}

bool UserInventory::HasSphere(int model) const {
    return std::find(spheres.begin(), spheres.end(), model) != spheres.end();
}

// Ownership is tested before the limit, so adding a ball already owned stays silent even when the
// record is full.
void UserInventory::AddSphere(int model) {
    if (HasSphere(model)) {
        return;
    }
    // One entry past this limit would make CheckStoredLengths refuse the entire record at the next
    // start, so the addition is dropped instead.
    if (spheres.size() >= MAX_OWNED_MODELS) {
        engine::Log::Warning("[UserInventory] ball ", model, " is not added: the record already holds ",
                             MAX_OWNED_MODELS, " balls, as many as it can keep");
        return;
    }
    spheres.push_back(model);
}

bool UserInventory::SelectSphere(int model) {
    if (!HasSphere(model)) {
        return false;
    }
    selectedSphere = model;
    return true;
}

bool UserInventory::HasEnvironment(int id) const {
    return std::find(environments.begin(), environments.end(), id) != environments.end();
}

void UserInventory::AddEnvironment(int id) {
    if (HasEnvironment(id)) {
        return;
    }
    // The same limit and the same reason as in AddSphere.
    if (environments.size() >= MAX_OWNED_MODELS) {
        engine::Log::Warning("[UserInventory] world ", id, " is not added: the record already holds ", MAX_OWNED_MODELS,
                             " worlds, as many as it can keep");
        return;
    }
    environments.push_back(id);
}

// With forced set, a world the player does not own becomes the selected one, but it is not added
// to the owned list; HasEnvironment stays false for it.
bool UserInventory::SelectEnvironment(int id, bool forced) {
    if (!HasEnvironment(id) && !forced) {
        return false;
    }
    selectedEnvironment = id;
    return true;
}

// The total counts every race while the list keeps the latest ones: twelve calls raise the total
// by 12 and leave ten scores.
void UserInventory::AddRacesScore(float score) {
    ++totalRacesPlayed;
    lastRacesResults.push_back(score);
    KeepNewest(lastRacesResults, static_cast<std::size_t>(lastRacesMaxCount));
}

float UserInventory::GetRacesAverageScore(int lastCount) const {
    // Limits the request to what is kept. A lastCount of zero or less ends in the 0.5 below, just
    // like an empty list, which also avoids a division by zero.
    int count = std::min(lastCount, static_cast<int>(lastRacesResults.size()));
    if (count <= 0) {
        return 0.5f;
    }
    float sum = 0.0f;
    // Starts count places before the end, where the newest scores stand. With 10 scores and a
    // lastCount of 3 it adds those at indexes 7, 8 and 9.
    for (int i = static_cast<int>(lastRacesResults.size()) - count; i < static_cast<int>(lastRacesResults.size());
         ++i) {
        sum += lastRacesResults[i];
    }
    return sum / static_cast<float>(count);
}

// A level already present is refused because Put would replace its record and wipe the best time
// and score. At the record limit new levels are refused as well, since a longer list would not be
// read back.
bool UserInventory::AddLevel(int id, int version) {
    if (levelData.Find(id) || levelData.Count() >= static_cast<int>(MAX_LEVEL_RECORDS)) {
        return false;
    }
    levelData.Put(UserLevelData(id, version));
    return true;
}

// Works only on levels that AddLevel or a load has put in the map; false means nothing was
// changed.
bool UserInventory::SetBestTime(int id, int version, int time, int stars) {
    UserLevelData* record = levelData.Find(id);
    if (!record) {
        return false;
    }
    // Only a slower time on the same level version is refused. With a best of 42000, a time of
    // 42001 is turned down while 42000 is taken and updates the stars. Another version, or a best
    // of 0, lets any time through.
    if (record->levelVersion == version && record->bestTime != 0 && record->bestTime < time) {
        return false;
    }
    record->levelVersion = version;
    record->bestTime = time;
    record->stars = stars;
    // The percentage belonged to the result just replaced, so it goes back to none.
    record->lastLeaderboardPercent = -1.0f;
    return true;
}

bool UserInventory::SetBestScore(int id, int version, int score, int maximumScore) {
    UserLevelData* record = levelData.Find(id);
    if (!record) {
        return false;
    }
    // An equal score is refused here, unlike an equal time in SetBestTime. Scores are compared
    // only under the same version and maximum: with 80 of 100 stored, 70 of 100 is refused but 60
    // of 120 replaces it.
    if (record->levelVersion == version && record->maximumScore == maximumScore && record->score != -1 &&
        record->score >= score) {
        return false;
    }
    record->levelVersion = version;
    record->score = score;
    record->maximumScore = maximumScore;
    record->lastLeaderboardPercent = -1.0f;
    return true;
}

// Taken from the level records, independently of lastUnlockedLevel; 0 when there are none.
int UserInventory::GetHighestUnlockedLevelID() const {
    int highest = 0;
    for (const auto& record : levelData.All()) {
        highest = std::max(highest, record.levelID);
    }
    return highest;
}

// The record stays in the map, so the level remains in the count and keeps its position; only its
// results go. With the best time at 0 and the score at -1, the next result of either kind is
// accepted whatever its value.
void UserInventory::ResetLevelVersion(int id) {
    if (UserLevelData* record = levelData.Find(id)) {
        record->levelVersion = 0;
        record->bestTime = 0;
        record->stars = 0;
        record->lastLeaderboardPercent = -1.0f;
        record->score = -1;
        record->maximumScore = -1;
    }
}

void UserInventory::MarkStarsAsInvalid(int id) {
    UserLevelData* record = levelData.Find(id);
    // Only unmarked stars are shifted, so repeated calls do no harm: 3 becomes -997, and a second
    // call leaves -997, from which GetStars still gets 3. Shifting twice would give -1997 and lose
    // that.
    if (record && record->stars >= 0) {
        record->stars -= 1000;
    }
}

// Sets the value as given, so a count of zero or more also removes the mark left by
// MarkStarsAsInvalid. An unknown level is ignored without notice.
void UserInventory::UpdateStars(int id, int stars) {
    if (UserLevelData* record = levelData.Find(id)) {
        record->stars = stars;
    }
}

void UserInventory::UpdateLeaderboardPercent(int id, float percent) {
    if (UserLevelData* record = levelData.Find(id)) {
        record->lastLeaderboardPercent = percent;
    }
}

int UserInventory::GetSphereCost(int tier) {
    return EconomySettings::GetSphereCost(tier);
}
int UserInventory::GetLevelCost(int id) {
    return EconomySettings::GetLevelCost(id);
}
// Gives the catalogue's version of the level; the version the player's results were earned on is
// the levelVersion in the record.
int UserInventory::GetLevelVersion(int id) {
    return EconomySettings::GetLevelCatalogue().GetLevelVersion(id);
}
int UserInventory::GetSphereTierNeededForLevel(int id) {
    return EconomyConfig::GetSphereTierNeededForLevel(id);
}

void UserInventory::DebugLogLevelData() const {
    std::ostringstream text;
    text << "LevelData: ";
    for (const auto& record : levelData.All()) {
        // Prints the stars as stored, so a marked level shows up as a negative number such as
        // -997.
        text << "\n\tLevelID: " << record.levelID << "\n\t\tVersion: " << record.levelVersion
             << "\n\t\tBest: " << record.bestTime << "\n\t\tStars: " << record.stars;
    }
    text << "\n";
    engine::Log::Info(text.str());
}

void UserInventory::DebugLogJson() const {
    // A copy for the same reason as in ToJson: the write hook would change the record being
    // logged.
    UserInventory copy(*this);
    engine::Log::Info(engine::Serial::ToJson(copy, engine::JsonStyle::Indented));
}

} // namespace Vexa
