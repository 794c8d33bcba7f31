#pragma once
// Commits the preferences store at the end of every frame in which something changed it, so progress is on disk
// as soon as it is earned: a crash or a kill loses at most the frame in progress. All changes of one frame go
// in one transaction. A commit that fails (full disk, busy file) is tried again at most once a second of game
// time while changes wait, so progress reaches the disk soon after space comes back; a store read-only because
// another program held it is never tried. The game's entry component registers one with the application.

#include "engine/core/FrameSystem.h"

namespace engine {

class PreferencesStore;

/// Frame system that saves the current preferences store when it holds unsaved changes.
class PreferencesCommitter : public FrameSystem {
public:
    /// Saves now when the current store has changes; true when nothing is left unsaved.
    bool CommitNow();

    void OnEndOfFrame() override;

private:
    /// Game seconds between two attempts at a commit that failed.
    static constexpr double RETRY_SECONDS = 1.0;

    // The store and the (unscaled game) time of the last failed commit.
    const PreferencesStore* failedStore = nullptr;
    double failedAt = 0.0;
};

} // namespace engine
