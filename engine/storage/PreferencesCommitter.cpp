/*
 * At each end of frame a chain of early exits lets Save run only for an open store with unsaved
 * changes and no recent failure.
 */
#include "engine/storage/PreferencesCommitter.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"

namespace engine {

bool PreferencesCommitter::CommitNow() {
    // Checked first because Store() would open a store just to find it unchanged.
    if (!Preferences::HasStore()) {
        return true; // nothing was opened, so nothing changed
    }
    PreferencesStore& store = Preferences::Store();
    if (!store.HasUnsavedChanges()) {
        return true;
    }
    if (store.IsReadOnly() && !store.MayBecomeWritable()) {
        return false;
    }
    const double now = engine::Time::UnscaledTimeAsDouble();
    // After a failure at 10.0, a call at 10.5 waits and one at 11.0 tries; a clock that went back
    // does not block.
    if (failedStore == &store && now - failedAt < RETRY_SECONDS && now >= failedAt) {
        return false;
    }
    if (store.Save()) {
        failedStore = nullptr;
        return true;
    }
    failedStore = &store;
    failedAt = now;
    return false;
}

void PreferencesCommitter::OnEndOfFrame() {
    CommitNow();
}

} // namespace engine
