#pragma once
// One running game per data folder: the game holds an exclusive lock on the folder itself and on a file inside it
// for as long as it runs. The system drops both when the process ends in any way, a kill -9 or a crash included,
// so a lock left by a game that no longer runs never blocks the next start. The folder's own lock is taken first,
// so two games starting at once never both find the lock file unusable and both replace it.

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
        Taken,    ///< This process holds the folder now.
        InUse,    ///< Another running game holds it.
        NoLock,   ///< No lock can be kept there (a read-only folder): nothing is held, nothing was refused.
        Unusable, ///< The folder is writable but its lock entry cannot be used or replaced: a start must stop.
    };

    /// Takes the folder's lock without waiting, creating the folder and the lock file when missing (for the owner
    /// only). A lock entry that is not a regular file of this user (a folder, a link, a named pipe, another user's
    /// file) is replaced when the folder can be written, with one warning. The lock is null unless the outcome is
    /// Taken; `problem` says why for the other outcomes. Never blocks on what the folder holds.
    static std::unique_ptr<FolderLock> Take(const std::string& folder, Outcome& outcome, std::string& problem);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    FolderLock(int folderDescriptor, int fileDescriptor)
        : folderDescriptor(folderDescriptor), fileDescriptor(fileDescriptor) {}
    int folderDescriptor = -1;
    int fileDescriptor = -1;
};

} // namespace engine
