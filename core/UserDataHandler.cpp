/*
 * Checks the stored inventory record at start and brings it up to date. CheckUserData validates
 * first; only when the record reads does it convert the layout, then reset records of changed
 * levels, then mark star counts that no longer fit. Each of these steps takes its own record from
 * CreateInstance and saves it if something changed, so a later step works after the earlier one's
 * save.
 */
#include "core/UserDataHandler.h"

#include "core/Crypto.h"
#include "core/EconomySettings.h"
#include "core/LevelCatalogue.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

namespace Vexa {

namespace {
std::function<bool()>& ProgressionCheck() {
    static std::function<bool()> check;
    return check;
}
} // namespace

void UserDataHandler::SetProgressionCheck(std::function<bool()> check) {
    ProgressionCheck() = std::move(check);
}

bool UserDataHandler::IsValidProgression() {
    // Without an installed check the queue counts as valid; the test comes first because calling
    // an empty std::function throws.
    return !ProgressionCheck() || ProgressionCheck()();
}

bool UserDataHandler::IsValidInventory() {
    // No stored record, as on a first launch, is valid: there is nothing to be damaged.
    if (!UserPrefs::HasKey(UserInventory::STORAGE_KEY)) {
        return true;
    }
    const std::string stored = UserPrefs::GetString(UserInventory::STORAGE_KEY);
    std::string text;
    if (!Crypto::ConvertFromSecuredText(stored, text)) {
        return false;
    }
    // A tagged record of the current layout must also read field by field; other layouts are converted.
    auto header = engine::Serial::Parse<UserInventoryBase>(text);
    if (!header) {
        return false;
    }
    // A record of another version passes on its header alone, which lets CheckUserData reach the
    // conversion; false here would end the run before it.
    return header->version != UserInventory::classVersion || UserInventory().IsReadableRecord(stored);
}

// A missing key, text that cannot be converted back and an unreadable header all give -1, which
// ConvertUserInventory ignores like any version of 0 or less.
int UserDataHandler::GetInventoryVersion() {
    if (!UserPrefs::HasKey(UserInventory::STORAGE_KEY)) {
        return -1;
    }
    std::string text;
    if (!Crypto::ConvertFromSecuredText(UserPrefs::GetString(UserInventory::STORAGE_KEY), text)) {
        return -1;
    }
    auto header = engine::Serial::Parse<UserInventoryBase>(text);
    return header ? header->version : -1;
}

void UserDataHandler::CheckUserData() {
    corruptedDataFound = false; // this start's finding: a record of an earlier start in this process is gone
    const bool newVersion = UserPrefs::isNewVersion;
    if (newVersion) {
        // Desktop builds always hold layout 4 or later, so no older layout conversion runs here.
        ConvertUserInventory(GetInvetoryVersion_Android(UserPrefs::previousAppVersion));
    }
    if (!IsValidInventory()) {
        corruptedDataFound = true;
    }
    if (!IsValidProgression()) {
        // A damaged upload queue is the backend's to repair; it never costs the player the record.
        engine::Log::Warning("[UserDataHandler] The progress upload queue failed its check; the record is kept");
    }
    // Stopping here leaves the damaged text as it is stored; the steps below could save over it.
    if (corruptedDataFound) {
        return;
    }
    bool converted = ConvertUserInventory(GetInventoryVersion());
    bool levelsReset = CheckLevelVersion();
    bool starsMarked = CheckStars();
    // The three results are stored first so that the short-circuiting test cannot skip a step. A
    // new app version alone is also enough to save the preferences.
    if (converted || levelsReset || starsMarked || newVersion) {
        UserPrefs::Save();
    }
}

bool UserDataHandler::ConvertUserInventory(int currentInventoryVersion) {
    if (currentInventoryVersion <= 0) {
        return false;
    }
    engine::Log::Debug("Trying to convert user inventory from version: ", currentInventoryVersion);
    auto record = UserInventory::CreateInstance();
    // Equal versions mean the loaded record still has the stored layout, so nothing is written.
    if (record->version == currentInventoryVersion) {
        return false;
    }
    // Must come before Save, while the stored value is still the one from before the conversion.
    UserInventory::KeepStoredValueAside(currentInventoryVersion > UserInventory::classVersion ? "newer" : "older");
    record->Save();
    return true;
}

// The cases fall through so that an old layout passes every step in between: v1 runs all three
// conversions, v2 the last two, v3 only the last.
void UserDataHandler::ConvertUserInventory(InventoryVersion currentInventoryVersion) {
    switch (currentInventoryVersion) {
    case InventoryVersion::v1:
        ConvertFromV1toV2();
        [[fallthrough]];
    case InventoryVersion::v2:
        ConvertFromV2toV3();
        [[fallthrough]];
    case InventoryVersion::v3:
        ConvertFromV3toV4();
        break;
    case InventoryVersion::v4orHigher:
        break;
    }
}

// The argument is ignored: the answer is the same for each app version, and the conversion switch
// then does nothing.
UserDataHandler::InventoryVersion UserDataHandler::GetInvetoryVersion_Android(const std::string&) {
    return InventoryVersion::v4orHigher;
}

// Maps the app version that last ran to its layout. The tests go upwards, so each needs only its
// upper bound: 1.0.12 fails the first two and gives v3, 1.0.20 passes none and gives v4orHigher.
// An empty version also gives v4orHigher, so nothing is converted.
UserDataHandler::InventoryVersion UserDataHandler::GetInvetoryVersion_iOS(const std::string& appVersion) {
    if (appVersion.empty()) {
        return InventoryVersion::v4orHigher;
    }
    int version = DromelX::Utils::ConvertVersionToInt(appVersion);
    if (version <= DromelX::Utils::ConvertVersionToInt("1.0.5")) {
        return InventoryVersion::v1;
    }
    if (version == DromelX::Utils::ConvertVersionToInt("1.0.6")) {
        return InventoryVersion::v2;
    }
    if (version <= DromelX::Utils::ConvertVersionToInt("1.0.19")) {
        return InventoryVersion::v3;
    }
    return InventoryVersion::v4orHigher;
}

bool UserDataHandler::CheckLevelVersion() {
    const ILevelCatalogue& catalogue = EconomySettings::GetLevelCatalogue();
    auto record = UserInventory::CreateInstance();
    if (record->corrupted || record->nonconvertible) {
        return false; // nothing of the stored text was read; saving would only replace it
    }
    bool changed = false;
    for (auto& level : record->levelData.All()) {
        // Records of ids the catalogue lacks are left alone: there is no version to compare with.
        if (catalogue.HasLevel(level.levelID) && level.levelVersion != catalogue.GetLevelVersion(level.levelID) &&
            level.bestTime > 0) {
            record->ResetLevelVersion(level.levelID);
            changed = true;
        }
    }
    if (changed) {
        record->Save();
    }
    return changed;
}

bool UserDataHandler::CheckStars() {
    const ILevelCatalogue& catalogue = EconomySettings::GetLevelCatalogue();
    auto record = UserInventory::CreateInstance();
    // As in CheckLevelVersion, a record that was not read must not be saved over the stored text.
    if (record->corrupted || record->nonconvertible) {
        return false;
    }
    bool changed = false;
    for (auto& level : record->levelData.All()) {
        // Only a record with a time, a level version and stars that still count as valid can be
        // compared.
        if (level.bestTime <= 0 || level.levelVersion <= 0 || !level.IsValidStars()) {
            continue;
        }
        auto stars = catalogue.GetStarsCountForTime(level.levelID, level.bestTime);
        // A level for which the catalogue gives no star count is left alone. A record with 3 stars
        // whose time is worth 2 is marked invalid; the count is not corrected here.
        if (stars && *stars != level.stars) {
            record->MarkStarsAsInvalid(level.levelID);
            changed = true;
        }
    }
    if (changed) {
        record->Save();
    }
    return changed;
}

// With the key gone, IsValidInventory reports true and GetInventoryVersion -1.
void UserDataHandler::DeleteCurrentStoredUserInventory() {
    UserPrefs::DeleteKey(UserInventory::STORAGE_KEY);
}

void UserDataHandler::ConvertFromV1toV2() {
    VexaV2::ConvertFromV1();
}
void UserDataHandler::ConvertFromV2toV3() {
    VexaV3::ConvertFromV2();
}
void UserDataHandler::ConvertFromV3toV4() {
    VexaV4::ConvertFromV3();
}

} // namespace Vexa
