/*
 * Keeps the ad timings in stored preferences, with a changed flag that lets Save skip needless
 * writes.
 */
#include "services/AdStorableData.h"

#include "services/StoredRecord.h"
#include "engine/serial/FieldList.h"

namespace Dromel {

// Pairs each stored name with its member. The changed flag is left out, so it is not part of the
// record.
engine::FieldList<AdStorableData> AdStorableData::Fields() {
    using D = AdStorableData;
    return engine::FieldList<D>("AdStorableData")
        .Add("InterstitialFinishTimeInterval", &D::InterstitialFinishTimeInterval)
        .Add("InterstitialDelayForRewarded", &D::InterstitialDelayForRewarded)
        .Add("LastInterstitialShowTotalPlayTime", &D::LastInterstitialShowTotalPlayTime)
        .Add("InterstitialDelayForAppBackground", &D::InterstitialDelayForAppBackground)
        .Add("InterstitialNotBefore", &D::InterstitialNotBefore);
}

void AdStorableData::Load() {
    if (!Vexa::UserPrefs::HasKey(STORAGE_KEY)) {
        return;
    }
    // The intervals are pinned after the read because the read may overwrite them. With no stored
    // key, the early return leaves fields and flag untouched.
    Vexa::StoredRecord::Load(STORAGE_KEY, *this);
    InterstitialFinishTimeInterval = PINNED_INTERVAL;
    InterstitialDelayForRewarded = PINNED_INTERVAL;
    changed = false;
}

void AdStorableData::Save() {
    if (!changed) {
        return;
    }
    // A second Save without a new mark returns early.
    changed = false;
    Vexa::StoredRecord::Store(STORAGE_KEY, *this);
}

void AdStorableData::markForSaving(bool forceSave) {
    changed = true;
    if (forceSave) {
        Save();
    }
}

} // namespace Dromel
