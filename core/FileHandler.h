#pragma once
// The few file operations of the backend progress queue and the record checks, on engine::Files so that they never
// throw: every failure comes back as false or empty. A file name that would leave its folder is refused.

#include <cstdint>
#include <optional>
#include <string>

namespace Vexa {

/// Quiet file helpers; paths are a folder and a file name.
class FileHandler {
public:
    /// Creates the folder when missing and replaces the file atomically; false on any error.
    static bool SaveFile(const std::string& filePath, const std::string& fileName, const std::string& content);
    /// Largest file LoadFile reads, bytes: a queued upload or a record check's file is far smaller.
    static constexpr std::uint64_t MAX_FILE_BYTES = 4u << 20;
    /// The file's text; empty when the file is missing, larger than MAX_FILE_BYTES (logged: it is damaged) or on
    /// any error.
    static std::optional<std::string> LoadFile(const std::string& filePath, const std::string& fileName);
    /// True only when the file existed and was deleted.
    static bool DeleteFile(const std::string& filePath, const std::string& fileName);
    /// Deletes every file and subfolder of the folder; false when it is missing or on any error.
    static bool ClearFolder(const std::string& folderPath);
};

} // namespace Vexa
