#include "engine/storage/FolderLock.h"

#include "engine/storage/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, Outcome& outcome, std::string& problem) {
    outcome = Outcome::NoLock;
    if (!Files::CreatePrivateFolder(folder)) {
        problem = "the folder cannot be created";
        return nullptr;
    }
    const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    // flock, not fcntl: its lock belongs to this open file, so a second open in the same process is refused too,
    // and closing another descriptor of the file elsewhere does not let it go.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        problem = std::string("the lock file cannot be opened: ") + std::strerror(errno);
        return nullptr;
    }
    int status = 0;
    do {
        status = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            outcome = Outcome::InUse;
            problem = "another running game uses it";
        } else {
            problem = std::string("the lock cannot be taken: ") + std::strerror(error);
        }
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::unique_ptr<FolderLock>(new FolderLock(descriptor));
}

FolderLock::~FolderLock() {
    ::close(descriptor);
}

} // namespace engine
