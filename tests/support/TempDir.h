#pragma once
// A fresh temporary folder for one test, removed with everything in it when the fixture ends.

#include <filesystem>
#include <string>

namespace vexatest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Path of an entry inside the folder.
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

/// The whole content of a file (bytes unchanged); empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

} // namespace vexatest
