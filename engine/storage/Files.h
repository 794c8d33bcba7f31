#pragma once
// File operations inside one base folder that never throw: every failure is a false or empty result and one
// log line. A path is relative to the base (an absolute path is accepted only when it lies inside the base);
// a path that would leave the base, by "..", by an absolute path elsewhere or through a symbolic link that
// points outside or whose target does not exist yet, is refused, and so is a path too long for the system.
// Writes go to a temporary file that is flushed to disk and renamed over the target, so a reader sees the old
// content or the new, never a part. What is written is the player's own: files are created for the owner only
// (0600), folders likewise (0700).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One entry of a folder listing.
struct FileEntry {
    /// Path relative to the listed folder, with "/" between parts.
    std::string path;
    /// Size of a file, bytes (0 for folders).
    std::uint64_t sizeBytes = 0;
    /// True for a folder.
    bool isFolder = false;
};

/// File operations confined to a base folder. Cheap to copy; holds only the base path.
class Files {
public:
    /// Operations inside `baseFolder` (made absolute; it need not exist yet).
    explicit Files(const std::string& baseFolder);
    /// Operations inside the persistent-data folder (engine::Paths).
    static Files PersistentData();

    /// The base folder, absolute.
    const std::string& BaseFolder() const { return baseFolder; }
    /// The absolute path a relative path names, or empty (with a log line) when it would leave the base.
    std::optional<std::string> Resolve(std::string_view path) const;

    /// No bound on the size of what a read returns.
    static constexpr std::uint64_t NO_LIMIT = UINT64_MAX;
    /// The bound of a read whose caller names none, bytes: far above anything the game stores in one file, far
    /// below what would exhaust memory. Callers pass the bound that fits what their file holds.
    static constexpr std::uint64_t DEFAULT_MAX_BYTES = 64u << 20;

    /// The whole file as text (bytes unchanged); empty when it is missing, unreadable or larger than maxBytes
    /// (logged: a file that outgrew what its reader expects is damaged and is not read into memory).
    std::optional<std::string> ReadText(std::string_view path, std::uint64_t maxBytes = DEFAULT_MAX_BYTES) const;
    /// The whole file as bytes; empty when it is missing, unreadable or larger than maxBytes (logged).
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path,
                                                       std::uint64_t maxBytes = DEFAULT_MAX_BYTES) const;
    /// Replaces the file's content atomically, creating missing folders on the way; false on any failure.
    bool WriteText(std::string_view path, std::string_view text) const;
    /// Replaces the file's content atomically with the bytes, creating missing folders; false on any failure.
    bool WriteBytes(std::string_view path, std::span<const std::uint8_t> bytes) const;
    /// Deletes a file (a symbolic link itself, not its target); true only when it existed and is gone.
    bool Delete(std::string_view path) const;
    /// True when a file or folder exists at the path.
    bool Exists(std::string_view path) const;
    /// True when a folder exists at the path.
    bool FolderExists(std::string_view path) const;
    /// Every file and folder below the folder, recursively, sorted by path; symbolic links are left out.
    /// Empty when the folder is missing.
    std::optional<std::vector<FileEntry>> List(std::string_view folder = {}) const;
    /// Creates the folder and its missing parents; true when it exists afterwards.
    bool CreateFolder(std::string_view folder) const;
    /// Deletes everything inside the folder and keeps the folder; false when it is missing or on any failure.
    bool ClearFolder(std::string_view folder = {}) const;
    /// Deletes the folder with everything inside; true only when it existed and is gone. The base itself is
    /// never deleted.
    bool DeleteFolder(std::string_view folder) const;
    /// Removes, anywhere below the base, the temporary files of writes cut short by a process that no longer
    /// runs; returns how many went. Temporaries of live processes are left alone.
    int RemoveStaleTemporaries() const;

    /// Creates a folder (any absolute or relative path, not confined) and its missing parents, each new one for
    /// the owner only; true when it exists afterwards. With `failure` given, nothing is logged and it receives
    /// why the folder is not there (a part of the path that is a file, no permission ...).
    static bool CreatePrivateFolder(const std::string& folder, std::string* failure = nullptr);

private:
    bool Write(std::string_view path, const void* data, std::size_t size) const;

    std::string baseFolder;
};

} // namespace engine
