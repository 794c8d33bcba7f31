#include "engine/storage/FolderLock.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// flock, not fcntl: its lock belongs to this open file, so a second open in the same process is refused too,
// and closing another descriptor of the file elsewhere does not let it go. 0, or the errno.
int LockWithoutWaiting(int descriptor) {
    int status = 0;
    do {
        status = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    return status == 0 ? 0 : errno;
}

// Opens the lock file without following a link and without blocking (a named pipe would wait for a writer);
// -1 unless it is a regular file of this user.
int OpenLockFile(const std::string& path, int extraFlags, int& error) {
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | extraFlags, 0600);
    if (descriptor < 0) {
        error = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        error = 0;
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

std::string DescribeEntry(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return "cannot be opened";
    }
    if (S_ISLNK(info.st_mode)) {
        return "is a symbolic link";
    }
    if (S_ISDIR(info.st_mode)) {
        return "is a folder";
    }
    if (!S_ISREG(info.st_mode)) {
        return "is not a regular file";
    }
    return info.st_uid != ::geteuid() ? "belongs to another user" : "cannot be opened";
}

} // namespace

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, Outcome& outcome, std::string& problem) {
    outcome = Outcome::NoLock;
    if (!Files::CreatePrivateFolder(folder)) {
        problem = "the folder cannot be created";
        return nullptr;
    }
    // The folder's own lock first: it needs no entry inside, so nothing there can make it unusable.
    int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        const int error = LockWithoutWaiting(folderDescriptor);
        if (error == EWOULDBLOCK) {
            ::close(folderDescriptor);
            outcome = Outcome::InUse;
            problem = "another running game uses it";
            return nullptr;
        }
        if (error != 0) {
            ::close(folderDescriptor); // a file system without locks on folders: the lock file alone then
            folderDescriptor = -1;
        }
    }
    auto fail = [&](Outcome failure, std::string why) {
        if (folderDescriptor >= 0) {
            ::close(folderDescriptor);
        }
        outcome = failure;
        problem = std::move(why);
        return nullptr;
    };
    const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    int openError = 0;
    int descriptor = OpenLockFile(path, 0, openError);
    if (descriptor < 0 && openError != EROFS && ::access(folder.c_str(), W_OK) == 0) {
        // An entry this game cannot lock would let a second game run on the folder: it goes, and a new one is made.
        // (Another game starting now waits on the folder's lock above, so it does not replace it at the same time.)
        const std::string what = DescribeEntry(path);
        std::error_code error;
        const bool folderEntry = std::filesystem::is_directory(std::filesystem::symlink_status(path, error)) && !error;
        const bool removed = folderEntry ? ::rmdir(path.c_str()) == 0 : ::unlink(path.c_str()) == 0;
        if (!removed) {
            return fail(Outcome::Unusable, "the lock entry " + path + " " + what + " and cannot be replaced (" +
                                               std::strerror(errno) + ")");
        }
        descriptor = OpenLockFile(path, O_EXCL, openError);
        if (descriptor < 0) {
            return fail(Outcome::Unusable, "the lock entry " + path + " " + what + " and cannot be replaced");
        }
        Log::Warning("[FolderLock] the lock entry ", path, " ", what, "; it was replaced by a lock file");
    }
    if (descriptor < 0) {
        if (folderDescriptor >= 0) {
            outcome = Outcome::Taken; // a read-only folder, still held by its own lock
            return std::unique_ptr<FolderLock>(new FolderLock(folderDescriptor, -1));
        }
        return fail(Outcome::NoLock, std::string("the lock file cannot be opened: ") +
                                         (openError != 0 ? std::strerror(openError) : DescribeEntry(path).c_str()));
    }
    const int error = LockWithoutWaiting(descriptor);
    if (error != 0) {
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            return fail(Outcome::InUse, "another running game uses it");
        }
        if (folderDescriptor >= 0) {
            outcome = Outcome::Taken;
            return std::unique_ptr<FolderLock>(new FolderLock(folderDescriptor, -1));
        }
        return fail(Outcome::NoLock, std::string("the lock cannot be taken: ") + std::strerror(error));
    }
    outcome = Outcome::Taken;
    return std::unique_ptr<FolderLock>(new FolderLock(folderDescriptor, descriptor));
}

FolderLock::~FolderLock() {
    if (fileDescriptor >= 0) {
        ::close(fileDescriptor);
    }
    if (folderDescriptor >= 0) {
        ::close(folderDescriptor);
    }
}

} // namespace engine
