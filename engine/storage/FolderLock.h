#pragma once
// One running game per data folder: the game holds an exclusive lock on a file inside its folder for as long as
// it runs. The system drops the lock when the process ends in any way, a kill -9 or a crash included, so a lock
// left by a game that no longer runs never blocks the next start.

#include <memory>
#include <string>

namespace engine {

/// The lock of one data folder, held while the value lives. Main thread only.
class FolderLock {
public:
    /// File inside the folder whose lock is held.
    static constexpr const char* FILE_NAME = "vexa.lock";

    /// How an attempt to take the lock ended.
    enum class Outcome {
        Taken,  ///< This process holds the folder now.
        InUse,  ///< Another running game holds it.
        NoLock, ///< No lock can be kept there (a read-only folder): nothing is held, nothing was refused.
    };

    /// Takes the folder's lock without waiting, creating the folder and the lock file when missing (for the owner
    /// only). The lock is null unless the outcome is Taken; *problem says why for the other outcomes.
    static std::unique_ptr<FolderLock> Take(const std::string& folder, Outcome& outcome, std::string& problem);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}
    int descriptor = -1;
};

} // namespace engine
