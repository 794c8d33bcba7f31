/*
 * Decides on an install's first launch which A/B groups it belongs to and reads them back
 * afterwards. Init compares the stored app version with the running one, loads the stored groups,
 * then rewrites them on a new install or a version change. The getters read that static state and
 * answer Old until Init has run.
 */
#include "services/ABTesting.h"

#include "core/UserPrefs.h"
#include "services/StoredRecord.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

engine::FieldList<ABTesting::PersistentData> ABTesting::PersistentData::Fields() {
    return engine::FieldList<PersistentData>("ABTestingPersistentData")
        .Add("ABGameAnalytics", &PersistentData::ABGameAnalytics)
        .Add("ABMain", &PersistentData::ABMain);
}

ABTesting::PersistentData ABTesting::PersistentData::Loaded() {
    PersistentData data;
    StoredRecord::Load(STORAGE_KEY, data);
    return data;
}

void ABTesting::PersistentData::Save() const {
    StoredRecord::Store(STORAGE_KEY, *this);
}

void ABTesting::Init(const std::optional<GDPR::ABTestingData>& segments) {
    // The order matters: the group decision reads the flags set here and dereferences
    // persistentData without a null test.
    CheckAppVersion();
    persistentData = std::make_unique<PersistentData>(PersistentData::Loaded());
    CheckABTestSegments(segments);
    initialized = true;
}

void ABTesting::CheckAppVersion() {
    isNewVersion = false;
    isNewInstall = false;
    previousAppVersion.clear();
    if (UserPrefs::HasKey(versionPPKey)) {
        previousAppVersion = UserPrefs::GetString(versionPPKey);
        isNewVersion = previousAppVersion != UserPrefs::ApplicationVersion();
    } else {
        isNewInstall = true;
    }
    // Stored only after the comparison; stored earlier, the two versions would match and an update
    // would go unnoticed.
    UserPrefs::SetString(versionPPKey, UserPrefs::ApplicationVersion());
}

bool ABTesting::IsValidABTestingData(const std::optional<GDPR::ABTestingData>& s) {
    // A single -1 among the eight is enough to fail, while 0 passes.
    return s && s->SegmentMod2 != -1 && s->SegmentMod3 != -1 && s->SegmentMod4 != -1 && s->SegmentMod5 != -1 &&
           s->SegmentMod6 != -1 && s->SegmentMod7 != -1 && s->SegmentMod8 != -1 && s->SegmentMod9 != -1;
}

void ABTesting::CheckABTestSegments(const std::optional<GDPR::ABTestingData>& segments) {
    if (isNewInstall) {
        persistentData->ABGameAnalytics = ABGameAnalytics::Old;
        persistentData->ABMain = IsValidABTestingData(segments) ? ABMain::New : ABMain::Old;
        persistentData->Save();
    } else if (isNewVersion) {
        // An install in New that goes from 1.0 to 1.1 moves to Old here and stays there, since
        // later launches of 1.1 set neither flag.
        persistentData->ABGameAnalytics = ABGameAnalytics::Old;
        persistentData->ABMain = ABMain::Old;
        persistentData->Save();
    }
}

ABTesting::ABGameAnalytics ABTesting::GetABGameAnalytics() {
    return persistentData ? persistentData->ABGameAnalytics : ABGameAnalytics::Old;
}

ABTesting::ABMain ABTesting::GetABMain() {
    return persistentData ? persistentData->ABMain : ABMain::Old;
}

void ABTesting::Debug_Mark() {
    if (!persistentData) {
        return;
    }
    persistentData->ABGameAnalytics = ABGameAnalytics::Old;
    persistentData->ABMain = ABMain::Old;
    persistentData->Save();
}

void ABTesting::ResetForTesting() {
    isNewInstall = false;
    isNewVersion = false;
    previousAppVersion.clear();
    persistentData.reset();
    initialized = false;
}

} // namespace Vexa
