#pragma once
// Commits the preferences store at the end of every frame in which something changed it, so progress is on disk
// as soon as it is earned: a crash or a kill loses at most the frame in progress. All changes of one frame go
// in one transaction. A commit that fails (full disk, busy file) is tried again when a later change comes, not
// every frame; a read-only store is never tried. The game's entry component registers one with the application.

#include "engine/core/FrameSystem.h"

#include <cstdint>
#include <optional>

namespace engine {

class PreferencesStore;

/// Frame system that saves the current preferences store when it holds unsaved changes.
class PreferencesCommitter : public FrameSystem {
public:
    /// Saves now when the current store has changes; true when nothing is left unsaved.
    bool CommitNow();

    void OnEndOfFrame() override;

private:
    // The store and its change count at the last failed commit: no retry until the count moves.
    const PreferencesStore* failedStore = nullptr;
    std::optional<std::uint64_t> failedAtChange;
};

} // namespace engine
