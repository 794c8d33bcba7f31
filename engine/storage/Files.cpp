/*
 * Gives file access confined to one base folder, reporting failures as a false or empty result
 * with a log line instead of an exception. The methods that take a path, except
 * CreatePrivateFolder, first send it through Resolve, directly or through ReadBytes or Write, and
 * then work only on the absolute path it returns. Guard wraps their bodies and catches what is
 * thrown inside. Write puts the data in a temporary file and renames it over the target;
 * RemoveStaleTemporaries later recognises such files by name and deletes those whose writing
 * process is gone. The shared state is the base folder, fixed at construction, and a process-wide
 * counter for temporary names.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <limits>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Saves, records and logs are the player's own: files for the owner only, folders likewise.
constexpr mode_t PRIVATE_FILE_MODE = 0600;
// A folder needs the execute bit to be entered, hence 0700 where files have 0600. The process
// umask can only take bits away from these modes.
constexpr mode_t PRIVATE_FOLDER_MODE = 0700;

// True when `path` is `base` or below it; both must be lexically normal and absolute.
bool IsInside(const fs::path& path, const fs::path& base) {
    // With base "/data/save", "/data/save/a" gives "a" and passes, "/data/saves" gives "../saves"
    // and fails, and the base itself gives "." and passes. A plain prefix comparison would let
    // "/data/saves" through.
    fs::path relative = path.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

// Folds "." and ".." in the text alone, without looking at the disk, so symbolic links are not
// followed here. The root is left as it is, because it too has an empty last part.
fs::path Normal(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    // "a/b/" normalises to "a/b/" with an empty last part; drop it so comparisons see "a/b".
    if (!normal.empty() && normal.filename().empty() && normal != normal.root_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

// Runs an operation and turns any exception (allocation, filesystem errors) into the failure result.
template <typename Result, typename Operation>
Result Guard(const char* what, std::string_view path, Result failure, Operation operation) {
    try {
        return operation();
    } catch (const std::exception& error) {
        Log::Error("[Files] ", what, " \"", path, "\" failed: ", error.what());
    } catch (...) {
        Log::Error("[Files] ", what, " \"", path, "\" failed");
    }
    return failure;
}

// write may take only part of the data: if 4 of 10 bytes are written, the pointer moves on by 4
// and 6 remain. A signal before any byte is written only repeats the call. Zero bytes succeed at
// once, and on failure errno is left for the caller to report.
bool WriteAll(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Creates the folder and its missing parents, each new one for the owner only (0700): saves are private.
bool CreatePrivateFolders(const fs::path& folder, std::error_code& error) {
    error.clear();
    // An empty path counts as present, which ends the recursion for a relative path with no parent
    // left.
    if (folder.empty() || fs::is_directory(folder, error)) {
        return !error;
    }
    // Looking up a missing folder can set the error code, but here that is the normal case and
    // must not count as a failure.
    error.clear();
    // Parents come first: with only "/a" present, "/a/b/c" makes "/a/b" and then "/a/b/c". The
    // parent of the root is the root itself, so the inequality stops endless recursion.
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !CreatePrivateFolders(folder.parent_path(), error)) {
        return false;
    }
    // EEXIST is let through because another process may have made the folder since the check
    // above. It also appears when a file holds the name, which the next check tells apart.
    if (::mkdir(folder.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    if (!fs::is_directory(folder, error)) {
        // A plain file in the folder's place gives false without an error code, so one is filled
        // in; callers judge and print the failure by it.
        if (!error) {
            error = std::make_error_code(std::errc::not_a_directory);
        }
        return false;
    }
    return true;
}

// The temporary name of the atomic writer: "." + target name + ".tmp-" + process id + "-" + counter. Returns the
// process id when the name has that form.
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    // For example, ".save.json.tmp-4211-3" yields 4211. The leading dot and a marker at position 2
    // or later mean that at least one character of a target name stands between them.
    if (name.size() < 2 || name[0] != '.') {
        return std::nullopt;
    }
    // The last marker is the writer's own, even when the target's name contains ".tmp-" itself.
    const std::size_t marker = name.rfind(".tmp-");
    if (marker == std::string::npos || marker < 2) {
        return std::nullopt;
    }
    const std::string rest = name.substr(marker + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 >= rest.size()) {
        return std::nullopt;
    }
    auto digits = [](const std::string& text) {
        // Ten digits are enough for the largest 32-bit counter, 4294967295, and keep stol within a
        // 64-bit long. Signs, spaces and a further dash fail the test, so similar names are not
        // taken for temporaries.
        return !text.empty() && text.size() <= 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string pid = rest.substr(0, dash);
    if (!digits(pid) || !digits(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    const long value = std::stol(pid);
    // The range is checked before narrowing to pid_t. Zero must not pass, since kill with process
    // id 0 addresses the caller's whole process group instead of one process.
    if (value <= 0 || value > std::numeric_limits<pid_t>::max()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(value);
}

// Makes a rename inside the folder durable; best effort (some file systems refuse fsync on folders).
void SyncFolder(const fs::path& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

Files::Files(const std::string& baseFolder) {
    std::error_code error;
    // Made absolute once, so a later change of working directory does not move the base, and
    // because IsInside needs absolute paths. If that fails, the given path is kept as it is.
    fs::path absolute = fs::absolute(fs::path(baseFolder), error);
    this->baseFolder = Normal(error ? fs::path(baseFolder) : absolute).string();
}

Files Files::PersistentData() {
    return Files(Paths::PersistentDataPath());
}

// Turns a caller's path into an absolute one inside the base folder, or logs the reason and
// returns nothing. An empty path or "." resolves to the base folder itself, so methods that must
// not touch it check for that themselves. The target need not exist.
std::optional<std::string> Files::Resolve(std::string_view path) const {
    return Guard("resolving", path, std::optional<std::string>(), [&]() -> std::optional<std::string> {
        // System calls stop at a NUL: "a\0b" would be checked under its full name but opened as
        // "a".
        if (path.find('\0') != std::string_view::npos) {
            Log::Error("[Files] refused a path with a NUL byte");
            return std::nullopt;
        }
        const fs::path base(baseFolder);
        const fs::path requested{std::string(path)};
        // An absolute path is accepted as long as it lies inside the base. With base "/data",
        // "x/../../etc" becomes "/etc" and is refused below, while "x/../y" becomes "/data/y" and
        // passes.
        const fs::path full = Normal(requested.is_absolute() ? requested : base / requested);
        if (!IsInside(full, base)) {
            Log::Error("[Files] refused \"", path, "\": it leaves ", baseFolder);
            return std::nullopt;
        }
        // PATH_MAX counts the terminating NUL, so a path of exactly that many bytes is already too
        // long.
        if (full.native().size() >= PATH_MAX) {
            Log::Error("[Files] refused \"", path, "\": the path is too long (", full.native().size(), " bytes)");
            return std::nullopt;
        }
        // Symbolic links: the real location of what exists of the path must still be inside the real base.
        std::error_code error;
        // The base is resolved as well, since it may itself be reached through a link. If
        // "/home/save" links to "/mnt/save", a file in it really lies under "/mnt/save" and would
        // fail against the unresolved base.
        fs::path realBase = fs::weakly_canonical(base, error);
        if (error) {
            realBase = base;
        }
        fs::path realFull = fs::weakly_canonical(full, error);
        if (error) {
            // A single name beyond the file system's own limit can pass the total length check
            // above and is caught here.
            if (error == std::errc::filename_too_long) {
                Log::Error("[Files] refused \"", path, "\": the path is too long");
            } else {
                Log::Error("[Files] refused \"", path, "\": it cannot be resolved (", error.message(), ")");
            }
            return std::nullopt;
        }
        if (!IsInside(Normal(realFull), Normal(realBase))) {
            Log::Error("[Files] refused \"", path, "\": a symbolic link leads out of ", baseFolder);
            return std::nullopt;
        }
        // weakly_canonical stops at the first part that does not exist, and a link whose target does not exist
        // yet does not exist for it: writing through such a link would create its target wherever it points.
        for (fs::path part = full; IsInside(part, base) && part != base; part = part.parent_path()) {
            // symlink_status looks at the link itself and status at its target, so the pair finds
            // a link without a target. A part that does not exist at all is passed over, which
            // lets new files be named.
            fs::file_status status = fs::symlink_status(part, error);
            if (!error && fs::is_symlink(status) && !fs::exists(fs::status(part, error))) {
                Log::Error("[Files] refused \"", path, "\": the symbolic link ", part.string(),
                           " points to nothing yet");
                return std::nullopt;
            }
            error.clear();
        }
        // The path is returned with its links unresolved, so that Delete removes a link and not
        // the file behind it.
        return full.string();
    });
}

// The bytes become the string unchanged, with no check of the encoding and NUL bytes kept. An
// empty file gives an empty string, which differs from the empty optional of a failed read.
std::optional<std::string> Files::ReadText(std::string_view path, std::uint64_t maxBytes) const {
    auto bytes = ReadBytes(path, maxBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(std::string_view path, std::uint64_t maxBytes) const {
    using Result = std::optional<std::vector<std::uint8_t>>;
    return Guard("reading", path, Result(), [&]() -> Result {
        auto resolved = Resolve(path);
        if (!resolved) {
            return std::nullopt;
        }
        std::error_code error;
        const fs::file_status status = fs::status(*resolved, error);
        // A missing file is an ordinary answer, logged only at debug level; the other failures
        // here are warnings.
        if (!fs::exists(status)) {
            Log::Debug("[Files] no file to read at ", *resolved);
            return std::nullopt;
        }
        if (!fs::is_regular_file(status)) {
            Log::Warning("[Files] skipped ", *resolved, ": not a regular file");
            return std::nullopt;
        }
        // Non-blocking, and checked again on the open file: a named pipe put in its place after the check above
        // would hold the reader until something writes to it.
        int descriptor = ::open(resolved->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) {
            Log::Warning("[Files] cannot open ", *resolved, ": ", std::strerror(errno));
            return std::nullopt;
        }
        // The size is checked on the open file (not the path), and again while reading, for a file that grows.
        struct stat info {};
        if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
            Log::Warning("[Files] skipped ", *resolved, ": not a regular file");
            ::close(descriptor);
            return std::nullopt;
        }
        // The limit is inclusive: a file of exactly maxBytes is read.
        if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
            Log::Warning("[Files] skipped ", *resolved, ": too large (", info.st_size, " bytes, at most ", maxBytes,
                         ")");
            ::close(descriptor);
            return std::nullopt;
        }
        std::vector<std::uint8_t> bytes;
        std::uint8_t buffer[64 * 1024];
        for (;;) {
            ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                Log::Warning("[Files] cannot read ", *resolved, ": ", std::strerror(errno));
                ::close(descriptor);
                return std::nullopt;
            }
            // Only a count of zero marks the end of the file; a short read simply leads to another
            // round.
            if (count == 0) {
                break;
            }
            // The subtraction cannot wrap, because this test keeps bytes.size() at or below
            // maxBytes in each round. With a limit of 100 and 90 bytes held, 10 more are accepted
            // and 11 are refused. Adding the two sizes instead could overflow for a very large
            // limit.
            if (static_cast<std::uint64_t>(count) > maxBytes - bytes.size()) {
                Log::Warning("[Files] skipped ", *resolved, ": too large (it grew past ", maxBytes,
                             " bytes while read)");
                ::close(descriptor);
                return std::nullopt;
            }
            bytes.insert(bytes.end(), buffer, buffer + count);
        }
        ::close(descriptor);
        return bytes;
    });
}

bool Files::WriteText(std::string_view path, std::string_view text) const {
    return Write(path, text.data(), text.size());
}

bool Files::WriteBytes(std::string_view path, std::span<const std::uint8_t> bytes) const {
    return Write(path, bytes.data(), bytes.size());
}

// Replaces the target whole: the data is written to a temporary file, synced, closed and then
// renamed. Until the rename the old content stays in place, so a failure on the way leaves the
// target as it was. Missing parent folders are created first and remain even if the write then
// fails.
bool Files::Write(std::string_view path, const void* data, std::size_t size) const {
    return Guard("writing", path, false, [&]() {
        auto resolved = Resolve(path);
        if (!resolved) {
            return false;
        }
        const fs::path target(*resolved);
        if (target == fs::path(baseFolder)) {
            Log::Error("[Files] cannot write over the base folder ", baseFolder);
            return false;
        }
        std::error_code error;
        if (!CreatePrivateFolders(target.parent_path(), error)) {
            Log::Warning("[Files] cannot create the folder of ", target.string(), ": ", error.message());
            return false;
        }
        // The temporary file sits beside the target, so the rename stays on one file system and is atomic.
        static std::atomic<unsigned> counter{0};
        fs::path temporary;
        int descriptor = -1;
        // O_EXCL refuses a name already in use, such as one left by an earlier process with the
        // same id, and each attempt takes the next counter value. An error other than EEXIST would
        // come back with a new name too, so it ends the loop at once.
        for (int attempt = 0; attempt < 8 && descriptor < 0; ++attempt) {
            temporary = target.parent_path() / ("." + target.filename().string() + ".tmp-" +
                                                std::to_string(::getpid()) + "-" + std::to_string(counter++));
            descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PRIVATE_FILE_MODE);
            if (descriptor < 0 && errno != EEXIST) {
                break;
            }
        }
        if (descriptor < 0) {
            Log::Warning("[Files] cannot create a temporary file beside ", target.string(), ": ", std::strerror(errno));
            return false;
        }
        bool ok = WriteAll(descriptor, static_cast<const char*>(data), size);
        // The data must reach the disk before the rename; otherwise a crash could leave the
        // target's name on incomplete content.
        ok = ok && ::fsync(descriptor) == 0;
        // Saved before close, which may set errno itself. The descriptor is closed even after a
        // failed write.
        int savedErrno = errno;
        ok = (::close(descriptor) == 0) && ok;
        // rename replaces an existing file in one step, so a reader sees either the old content or
        // the new. If the target is a symbolic link, the link is replaced and the file behind it
        // is left alone.
        if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
            savedErrno = errno;
            ok = false;
        }
        if (!ok) {
            Log::Warning("[Files] cannot write ", target.string(), ": ", std::strerror(savedErrno));
            ::unlink(temporary.c_str());
            return false;
        }
        SyncFolder(target.parent_path());
        return true;
    });
}

bool Files::Delete(std::string_view path) const {
    return Guard("deleting", path, false, [&]() {
        auto resolved = Resolve(path);
        if (!resolved) {
            return false;
        }
        std::error_code error;
        // The link itself is examined, so a symbolic link to a folder is not taken for a folder
        // and can be deleted.
        fs::file_status status = fs::symlink_status(*resolved, error);
        if (!fs::exists(status)) {
            Log::Debug("[Files] no file to delete at ", *resolved);
            return false;
        }
        if (fs::is_directory(status)) {
            Log::Warning("[Files] ", *resolved, " is a folder, not a file");
            return false;
        }
        if (!fs::remove(*resolved, error)) {
            Log::Warning("[Files] cannot delete ", *resolved, ": ", error.message());
            return false;
        }
        return true;
    });
}

// True for files and folders alike, following links. A refused path also gives false, after
// Resolve has logged why.
bool Files::Exists(std::string_view path) const {
    return Guard("checking", path, false, [&]() {
        auto resolved = Resolve(path);
        std::error_code error;
        return resolved.has_value() && fs::exists(*resolved, error);
    });
}

bool Files::FolderExists(std::string_view path) const {
    return Guard("checking", path, false, [&]() {
        auto resolved = Resolve(path);
        std::error_code error;
        return resolved.has_value() && fs::is_directory(*resolved, error);
    });
}

// Lists everything below the folder, at all depths, except symbolic links. An empty folder gives
// an empty list, while a missing folder or a failed walk gives no list at all, so a partial result
// is never returned.
std::optional<std::vector<FileEntry>> Files::List(std::string_view folder) const {
    using Result = std::optional<std::vector<FileEntry>>;
    return Guard("listing", folder, Result(), [&]() -> Result {
        auto resolved = Resolve(folder);
        if (!resolved) {
            return std::nullopt;
        }
        const fs::path root(*resolved);
        std::error_code error;
        if (!fs::is_directory(root, error)) {
            Log::Debug("[Files] no folder to list at ", root.string());
            return std::nullopt;
        }
        std::vector<FileEntry> entries;
        fs::recursive_directory_iterator iterator(root, fs::directory_options::none, error);
        for (; !error && iterator != fs::recursive_directory_iterator(); iterator.increment(error)) {
            const fs::directory_entry& entry = *iterator;
            std::error_code entryError;
            if (entry.is_symlink(entryError)) {
                continue; // never followed by the iterator either
            }
            FileEntry item;
            // Paths are relative to the listed folder, not to the base: listing "saves" reports
            // "saves/slot1/a.json" as "slot1/a.json".
            item.path = entry.path().lexically_relative(root).generic_string();
            item.isFolder = entry.is_directory(entryError);
            if (!item.isFolder) {
                auto size = entry.file_size(entryError);
                // The size can be unavailable, for instance when the file vanishes during the
                // walk; the entry then stays with size 0.
                item.sizeBytes = entryError ? 0 : size;
            }
            entries.push_back(std::move(item));
        }
        if (error) {
            Log::Warning("[Files] cannot list ", root.string(), ": ", error.message());
            return std::nullopt;
        }
        // The walk has no defined order, so sorting makes the result repeatable. A folder comes
        // before its contents, since its path is a prefix of theirs.
        std::sort(entries.begin(), entries.end(),
                  [](const FileEntry& a, const FileEntry& b) { return a.path < b.path; });
        return entries;
    });
}

bool Files::CreateFolder(std::string_view folder) const {
    return Guard("creating", folder, false, [&]() {
        auto resolved = Resolve(folder);
        if (!resolved) {
            return false;
        }
        std::error_code error;
        CreatePrivateFolders(*resolved, error);
        // Success is judged by whether the folder is there afterwards, so one that already existed
        // counts as created.
        if (!fs::is_directory(*resolved, error)) {
            Log::Warning("[Files] cannot create the folder ", *resolved);
            return false;
        }
        return true;
    });
}

// Empties the folder but keeps it. Unlike DeleteFolder, it accepts the base folder, whose contents
// are then removed.
bool Files::ClearFolder(std::string_view folder) const {
    return Guard("clearing", folder, false, [&]() {
        auto resolved = Resolve(folder);
        if (!resolved) {
            return false;
        }
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(*resolved, error))) {
            Log::Debug("[Files] no folder to clear at ", *resolved);
            return false;
        }
        // The children are gathered before the first removal, because it is unspecified whether a
        // running directory iterator sees changes made to the folder.
        std::vector<fs::path> children;
        for (fs::directory_iterator it(*resolved, error); !error && it != fs::directory_iterator();
             it.increment(error)) {
            children.push_back(it->path());
        }
        bool ok = !error;
        // remove_all deletes a symbolic link itself, never what it points to.
        for (const fs::path& child : children) {
            std::error_code removeError;
            fs::remove_all(child, removeError);
            // One child that cannot be deleted does not stop the others, so false can mean that
            // the folder was partly cleared.
            if (removeError) {
                Log::Warning("[Files] cannot delete ", child.string(), ": ", removeError.message());
                ok = false;
            }
        }
        return ok;
    });
}

bool Files::DeleteFolder(std::string_view folder) const {
    return Guard("deleting", folder, false, [&]() {
        auto resolved = Resolve(folder);
        if (!resolved) {
            return false;
        }
        // Base folder paths such as "" and "." pass Resolve, so they have to be stopped here.
        if (fs::path(*resolved) == fs::path(baseFolder)) {
            Log::Error("[Files] refused to delete the base folder ", baseFolder);
            return false;
        }
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(*resolved, error))) {
            Log::Debug("[Files] no folder to delete at ", *resolved);
            return false;
        }
        // A failure midway does not restore what has already been removed.
        fs::remove_all(*resolved, error);
        if (error) {
            Log::Warning("[Files] cannot delete ", *resolved, ": ", error.message());
            return false;
        }
        return true;
    });
}

// Takes a folder anywhere, without Resolve or the base folder, so the caller answers for the
// location. When failure is given, the error message goes there instead of to the log.
bool Files::CreatePrivateFolder(const std::string& folder, std::string* failure) {
    return Guard("creating", folder, false, [&]() {
        std::error_code error;
        if (!CreatePrivateFolders(Normal(fs::absolute(fs::path(folder))), error)) {
            if (failure != nullptr) {
                *failure = error.message();
            } else {
                Log::Warning("[Files] cannot create the folder ", folder, ": ", error.message());
            }
            return false;
        }
        return true;
    });
}

int Files::RemoveStaleTemporaries() const {
    return Guard("cleaning", baseFolder, 0, [&]() {
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(baseFolder, error))) {
            return 0;
        }
        std::vector<fs::path> stale;
        fs::recursive_directory_iterator iterator(baseFolder, fs::directory_options::none, error);
        for (; !error && iterator != fs::recursive_directory_iterator(); iterator.increment(error)) {
            const fs::directory_entry& entry = *iterator;
            std::error_code entryError;
            // entry.is_regular_file follows links, so the second test is needed to leave symbolic
            // links alone.
            if (!entry.is_regular_file(entryError) || entry.is_symlink(entryError)) {
                continue;
            }
            auto owner = TemporaryOwner(entry.path().filename().string());
            // Only a writer that is gone leaves a temporary for good; a live one (this process or another run)
            // is mid-write and renames or removes its own.
            if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH) {
                // Signal 0 delivers nothing and only asks whether the process exists. EPERM means
                // that it runs under another user, so only ESRCH counts as gone. If the id has
                // been reused by a new process, the file stays until a later call.
                stale.push_back(entry.path());
            }
        }
        int removed = 0;
        for (const fs::path& file : stale) {
            // A file that cannot be removed is skipped and not counted, so the result is the
            // number actually deleted.
            if (::unlink(file.c_str()) == 0) {
                ++removed;
            }
        }
        if (removed > 0) {
            Log::Info("[Files] removed ", removed, " temporary file(s) left by an interrupted write in ", baseFolder);
        }
        return removed;
    });
}

} // namespace engine
