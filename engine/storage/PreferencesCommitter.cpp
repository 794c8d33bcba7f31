#include "engine/storage/PreferencesCommitter.h"

#include "engine/storage/Preferences.h"

namespace engine {

bool PreferencesCommitter::CommitNow() {
    if (!Preferences::HasStore()) {
        return true; // nothing was opened, so nothing changed
    }
    PreferencesStore& store = Preferences::Store();
    if (!store.HasUnsavedChanges()) {
        return true;
    }
    if (store.IsReadOnly()) {
        return false;
    }
    if (failedStore == &store && failedAtChange == store.ChangeCount()) {
        return false;
    }
    if (store.Save()) {
        failedStore = nullptr;
        failedAtChange.reset();
        return true;
    }
    failedStore = &store;
    failedAtChange = store.ChangeCount();
    return false;
}

void PreferencesCommitter::OnEndOfFrame() {
    CommitNow();
}

} // namespace engine
