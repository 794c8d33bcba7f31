#pragma once
// Whole-file reads in one call: the size is asked first and the bytes land in one buffer, instead of a character at a
// time through stream iterators (which cost about ten instructions a byte on the start's megabytes of resources).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Every byte of the file at `path`; nullopt when it cannot be opened or a read fails (the caller says why).
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

} // namespace engine
