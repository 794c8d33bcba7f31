#pragma once
// The ad wrapper's stored record under "STORED_ADMANAGER_DATA": interstitial timings kept for stored-data
// compatibility (this game shows no interstitials). The two intervals are pinned to 20 s at every load.

#include "engine/serial/FieldListFwd.h"

namespace Dromel {

/// Stored ad timings.
class AdStorableData {
public:
    static constexpr const char* STORAGE_KEY = "STORED_ADMANAGER_DATA";
    /// The value both intervals take at every load, seconds.
    static constexpr float PINNED_INTERVAL = 20.0f;

    float InterstitialFinishTimeInterval = PINNED_INTERVAL; ///< Seconds.
    float InterstitialDelayForRewarded = PINNED_INTERVAL;   ///< Seconds.
    float LastInterstitialShowTotalPlayTime = 0.0f;         ///< Seconds of total play time.
    float InterstitialDelayForAppBackground = 0.0f;         ///< Seconds.
    float InterstitialNotBefore = 0.0f;                     ///< Seconds of total play time.

    static engine::FieldList<AdStorableData> Fields();

    /// Reads the stored text over the fields when the key exists, pins the intervals and clears the changed flag.
    void Load();
    /// Stores the record when it is marked changed, and clears the mark.
    void Save();
    /// Marks the record changed; forceSave saves at once.
    void markForSaving(bool forceSave);
    bool IsChanged() const { return changed; }

private:
    bool changed = false;
};

} // namespace Dromel
