#include "engine/core/FileRead.h"

#include <fstream>

namespace engine {

namespace {

/// Reads the whole file into `out` (a std::string or a byte vector): a regular file in one read of its size, then
/// whatever it grew by since; a file that tells no size (a pipe, the kernel's files) in chunks to its end. A folder is
/// no file.
template <typename Buffer> bool ReadAll(const std::filesystem::path& path, Buffer& out) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || std::filesystem::is_directory(status)) {
        return false;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return false;
    }
    out.clear();
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > 0) {
            out.resize(static_cast<std::size_t>(size));
            if (!stream.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
                out.resize(static_cast<std::size_t>(stream.gcount())); // it shrank since: what was there
                return !stream.bad();
            }
        }
    }
    char chunk[64 * 1024];
    while (stream.read(chunk, sizeof(chunk)) || stream.gcount() > 0) {
        const auto* first = reinterpret_cast<const typename Buffer::value_type*>(chunk);
        out.insert(out.end(), first, first + stream.gcount());
    }
    return !stream.bad();
}

} // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::string text;
    if (!ReadAll(path, text)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(path, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
